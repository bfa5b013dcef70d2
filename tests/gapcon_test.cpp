// The gapcon model (GAPCON-THERMAL-2): solved only when a case asks for every
// gap model, its conductance's parts, a gap at its floor, the best-estimate
// preset, and GAS_PRESSURE's refusal. Its open-gap conductance against a hand
// calculation is in the verification tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat::testing {
namespace {

CaseInput every_gap_model() {
  CaseInput input;
  input.physics.gap_models = GapModelSet::all;
  return input;
}

TEST(Gapcon, SolvedOnlyWhenTheCaseAsksForEveryGapModel) {
  const CaseInput classic;
  const CaseResult without = solve_checked(classic);
  EXPECT_FALSE(without.gapcon);
  EXPECT_FALSE(has_model_row(classic, GapModel::gapcon));

  const CaseInput input = every_gap_model();
  const CaseResult result = solve_checked(input);
  ASSERT_FALSE(result.error) << result.error->text;
  ASSERT_TRUE(result.gapcon);
  EXPECT_TRUE(has_model_row(input, GapModel::gapcon));
  // The classic blocks keep every bit.
  EXPECT_EQ(result.dean->TO, without.dean->TO);
  EXPECT_EQ(result.weisman_mcdonald->TO, without.weisman_mcdonald->TO);
  const GapconResult& gapcon = *result.gapcon;
  EXPECT_FLOAT_EQ(gapcon.HGAPM4, gapcon.HGAS + gapcon.HGAPR);
  EXPECT_GT(gapcon.TSG, result.cladding->TCI);
  EXPECT_GT(gapcon.TO, gapcon.TSG);
  // The row carries the block's TS and HGAP, its gas and radiation parts.
  const auto row = result_row(result, GapModel::gapcon);
  EXPECT_EQ(*row[result_column("TS")], gapcon.TSG);
  EXPECT_EQ(*row[result_column("HGAP")], gapcon.HGAPM4);
  EXPECT_EQ(*row[result_column("HGAS")], gapcon.HGAS);
  EXPECT_FALSE(row[result_column("HSOLID")]);
  EXPECT_EQ(block_column_name(GapModel::gapcon, "TS"), "TSG");
  EXPECT_FALSE(block_column_name(GapModel::dean, "HGAP"));
}

// A lower gas pressure lengthens the temperature jump, d proportional to 1/P:
// the gas conducts less and the pellet runs hotter.
TEST(Gapcon, LowerGasPressureConductsLess) {
  CaseInput low = every_gap_model();
  low.built.GAS_PRESSURE = 14.5f;
  const CaseResult at_low = solve_checked(low);
  const CaseResult at_five_megapascal = solve_checked(every_gap_model());
  EXPECT_LT(at_low.gapcon->HGAS, at_five_megapascal.gapcon->HGAS);
  EXPECT_GT(at_low.gapcon->TO, at_five_megapascal.gapcon->TO);
}

// A gap entered as 0 lies at its floor, 60 micro-inch of roughness: the gas
// path is the roughnesses and the jump distance less 5.5E-5 in, never below
// the floor. With the jump distance of a few micro-inches at 5 MPa, the path
// is the floor itself.
TEST(Gapcon, GapAtItsFloorConductsAcrossTheFloor) {
  CaseInput input = every_gap_model();
  input.GAP = 0;
  const CaseResult result = solve_checked(input);
  ASSERT_FALSE(result.error) << result.error->text;
  const GapconResult& gapcon = *result.gapcon;
  EXPECT_NEAR(gapcon.HGAS, gapcon.XKMIX / (60E-6 / 12), 1E-6 * gapcon.HGAS);
}

TEST(Gapcon, FixedConductanceSetsTheSurfaceAsEveryModelDoes) {
  CaseInput input = every_gap_model();
  input.physics.gap_conductance = GapConductance::fixed;
  const CaseResult result = solve_checked(input);
  ASSERT_TRUE(result.gapcon);
  EXPECT_EQ(result.gapcon->TSG, result.dean->TSD);
  EXPECT_EQ(result.gapcon->TO, result.dean->TO);
}

TEST(Gapcon, BestEstimateIsModernAsFabricatedWithEveryGapModel) {
  const PhysicsOptions modern = *parse_physics_preset("modern", 0);
  PhysicsOptions best = *parse_physics_preset("Best_Estimate", 0);
  EXPECT_EQ(best.gap_state, GapState::as_fabricated);
  EXPECT_EQ(best.gap_models, GapModelSet::all);
  best.gap_state = modern.gap_state;
  best.gap_models = modern.gap_models;
  for (std::size_t option = 0; option < kPhysicsOptionCount; ++option) {
    EXPECT_EQ(physics_choice(best, option), physics_choice(modern, option));
  }
  CaseInput input;
  input.physics = *parse_physics_preset("best-estimate", 0);
  const CaseResult result = solve_checked(input);
  ASSERT_FALSE(result.error) << result.error->text;
  ASSERT_TRUE(result.hot_gap[static_cast<std::size_t>(GapModel::gapcon)]);
  EXPECT_LT(result.hot_gap[static_cast<std::size_t>(GapModel::gapcon)]->GAP_HOT, input.GAP);
}

TEST(Gapcon, GasPressureRefusedAtZeroAndWarnedWhenUnusual) {
  CaseInput none = every_gap_model();
  none.built.GAS_PRESSURE = 0;
  EXPECT_EQ(solve_checked(none).error->quantity, "GAS_PRESSURE");
  CaseInput high = every_gap_model();
  high.built.GAS_PRESSURE = 10000;
  const CaseResult result = solve_checked(high);
  EXPECT_TRUE(std::any_of(result.warnings.begin(), result.warnings.end(), [](const auto& w) {
    return w.kind == WarningKind::unusual_input && w.text.starts_with("GAS_PRESSURE");
  }));
}

}  // namespace
}  // namespace rodheat::testing
