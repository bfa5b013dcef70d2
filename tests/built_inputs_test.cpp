// The rod as built and the textbook modes in the library: the refusals of
// the hole, the wall temperature and the textbook values, TWALL in place of
// the film, a radius inside an annular pellet's hole without a temperature,
// the fixed gap conductance alike for every gap model, and the columns the
// outputs carry.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat::testing {
namespace {

struct Refused {
  const char* quantity;
  void (*change)(CaseInput&);
};

CaseInput integral_case() {
  CaseInput input;
  input.physics.interior = InteriorMethod::integral;
  return input;
}

TEST(BuiltInputs, EachImpossibleValueIsNamed) {
  const Refused cases[] = {
      {"HOLE", [](CaseInput& c) { c.built.HOLE = -0.01f; }},
      {"HOLE", [](CaseInput& c) { c.built.HOLE = c.DPEL; }},
      // An annular pellet needs the integral interior.
      {"HOLE",
       [](CaseInput& c) {
         c.physics.interior = InteriorMethod::classic;
         c.built.HOLE = 0.07f;
       }},
      {"TWALL", [](CaseInput& c) { c.built.TWALL = -459.67f; }},
      {"TWALL", [](CaseInput& c) { c.built.TWALL = std::numeric_limits<float>::infinity(); }},
      {"FUEL_K", [](CaseInput& c) { c.built.FUEL_K = 0; }},
      {"HGAP_FIXED", [](CaseInput& c) { c.built.HGAP_FIXED = -1; }},
  };
  for (const Refused& refused : cases) {
    CaseInput input = integral_case();
    refused.change(input);
    const CaseResult result = solve_checked(input);
    ASSERT_TRUE(result.error) << refused.quantity;
    EXPECT_EQ(result.error->quantity, refused.quantity);
  }
}

TEST(BuiltInputs, WallTemperatureTakesThePlaceOfTheFilm) {
  CaseInput input;
  input.built.TWALL = 612.5f;
  const CaseResult result = solve_checked(input);
  ASSERT_TRUE(result.cladding);
  EXPECT_EQ(result.cladding->TCO, 612.5f);
  EXPECT_TRUE(result.warnings.empty());
  // The film's inputs given beside it are not used, and said so.
  input.HFILM = 8000;
  const CaseResult warned = solve_checked(input);
  EXPECT_EQ(warned.cladding->TCO, 612.5f);
  ASSERT_EQ(warned.warnings.size(), 1u);
  EXPECT_EQ(warned.warnings.front().kind, WarningKind::unusual_input);
  EXPECT_NE(warned.warnings.front().text.find("TWALL"), std::string::npos);
}

TEST(BuiltInputs, NoTemperatureInsideTheHole) {
  CaseInput input = integral_case();
  input.built.HOLE = 0.6f * input.DPEL;  // r/R 0.6: T14 and T12 lie in the hole
  const CaseResult result = solve_checked(input);
  ASSERT_FALSE(result.error);
  for (GapModel model : kClassicGapModels) {
    const auto row = result_row(result, model);
    EXPECT_FALSE(row[result_column("T14")]) << model_name(model);
    EXPECT_FALSE(row[result_column("T12")]) << model_name(model);
    ASSERT_TRUE(row[result_column("T34")]);
    // TO is the hole's surface, the innermost point of the profile, and
    // cooler than a solid pellet's centre.
    const auto& pellet = result.pellet[static_cast<std::size_t>(model)];
    EXPECT_EQ(*row[result_column("TO")], pellet->profile.front());
    EXPECT_GT(*row[result_column("TO")], *row[result_column("T34")]);
  }
  EXPECT_LT(result.dean->TO, solve_checked(integral_case()).dean->TO);
}

TEST(BuiltInputs, FixedConductanceIsEveryGapModels) {
  CaseInput input;
  input.physics.gap_conductance = GapConductance::fixed;
  input.built.HGAP_FIXED = 1500;
  const CaseResult result = solve_checked(input);
  ASSERT_TRUE(result.weisman_mcdonald);
  const float TS = result.dean->TSD;
  EXPECT_EQ(result.ross_stoute->TSR, TS);
  EXPECT_EQ(result.weisman_mcdonald->TSW, TS);
  EXPECT_EQ(result.dean->HGAPM1, 1500);
  EXPECT_EQ(result.weisman_mcdonald->HGAPM3, 1500);
  EXPECT_EQ(result.weisman_mcdonald->FAC, 1);
  EXPECT_EQ(result.dean->TO, result.weisman_mcdonald->TO);
}

struct Columns {
  void (*change)(CaseInput&);
  ColumnSet set;
};

TEST(BuiltInputs, OutputsCarryTheBuiltColumnsOnlyWhenUsed) {
  const Columns cases[] = {
      {[](CaseInput&) {}, ColumnSet::classic},
      {[](CaseInput& c) { c.physics = *parse_physics_preset("modern", 0); }, ColumnSet::fuel},
      {[](CaseInput& c) { c.built.TWALL = 600; }, ColumnSet::built},
      {[](CaseInput& c) { c.built.HOLE = 0.07f; }, ColumnSet::built},
      {[](CaseInput& c) { c.physics.fuel_conductivity = FuelConductivity::constant; },
       ColumnSet::built},
      {[](CaseInput& c) { c.physics.gap_conductance = GapConductance::fixed; }, ColumnSet::built},
      {[](CaseInput& c) { c.physics.gap_models = GapModelSet::all; }, ColumnSet::gapcon},
      {[](CaseInput& c) { c.built.GAS_PRESSURE = 300; }, ColumnSet::gapcon},
      {[](CaseInput& c) { c.physics.gap_state = GapState::as_fabricated; }, ColumnSet::at_burnup},
      {[](CaseInput& c) { c.built.CREEP_STRAIN = -0.005f; }, ColumnSet::at_burnup},
  };
  for (const Columns& columns : cases) {
    CaseInput input;
    columns.change(input);
    EXPECT_EQ(column_set(input), columns.set);
  }
  EXPECT_EQ(shown_input_count(ColumnSet::fuel), kInputCount + kOptInInputCount);
  EXPECT_EQ(shown_option_count(ColumnSet::built), kPhysicsOptionCount - 1);
  EXPECT_EQ(shown_option_count(ColumnSet::gapcon), kPhysicsOptionCount);
  EXPECT_EQ(shown_input_count(ColumnSet::gapcon), input_position("GAS_PRESSURE") + 1);
  EXPECT_EQ(shown_option_count(ColumnSet::at_burnup), kPhysicsOptionCount);
  EXPECT_EQ(shown_input_count(ColumnSet::at_burnup), kEveryInputCount);
  EXPECT_EQ(shown_hot_gap_count(ColumnSet::gapcon), kBuiltHotGapColumnCount);
  EXPECT_EQ(shown_hot_gap_count(ColumnSet::at_burnup), kHotGapColumnCount);
}

// Found by the page's generated cases: a hole far wider than the pellet,
// solved unchecked, whose pellet outputs raised a division by zero in double
// arithmetic that the next block's outputs took for a fault of their own,
// which escaped solve. Each block's outputs are judged apart.
TEST(BuiltInputs, AbsurdHoleSolvedUncheckedEscapesNothing) {
  CaseInput input;
  input.XXE = 4241.785f;
  input.RCLAD = 7.9030201E37f;
  input.built.HOLE = 8.2702172E36f;
  input.fuel.DENSITY = 0.724219f;
  input.physics.interior = InteriorMethod::integral;
  input.physics.radiation = RadiationForm::grey_body;
  input.physics.fuel_conductivity = FuelConductivity::constant;
  input.physics.gas_conductivity = GasConductivity::brokaw;
  input.physics.gap_conductance = GapConductance::fixed;
  const CaseResult result = solve(input);
  EXPECT_TRUE(result.ross_stoute);
}

}  // namespace
}  // namespace rodheat::testing
