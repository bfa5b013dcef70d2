// Uncertainty studies in the library: spreads resolved about the nominal case
// in either unit system, the draws (Latin hypercube strata, truncation,
// redraws), reproducibility for any number of threads, the statistics on
// known samples, and the [uncertainty] table of a case file with its errors.
#include "rodheat/uncertainty.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "support/temp_dir.hpp"

namespace rodheat::testing {
namespace {

std::size_t input(std::string_view name) {
  return *find_input(name);
}

SpreadEntry normal(std::string_view name, double sigma, bool relative = false) {
  return {input(name), DistributionShape::normal, {sigma, relative}, {}, {}, UnitSystem::us};
}

TEST(SpreadWidth, ReadsNumbersAndPercentages) {
  EXPECT_EQ(parse_spread_width("0.3")->value, 0.3);
  EXPECT_FALSE(parse_spread_width("0.3")->relative);
  EXPECT_DOUBLE_EQ(parse_spread_width("10%")->value, 0.1);
  EXPECT_TRUE(parse_spread_width("10%")->relative);
  for (const char* text : {"", "%", "ten", "10 %", "0.3x"}) {
    EXPECT_FALSE(parse_spread_width(text)) << text;
  }
}

// Each spread against the distribution worked out by hand, in the model's units.
TEST(SpreadResolution, GivesTheDistributionInTheModelUnits) {
  const CaseInput nominal;  // HFILM 5000, TBULK 580 F, GAP 0.006 in
  struct Row {
    SpreadEntry entry;
    Distribution expected;
  };
  const double inf = INFINITY;
  const Row rows[] = {
      {normal("HFILM", 0.1, true), {DistributionShape::normal, 5000, 500, -inf, inf}},
      // 10 K in SI is 18 F, and the centre 580 F whatever the units.
      {{input("TBULK"), DistributionShape::normal, {10}, {}, {}, UnitSystem::si},
       {DistributionShape::normal, 580, 18, -inf, inf}},
      {{input("GAP"),
        DistributionShape::uniform,
        {0},
        std::array{0.005, 0.007},
        {},
        UnitSystem::us},
       {DistributionShape::uniform, 0.006, 0.001, -inf, inf}},
      {{input("GAP"),
        DistributionShape::uniform,
        {0.0254},
        {},
        std::array{0.0, 0.1651},
        UnitSystem::si},
       {DistributionShape::uniform, 0.006, 0.001, 0, 0.0065}},
  };
  for (const Row& row : rows) {
    const Distribution d = resolve_spread(row.entry, nominal);
    EXPECT_EQ(d.shape, row.expected.shape);
    EXPECT_NEAR(d.centre, row.expected.centre, 1e-6 * std::fabs(row.expected.centre));
    EXPECT_NEAR(d.width, row.expected.width, 1e-6 * row.expected.width);
    for (const auto& [bound, expected] :
         {std::pair{d.low, row.expected.low}, {d.high, row.expected.high}}) {
      if (std::isinf(expected)) {
        EXPECT_EQ(bound, expected);
      } else {
        EXPECT_NEAR(bound, expected, 1e-9);
      }
    }
  }
}

// "10%" of a temperature is taken of the absolute temperature: 10 % of
// 580 F = 1039.67 R is 103.967 F, and of 304.444 C = 577.594 K is 57.759 K,
// the same 103.967 F; a US and an SI file give the same sigma.
TEST(SpreadResolution, APercentageOfATemperatureIsOfTheAbsoluteTemperature) {
  const CaseInput nominal;
  for (const UnitSystem units : {UnitSystem::us, UnitSystem::si}) {
    const SpreadEntry entry{input("TBULK"), DistributionShape::normal, {0.1, true}, {}, {}, units};
    const Distribution d = resolve_spread(entry, nominal);
    EXPECT_NEAR(d.width, 103.967, 1e-9);
    EXPECT_NEAR(d.centre, 580, 1e-9);
  }
}

TEST(SpreadResolution, RefusesSpreadsThatLeaveNothing) {
  const CaseInput nominal;
  SpreadEntry outside = normal("QLIN", 0.3);
  outside.bounds = std::array{10.0, 11.0};  // 13 sigma away: no probability left
  SpreadEntry reversed = normal("QLIN", 0.3);
  reversed.bounds = std::array{7.0, 5.0};
  SpreadEntry flag = normal("ISS", 1);
  SpreadEntry negative = normal("QLIN", -1);
  for (const SpreadEntry& entry : {outside, reversed, flag, negative}) {
    EXPECT_THROW(resolve_spread(entry, nominal), SpreadError);
  }
}

TEST(DistributionValue, FollowsTheInverseDistributionWithinTheBounds) {
  const Distribution normal_law{DistributionShape::normal, 10, 2, -INFINITY, INFINITY};
  EXPECT_DOUBLE_EQ(distribution_value(normal_law, 0.5), 10);
  // The 97.5th percentile of the standard normal law is 1.959964 (Abramowitz and Stegun 26.2).
  EXPECT_NEAR(distribution_value(normal_law, 0.975), 10 + 2 * 1.959964, 1e-5);
  // Truncated at the mean, half of the law remains: u = 0.5 is its median, the 75th percentile.
  const Distribution upper_half{DistributionShape::normal, 10, 2, 10, INFINITY};
  EXPECT_NEAR(distribution_value(upper_half, 0.5), 10 + 2 * 0.6744898, 1e-5);
  const Distribution uniform{DistributionShape::uniform, 5, 1, 4.5, INFINITY};
  EXPECT_DOUBLE_EQ(distribution_value(uniform, 0), 4.5);
  EXPECT_DOUBLE_EQ(distribution_value(uniform, 0.5), 5.25);
}

TEST(UnitSamples, LatinHypercubeHasOnePointInEachStratumOfEveryColumn) {
  const std::size_t rows = 97, columns = 3;
  const auto matrix = unit_sample_matrix(rows, columns, SamplingMethod::latin_hypercube, 5, 0);
  for (std::size_t c = 0; c < columns; ++c) {
    std::vector<int> hits(rows, 0);
    for (std::size_t r = 0; r < rows; ++r) {
      const double u = matrix[r * columns + c];
      ASSERT_GT(u, 0);
      ASSERT_LT(u, 1);
      ++hits[static_cast<std::size_t>(u * rows)];
    }
    EXPECT_TRUE(std::all_of(hits.begin(), hits.end(), [](int h) { return h == 1; }));
  }
}

TEST(UnitSamples, TheSeedAndStreamFixTheNumbers) {
  for (const SamplingMethod method : {SamplingMethod::random, SamplingMethod::latin_hypercube}) {
    EXPECT_EQ(unit_sample_matrix(50, 2, method, 9, 0), unit_sample_matrix(50, 2, method, 9, 0));
    EXPECT_NE(unit_sample_matrix(50, 2, method, 9, 0), unit_sample_matrix(50, 2, method, 10, 0));
    EXPECT_NE(unit_sample_matrix(50, 2, method, 9, 0), unit_sample_matrix(50, 2, method, 9, 1));
  }
}

TEST(SampleStatistics, OnSmallSamplesWorkedByHand) {
  const std::vector<double> values = {4, 1, 3, 2, 5};
  EXPECT_DOUBLE_EQ(sample_mean(values), 3);
  EXPECT_DOUBLE_EQ(sample_std(values), std::sqrt(2.5));
  EXPECT_DOUBLE_EQ(sample_quantile(values, 0.5), 3);
  EXPECT_DOUBLE_EQ(sample_quantile(values, 0.05), 1.2);  // 1 + 0.2 (2 - 1)
  EXPECT_DOUBLE_EQ(sample_quantile(values, 0.95), 4.8);
  EXPECT_DOUBLE_EQ(spearman_correlation(values, {40, 10, 30, 20, 50}), 1);
  EXPECT_DOUBLE_EQ(spearman_correlation(values, {1, 16, 4, 9, 0}), -1);
  // Ties take the mean of their ranks: ranks (1.5, 1.5, 3) against (1, 2, 3).
  EXPECT_DOUBLE_EQ(spearman_correlation({1, 1, 2}, {1, 2, 3}), std::sqrt(0.75));
  EXPECT_TRUE(std::isnan(spearman_correlation({1, 1, 1}, {1, 2, 3})));
}

UncertaintySettings reference_study(std::size_t samples) {
  UncertaintySettings settings;
  settings.spread = {normal("HFILM", 0.1, true),
                     normal("QLIN", 0.3),
                     {input("GAP"),
                      DistributionShape::uniform,
                      {0},
                      std::array{0.005, 0.007},
                      {},
                      UnitSystem::us}};
  settings.samples = samples;
  settings.seed = 42;
  settings.sobol = 20;
  return settings;
}

TEST(UncertaintyStudy, GivesTheSameNumbersForAnyNumberOfThreads) {
  const UncertaintySettings settings = reference_study(300);
  const UncertaintyResult one = run_uncertainty(CaseInput{}, settings, UnitSystem::us, 1);
  const UncertaintyResult two = run_uncertainty(CaseInput{}, settings, UnitSystem::us, 2);
  EXPECT_EQ(one.sample_inputs, two.sample_inputs);
  ASSERT_EQ(one.summary.size(), two.summary.size());
  for (std::size_t k = 0; k < one.summary.size(); ++k) {
    EXPECT_EQ(one.summary[k].mean, two.summary[k].mean);
    EXPECT_EQ(one.summary[k].upper_95_95, two.summary[k].upper_95_95);
  }
  ASSERT_EQ(one.sensitivity.size(), two.sensitivity.size());
  for (std::size_t k = 0; k < one.sensitivity.size(); ++k) {
    EXPECT_EQ(one.sensitivity[k].sobol->total, two.sensitivity[k].sobol->total);
  }
}

TEST(UncertaintyStudy, KeepsTheInputsInReportOrderAndRowsPerModel) {
  const UncertaintyResult result =
      run_uncertainty(CaseInput{}, reference_study(60), UnitSystem::us, 0);
  EXPECT_EQ(result.inputs, (std::vector{input("QLIN"), input("HFILM"), input("GAP")}));
  EXPECT_EQ(result.models.size(), 3u);  // an open gap
  EXPECT_EQ(result.sobol_runs, 20u * 5);
  EXPECT_EQ(result.sample_inputs.size(), 60u * 3);
  ASSERT_EQ(result.summary.size(), 3u);
  EXPECT_EQ(result.summary[0].wilks_rank, 1u);
  EXPECT_EQ(result.sensitivity.size(), 3u * 3);
  for (std::size_t s = 0; s < 60; ++s) {
    const double gap = result.sample_inputs[s * 3 + 2];
    EXPECT_GE(gap, 0.005f);
    EXPECT_LE(gap, 0.007f);
  }
}

TEST(UncertaintyStudy, StudiesTheFuelColumnsAndDefaultsToThemWithTheFuelPhysics) {
  UncertaintySettings settings;
  settings.spread = {normal("QLIN", 0.3)};
  settings.samples = 40;
  const auto outputs_of = [&](const CaseInput& nominal) {
    std::vector<std::string> names;
    for (const std::size_t o : run_uncertainty(nominal, settings, UnitSystem::us, 1).outputs) {
      names.emplace_back(output_column(o).name);
    }
    return names;
  };
  CaseInput modern;
  modern.physics = *parse_physics_preset("modern", 0);
  EXPECT_EQ(outputs_of(CaseInput{}), std::vector<std::string>{"TO"});
  EXPECT_EQ(outputs_of(modern), (std::vector<std::string>{"TO", "TAVG", "MARGIN"}));
  // Each run's MARGIN is TMELT - TO by definition (fresh fuel melts at 5144 F).
  settings.outputs = {"TO", "MARGIN", "TMELT"};
  const UncertaintyResult result = run_uncertainty(CaseInput{}, settings, UnitSystem::us, 1);
  for (std::size_t v = 0; v < result.sample_outputs.size(); v += 3) {
    const double TO = result.sample_outputs[v];
    if (std::isnan(TO)) continue;
    EXPECT_EQ(result.sample_outputs[v + 2], 5144);
    EXPECT_EQ(result.sample_outputs[v + 1], static_cast<float>(5144 - TO));
  }
}

// A GAP of 0.001 in with a sigma of 0.001 in is negative in a sixth of the
// draws: those are refused by the input checks and drawn again.
// Both one-sided 95/95 limits are order statistics of the Wilks rank, and
// each output is marked with the side that bounds it conservatively.
TEST(UncertaintyStudy, GivesBothLimitsAndTheSideThatMatters) {
  UncertaintySettings settings;
  settings.spread = {normal("QLIN", 0.3)};
  settings.samples = 200;  // Wilks: the 5th largest and the 5th smallest
  settings.outputs = {"TO", "MARGIN", "TMELT", "HGAPM1"};
  const UncertaintyResult result = run_uncertainty(CaseInput{}, settings, UnitSystem::us, 1);
  const LimitSide expected[] = {LimitSide::upper, LimitSide::lower, LimitSide::lower,
                                LimitSide::lower};
  for (const OutputSummary& s : result.summary) {
    std::vector<double> values;
    const std::size_t m = s.model == GapModel::dean ? 0 : s.model == GapModel::ross_stoute ? 1 : 2;
    for (std::size_t k = 0; k < settings.samples; ++k) {
      const double value = result.sample_outputs[(k * result.models.size() + m) * 4 + s.output];
      if (!std::isnan(value)) values.push_back(value);
    }
    if (values.empty()) continue;
    std::sort(values.begin(), values.end());
    ASSERT_EQ(s.wilks_rank, 5u);
    EXPECT_EQ(*s.lower_95_95, values[4]);
    EXPECT_EQ(*s.upper_95_95, values[values.size() - 5]);
    EXPECT_EQ(s.side, expected[s.output]) << output_column(result.outputs[s.output]).name;
  }
  // The margin's lower limit lies below its 5th percentile, the centre's upper above its 95th.
  EXPECT_LT(*result.summary[1].lower_95_95, result.summary[1].p05);
  EXPECT_GT(*result.summary[0].upper_95_95, result.summary[0].p95);
}

// Outputs a gap model or a closed gap lacks are named, as are spread fuel
// inputs that the classic fuel conductivity ignores.
TEST(UncertaintyStudy, SaysWhatItLeavesOutOrIgnores) {
  UncertaintySettings settings;
  settings.spread = {normal("QLIN", 0.3), normal("BURNUP", 5)};
  settings.samples = 20;
  settings.outputs = {"TO", "HGAPM3"};
  CaseInput nominal;
  nominal.fuel.BURNUP = 30;
  const auto texts = [&](const CaseInput& input) {
    std::vector<std::string> found;
    for (const CaseWarning& w : run_uncertainty(input, settings, UnitSystem::us, 1).warnings) {
      found.push_back(std::string(w.kind == WarningKind::absent_output ? "absent: " : "unused: ") +
                      w.text);
    }
    return found;
  };
  const std::vector<std::string> open = texts(nominal);
  ASSERT_EQ(open.size(), 2u);
  EXPECT_TRUE(open[0].starts_with("unused: the spread of BURNUP is ignored")) << open[0];
  EXPECT_TRUE(open[1].starts_with("absent: HGAPM3 has no value under Dean and Ross/Stoute"))
      << open[1];
  CaseInput closed = nominal;
  closed.PCON = 1000;
  closed.physics.fuel_conductivity = FuelConductivity::nfi;
  settings.outputs = {"TSW"};
  const std::vector<std::string> shut = texts(closed);
  ASSERT_EQ(shut.size(), 1u);
  EXPECT_TRUE(shut[0].starts_with("absent: TSW has no value in any run")) << shut[0];
}

// A case entered as fabricated studies its gap at power: GAP_HOT by default,
// every hot-gap column by name, each run's the solve of its own inputs;
// GAP_CLOSED's mean is the fraction of runs whose gap sits at its floor,
// 2 (RPEL + RCLAD); a wider gap and the cladding's growth take the upper
// limit. A case at power has no hot gap: said so.
TEST(UncertaintyStudy, StudiesTheHotGapOfACaseEnteredAsFabricated) {
  CaseInput cold;
  cold.physics.interior = InteriorMethod::integral;
  cold.physics.gap_state = GapState::as_fabricated;
  cold.GAP = 0.003f;
  cold.DPEL = 0.369f;
  cold.QLIN = 10;
  UncertaintySettings settings;
  settings.spread = {normal("QLIN", 1.5)};
  settings.samples = 80;
  std::vector<std::string_view> defaults;
  for (const std::size_t o : run_uncertainty(cold, settings, UnitSystem::us, 1).outputs) {
    defaults.push_back(output_column(o).name);
  }
  EXPECT_EQ(defaults, (std::vector<std::string_view>{"TO", "TAVG", "MARGIN", "GAP_HOT"}));
  settings.outputs = {"GAP_HOT", "U_FUEL", "U_CLAD", "U_RELOC", "GAP_CLOSED"};
  const UncertaintyResult result = run_uncertainty(cold, settings, UnitSystem::us, 2);
  ASSERT_EQ(result.models.size(), 3u);
  for (std::size_t m = 0; m < 3; ++m) {
    std::size_t closed = 0;
    for (std::size_t s = 0; s < settings.samples; ++s) {
      CaseInput run = cold;
      run.QLIN = static_cast<float>(result.sample_inputs[s]);
      const auto gap = hot_gap_row(solve_checked(run), kGapModels[m]);
      const double* outputs = &result.sample_outputs[(s * 3 + m) * 5];
      for (std::size_t o = 0; o < 5; ++o) EXPECT_EQ(outputs[o], *gap[o]);
      if (outputs[0] == 2 * 60E-6f) ++closed;
    }
    const OutputSummary& flag = result.summary[m * 5 + 4];
    EXPECT_DOUBLE_EQ(flag.mean, closed / 80.0);
    if (kGapModels[m] == GapModel::ross_stoute) {
      EXPECT_GT(closed, 0u);
    }
  }
  const LimitSide sides[] = {LimitSide::upper, LimitSide::lower, LimitSide::upper, LimitSide::lower,
                             LimitSide::lower};
  for (const OutputSummary& s : result.summary) EXPECT_EQ(s.side, sides[s.output]);
  CaseInput hot = cold;
  hot.physics.gap_state = GapState::hot;
  hot.GAP = 0.006f;
  hot.DPEL = 0.36f;
  settings.outputs = {"TO", "GAP_HOT"};
  const UncertaintyResult at_power = run_uncertainty(hot, settings, UnitSystem::us, 1);
  ASSERT_EQ(at_power.warnings.size(), 1u);
  EXPECT_EQ(at_power.warnings[0].text,
            "GAP_HOT has no value in any run: left out of the study (an output of a gap entered "
            "as fabricated, gap_state as-fabricated)");
}

TEST(SobolNoise, IsAFirstOrderIndexBelowZeroOrAboveTheTotal) {
  EXPECT_TRUE(shows_sampling_noise({-0.01, -0.2, 0.1, 0.3, 0.2, 0.4}));
  EXPECT_TRUE(shows_sampling_noise({0.5, 0.4, 0.6, 0.45, 0.3, 0.6}));
  EXPECT_FALSE(shows_sampling_noise({0.2, 0.1, 0.3, 0.3, 0.2, 0.4}));
  EXPECT_NE(sobol_noise_note().find("0 <= S1 <= ST"), std::string_view::npos);
}

TEST(UncertaintyStudy, DrawsAgainWhatTheInputChecksRefuse) {
  CaseInput nominal;
  nominal.GAP = 0.001f;
  UncertaintySettings settings;
  settings.spread = {normal("GAP", 0.001)};
  settings.samples = 600;
  const UncertaintyResult result = run_uncertainty(nominal, settings, UnitSystem::us, 0);
  // Binomial(600 + redraws, 0.1587): about 113; far from 0 and from 600.
  EXPECT_GT(result.redrawn, 50u);
  EXPECT_LT(result.redrawn, 200u);
  for (std::size_t s = 0; s < 600; ++s) EXPECT_GE(result.sample_inputs[s], 0);
}

TEST(UncertaintyStudy, RefusesWhatItCannotRun) {
  UncertaintySettings none = reference_study(10);
  none.spread.clear();
  UncertaintySettings twice = reference_study(10);
  twice.spread.push_back(normal("heat-rate", 1));
  UncertaintySettings unknown_output = reference_study(10);
  unknown_output.outputs = {"TX"};
  UncertaintySettings no_runs = reference_study(0);
  no_runs.sobol = 0;
  UncertaintySettings impossible = reference_study(10);
  impossible.spread = {
      {input("XHE"), DistributionShape::uniform, {0}, std::array{1.5, 2.0}, {}, UnitSystem::us}};
  for (const auto& settings : {none, twice, unknown_output, no_runs, impossible}) {
    EXPECT_THROW(run_uncertainty(CaseInput{}, settings, UnitSystem::us, 1), SpreadError);
  }
}

TEST(UncertaintyTable, ReadsTheStudyOfACaseFile) {
  const TempDir dir;
  write_file(dir.file("rod.toml"), R"(
units = "si"
[defaults]
heat-rate = 20
[uncertainty]
samples = 500
seed = 3
method = "lhs"
outputs = ["TO", "TSD"]
sobol = 100
[uncertainty.spread]
QLIN = { normal = 0.5 }
film-coefficient = { normal = "10%", bounds = [20000, 40000] }
GAP = { uniform = [0.13, 0.17] }
RPEL = { uniform = 0.2 }
)");
  EXPECT_EQ(read_case_file(dir.file("rod.toml")).cases.size(), 1u);
  const auto settings = read_uncertainty_table(dir.file("rod.toml"), UnitSystem::si);
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->samples, 500u);
  EXPECT_EQ(settings->seed, 3u);
  EXPECT_EQ(settings->method, SamplingMethod::latin_hypercube);
  EXPECT_EQ(settings->outputs, (std::vector<std::string>{"TO", "TSD"}));
  EXPECT_EQ(settings->sobol, 100u);
  ASSERT_EQ(settings->spread.size(), 4u);
  for (const SpreadEntry& entry : settings->spread) {
    EXPECT_EQ(entry.units, UnitSystem::si);
    const std::string_view name = kInputQuantities[entry.quantity].name;
    if (name == "HFILM") {
      EXPECT_TRUE(entry.width.relative);
      EXPECT_EQ(entry.bounds, (std::array{20000.0, 40000.0}));
    } else if (name == "GAP") {
      EXPECT_EQ(entry.shape, DistributionShape::uniform);
      EXPECT_EQ(entry.range, (std::array{0.13, 0.17}));
    } else if (name == "RPEL") {
      EXPECT_EQ(entry.width.value, 0.2);
    }
  }
}

TEST(UncertaintyTable, NamesTheLineAndKeyOfAnError) {
  const TempDir dir;
  const std::pair<std::string, std::string> rows[] = {
      {"[uncertainty]\nsamples = -1\n", "2: samples: must be a whole number, 0 or more"},
      {"[uncertainty]\nmethod = \"sobol\"\n", "2: method: must be \"random\" or \"lhs\""},
      {"[uncertainty]\nrepeats = 3\n", "2: repeats: unknown key"},
      {"[uncertainty.spread]\nQLEN = { normal = 1 }\n", "2: QLEN: unknown quantity"},
      {"[uncertainty.spread]\nQLIN = { normal = \"ten\" }\n", "2: QLIN.normal: must be a number"},
      {"[uncertainty.spread]\nQLIN = { normal = 1, uniform = 2 }\n", "2: QLIN.uniform: one of"},
      {"[uncertainty.spread]\nQLIN = { bounds = [1, 2] }\n", "2: QLIN: needs normal"},
      {"[uncertainty.spread]\nGAP = { uniform = [1] }\n", "2: GAP.uniform: must be [low, high]"},
  };
  for (const auto& [text, message] : rows) {
    write_file(dir.file("bad.toml"), text);
    try {
      read_uncertainty_table(dir.file("bad.toml"), UnitSystem::us);
      ADD_FAILURE() << text;
    } catch (const CaseFileError& error) {
      EXPECT_NE(std::string(error.what()).find(dir.file("bad.toml") + ":" + message),
                std::string::npos)
          << error.what();
    }
  }
  write_file(dir.file("none.toml"), "[defaults]\nQLIN = 8\n");
  EXPECT_FALSE(read_uncertainty_table(dir.file("none.toml"), UnitSystem::us));
}

}  // namespace
}  // namespace rodheat::testing
