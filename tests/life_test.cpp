// A rod's life against what it must reproduce: a life held at one power
// with its release and creep switched off is the single case at each step's
// burnup and pressure, bit for bit; the rod's pressure from its moles and
// volumes by hand; halving every step of a history moves the release and
// the centre temperature by less than the step's own resolution; and bad
// histories are refused by name.
#include "rodheat/life.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "life/rod_gas.hpp"
#include "rodheat/quantities.hpp"

namespace rodheat::testing {
namespace {

constexpr auto kGapcon = static_cast<std::size_t>(GapModel::gapcon);

// A Halden-like rod at 43 kW/m (13.1 kW/ft) with its wall temperature given,
// over `days` in steps of `step` days.
LifeInput halden_life(double days, double step, double QLIN = 13.1) {
  LifeInput life;
  life.base.physics = *parse_physics_preset("best-estimate", 0);
  life.base.DPEL = 0.3591f;
  life.base.DROD = 0.4232f;
  life.base.CLTHK = 0.0285f;
  life.base.GAP = 0.0071f;
  life.base.built.TWALL = 500;
  life.FILL_PRESSURE = 145;
  life.FREE_VOLUME = 0.354;
  life.STACK_LENGTH = 15.7;
  std::vector<double> heat_rates;
  for (int i = 1; i * step <= days + 1E-9; ++i) {
    life.times.push_back(i * step);
    heat_rates.push_back(QLIN);
  }
  life.step_inputs.push_back({input_position("QLIN"), heat_rates});
  return life;
}

TEST(Life, HeldAtOnePowerWithoutReleaseOrCreepIsTheSingleCaseAtEachStep) {
  LifeInput life = halden_life(100, 10);
  life.release = false;
  life.creep = false;
  const LifeResult result = run_life(life, 1);
  ASSERT_FALSE(result.error) << result.error->text;
  ASSERT_EQ(result.steps.size(), 10u);
  for (const LifeStep& step : result.steps) {
    CaseInput single = step.slices[0].input;
    single.built.RELOCATION_HELD = 0;  // a single case's own relocation
    const CaseResult alone = solve_checked(single);
    for (GapModel model : kGapModels) {
      EXPECT_EQ(output_row(step.slices[0].result, model), output_row(alone, model))
          << "day " << step.time_days << " " << model_name(model);
    }
    EXPECT_EQ(step.slices[0].result.pellet[kGapcon]->profile, alone.pellet[kGapcon]->profile);
  }
  // The gas is the fill alone, at the pressure the step was solved with.
  EXPECT_EQ(result.steps.back().XHE, 1.0);
  EXPECT_FLOAT_EQ(result.steps.back().slices[0].input.built.GAS_PRESSURE,
                  static_cast<float>(result.steps.back().ROD_PRESSURE));
}

TEST(Life, RodPressureFromItsMolesAndVolumesByHand) {
  // 0.01 mol in 1.0 in3 at 620 F and 0.2 in3 at 800 F: 376.0 psia with
  // FRAPCON-4's 40.8 psi-in3/(mol-R) for R (fuel-life-equations §9); with R
  // itself, 40.8834 psi-in3/(mol-R) = 8.314462618 J/mol-K over 1.8 R/K and
  // 6894.757 Pa/psi times 1.6387064E-5 m3/in3, 376.0 x 40.8834 / 40.8.
  constexpr double kCubicMetrePerCubicInch = 1.6387064E-5;
  constexpr double kPascalPerPsi = 6894.757293168;
  const auto kelvin = [](double F) { return (F + 459.67) / 1.8; };
  const double pressure = gas_pressure(0.01, {{1.0 * kCubicMetrePerCubicInch, kelvin(620)},
                                              {0.2 * kCubicMetrePerCubicInch, kelvin(800)}});
  const double R = 8.314462618 / 1.8 / (kPascalPerPsi * kCubicMetrePerCubicInch);
  // The sheet's 376.0 carries four figures.
  EXPECT_NEAR(pressure / kPascalPerPsi, 376.0 * R / 40.8, 376.0 * R / 40.8 * 5E-4);
}

TEST(Life, FillGasAtItsOwnTemperatureHasTheFillPressure) {
  // n = P V / (R T) and back, every part of the free volume at 298.15 K.
  const RodGas fill = fill_gas(2E6, 2.5E-5, 0.9, 0.05);
  EXPECT_DOUBLE_EQ(
      gas_pressure(fill.total(), {{1E-5, kFillTemperature}, {1.5E-5, kFillTemperature}}), 2E6);
  EXPECT_DOUBLE_EQ(fill.helium / fill.total(), 0.9);
  const RodGas released = with_released(fill, 1.0, 0);
  EXPECT_DOUBLE_EQ(released.krypton, 0.15);  // Xe:Kr 0.85:0.15 (fuel-life-equations §1)
}

TEST(Life, HalvingEveryStepMovesReleaseAndCentreTemperatureWithinAStepsResolution) {
  const LifeResult coarse = run_life(halden_life(60, 1), 1);
  const LifeResult fine = run_life(halden_life(60, 0.5), 1);
  ASSERT_FALSE(coarse.error || fine.error);
  const LifeStep& last = coarse.steps.back();
  const LifeStep& before = coarse.steps[coarse.steps.size() - 2];
  const float TO = last.slices[0].result.gapcon->TO;
  // Each step is solved at its end's burnup: the centre temperature is
  // resolved to its change over one coarse step.
  const double resolution = std::fabs(TO - before.slices[0].result.gapcon->TO);
  EXPECT_NEAR(fine.steps.back().slices[0].result.gapcon->TO, TO, resolution);
  // The release comes in the rings' bursts, each resolved to its step: the
  // day the release passes half its coarse end moves by one coarse step at
  // most, and the end moves by at most the largest rise one coarse step made.
  ASSERT_GT(last.FGR, 1E-3);  // beyond the athermal release
  const auto half_day = [&](const LifeResult& life) {
    for (const LifeStep& step : life.steps) {
      if (step.FGR > last.FGR / 2) return step.time_days;
    }
    return std::numeric_limits<double>::infinity();
  };
  EXPECT_NEAR(half_day(fine), half_day(coarse), 1.0);
  double largest_rise = 0;
  for (std::size_t i = 1; i < coarse.steps.size(); ++i) {
    largest_rise = std::max(largest_rise, coarse.steps[i].FGR - coarse.steps[i - 1].FGR);
  }
  EXPECT_NEAR(fine.steps.back().FGR, last.FGR, largest_rise);
}

TEST(Life, ReleaseAndCreepChangeTheGapGasAndTheCladding) {
  const LifeResult result = run_life(halden_life(60, 2), 1);
  ASSERT_FALSE(result.error);
  const LifeStep& last = result.steps.back();
  EXPECT_LT(last.XHE, 1.0);
  EXPECT_NEAR(last.XKR / (last.XXE + last.XKR), 0.15, 1E-12);
  EXPECT_LT(last.slices[0].CREEP_STRAIN, 0);  // the coolant's pressure creeps it down
  EXPECT_LE(last.iterations, 5);
}

TEST(Life, AStudysRunAtTheNominalValuesIsTheLifeAtItsStep) {
  const LifeInput life = halden_life(30, 5);
  const LifeResult alone = run_life(life, 1);
  ASSERT_FALSE(alone.error);
  const std::size_t TO = result_column("TO");
  const std::size_t FGR = kOutputColumnCount;  // the first of kLifeOutputColumns
  const std::size_t QLIN = input_position("QLIN");
  for (const std::optional<double> day : {std::optional<double>(), std::optional<double>(12.0)}) {
    const LifeStep& step = alone.steps[day ? 1 : alone.steps.size() - 1];  // day 10, or the last
    const CaseInput nominal = life_study_nominal(life, day);
    EXPECT_EQ(nominal.QLIN, 13.1f);
    // Twice the nominal heat rate doubles the whole history.
    const StudyOutputs out = life_study_runner(life, day, UnitSystem::us, 2)(
        {{QLIN}, {input_value(nominal, QLIN), 2 * input_value(nominal, QLIN)}, {TO, FGR}});
    const std::size_t gapcon = 3 * 2;  // run 0, gapcon's row, two outputs
    EXPECT_EQ(out.values[gapcon], step.slices[0].result.gapcon->TO);
    EXPECT_EQ(out.values[gapcon + 1], step.FGR);
    EXPECT_GT(out.values[4 * 2 + gapcon], out.values[gapcon]);  // run 1, hotter
    EXPECT_EQ(out.failed, 0u);
  }
}

struct Refusal {
  const char* what;
  void (*spoil)(LifeInput&);
  const char* quantity;
};

TEST(Life, BadHistoriesAreRefusedByName) {
  const Refusal refusals[] = {
      {"times not increasing", [](LifeInput& l) { l.times[2] = l.times[1]; }, "times"},
      {"a negative time", [](LifeInput& l) { l.times[0] = -1; }, "times"},
      {"a negative power", [](LifeInput& l) { l.step_inputs[0].values[1] = -1; }, "QLIN"},
      {"a list too short", [](LifeInput& l) { l.step_inputs[0].values.pop_back(); }, "QLIN"},
      {"no power", [](LifeInput& l) { l.step_inputs.clear(); }, "QLIN"},
      {"burnup given",
       [](LifeInput& l) {
         l.step_inputs.push_back({input_position("BURNUP"), l.times});
       },
       "BURNUP"},
      {"a negative flux", [](LifeInput& l) { l.FAST_FLUX.assign(l.times.size(), -1); },
       "FAST_FLUX"},
      {"no free volume beyond the gap", [](LifeInput& l) { l.FREE_VOLUME = 0.01; }, "FREE_VOLUME"},
      {"a grain of 0", [](LifeInput& l) { l.GRAIN_SIZE = 0; }, "GRAIN_SIZE"},
      {"the gap as entered", [](LifeInput& l) { l.base.physics.gap_state = GapState::hot; },
       "physics"},
  };
  for (const Refusal& refusal : refusals) {
    LifeInput life = halden_life(5, 1);
    refusal.spoil(life);
    const LifeResult result = run_life(life, 1);
    ASSERT_TRUE(result.error) << refusal.what;
    EXPECT_EQ(result.error->quantity, refusal.quantity) << refusal.what;
    EXPECT_TRUE(result.steps.empty()) << refusal.what;
  }
}

}  // namespace
}  // namespace rodheat::testing
