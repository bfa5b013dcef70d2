// The whole rod: the power shapes against their definitions and an
// independent quadrature, the slices against solve_checked, the coolant
// against its energy balance, the checks, the warnings and the [rod] table.
#include "rodheat/rod.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

#include "rodheat/rod_rows.hpp"
#include "support/temp_dir.hpp"

namespace rodheat::testing {
namespace {

RodInput table_rod(std::vector<std::pair<double, double>> points) {
  RodInput rod;
  rod.shape = {ShapeKind::table, std::move(points)};
  return rod;
}

RodInput flat_rod() {
  RodInput rod;
  rod.shape.kind = ShapeKind::flat;
  return rod;
}

// Composite Simpson quadrature of the shape's power from 0 to x, 2000
// intervals: on the smooth pieces here its error is below 1E-12; a table's
// kink between two nodes costs at most about h^2 times its change of slope,
// under 1E-6.
double simpson(const PowerShape& shape, double x) {
  constexpr int kIntervals = 2000;
  const double h = x / kIntervals;
  double sum = shape.power(0) + shape.power(x);
  for (int i = 1; i < kIntervals; ++i) sum += (i % 2 == 1 ? 4 : 2) * shape.power(i * h);
  return sum * h / 3;
}

TEST(RodShape, TheChoppedCosineHasThePeakingAsked) {
  // u / sin(u) with u = pi L / (2 Le) is the peak over the average.
  for (const double peaking : {1.0001, 1.2, 1.4, 1.55, std::numbers::pi / 2}) {
    const double u = std::numbers::pi / 2 / extrapolated_length_ratio(peaking);
    EXPECT_NEAR(u / std::sin(u), peaking, 1E-14) << peaking;
  }
  EXPECT_NEAR(extrapolated_length_ratio(std::numbers::pi / 2), 1, 1E-14);
  RodInput rod;
  const PowerShape shape(rod);
  EXPECT_NEAR(shape.power(0.5), rod.PEAKING, 1E-14);
}

TEST(RodShape, EveryShapeAveragesOneAndIntegratesItsPower) {
  const std::vector<RodInput> rods = {RodInput{}, flat_rod(),
                                      table_rod({{0, 0.5}, {0.5, 1.5}, {1, 0.5}}),
                                      table_rod({{0.25, 1}, {0.75, 3}})};
  for (const RodInput& rod : rods) {
    const PowerShape shape(rod);
    EXPECT_NEAR(shape.integral(1), 1, 1E-14) << shape_name(rod.shape.kind);
    for (const double x : {0.1, 0.3, 0.5, 0.8, 1.0}) {
      EXPECT_NEAR(shape.integral(x), simpson(shape, x), 1E-6) << shape_name(rod.shape.kind) << x;
    }
  }
}

TEST(RodShape, ATableIsNormalisedAndHeldBeyondItsEnds) {
  // 1 then 3 from z/L 0.25 to 0.75: raw average 0.25 + 1 + 0.75 = 2.
  const PowerShape shape(table_rod({{0.25, 1}, {0.75, 3}}));
  EXPECT_DOUBLE_EQ(shape.power(0), 0.5);
  EXPECT_DOUBLE_EQ(shape.power(0.5), 1);
  EXPECT_DOUBLE_EQ(shape.power(1), 1.5);
  EXPECT_DOUBLE_EQ(shape.integral(0.25), 0.125);
}

TEST(RodShape, AShapeIsReadFromItsText) {
  using Points = std::vector<std::pair<double, double>>;
  const struct {
    const char* text;
    std::optional<ShapeKind> kind;
    Points table;
  } cases[] = {
      {"flat", ShapeKind::flat, {}},
      {"Cosine", ShapeKind::cosine, {}},
      {"0:1,1:3", ShapeKind::table, {{0, 1}, {1, 3}}},
      {"0:0.5,0.5:1.5,1:1e-1", ShapeKind::table, {{0, 0.5}, {0.5, 1.5}, {1, 0.1}}},
      {"0:1,x", std::nullopt, {}},
      {"0:1,1", std::nullopt, {}},
      {"0:1;1:2", std::nullopt, {}},
      {"0: 1", std::nullopt, {}},
      {"square", std::nullopt, {}},
  };
  for (const auto& c : cases) {
    const std::optional<AxialShape> shape = parse_shape(c.text);
    EXPECT_EQ(shape.has_value(), c.kind.has_value()) << c.text;
    if (!shape || !c.kind) continue;
    EXPECT_EQ(shape->kind, *c.kind) << c.text;
    EXPECT_EQ(shape->table, c.table) << c.text;
  }
}

TEST(Rod, SlicesAreTheSolveOfTheirOwnInputs) {
  const RodResult result = solve_rod(RodInput{}, 2);
  ASSERT_EQ(result.slices.size(), 24u);
  for (const RodSlice& slice : result.slices) {
    CaseInput own;  // the reference rod with the slice's two inputs
    own.QLIN = slice.input.QLIN;
    own.TBULK = slice.input.TBULK;
    const CaseResult expected = solve_checked(own);
    for (const GapModel model : kGapModels) {
      const auto got = result_row(slice.result, model);
      const auto want = result_row(expected, model);
      for (std::size_t c = 0; c < kResultColumnCount; ++c) {
        ASSERT_EQ(got[c].has_value(), want[c].has_value());
        if (got[c]) {
          EXPECT_EQ(std::memcmp(&*got[c], &*want[c], sizeof(float)), 0);
        }
      }
    }
  }
}

TEST(Rod, TheCoolantRiseIsTheRodPowerOverFlowTimesHeat) {
  for (const RodInput& rod : {RodInput{}, flat_rod(), table_rod({{0, 1}, {1, 2}})}) {
    const RodResult result = solve_rod(rod, 1);
    // 5.5 kW/ft over 12 ft at 3414 BTU/hr per kW, into 2400 lbm/hr at 1.3 BTU/lbm-F.
    const double rise = 5.5 * 12 * 3414 / (2400 * 1.3);
    EXPECT_NEAR(result.TOUTLET - rod.TINLET, rise, 1E-12 * rise);
    // The slices' powers add up to the rod's, to the rounding of each QLIN.
    double total = 0;
    double rounding = 0;
    for (const RodSlice& slice : result.slices) {
      total += slice.input.QLIN / 24.0;
      rounding += std::numeric_limits<float>::epsilon() / 2 * slice.input.QLIN / 24.0;
    }
    EXPECT_NEAR(total, rod.QAVG, rounding);
  }
}

TEST(Rod, TheDefaultRodPeaksAboveMidHeight) {
  const RodResult result = solve_rod(RodInput{}, 1);
  ASSERT_EQ(result.summary.size(), 3u);
  for (const RodSummary& summary : result.summary) {
    ASSERT_TRUE(summary.TO_PEAK && summary.TCI_PEAK);
    EXPECT_GT(summary.TO_PEAK->z, 72);
    EXPECT_GT(summary.TCI_PEAK->z, summary.TO_PEAK->z);
  }
}

TEST(Rod, TheResultDoesNotDependOnTheThreads) {
  const RodResult one = solve_rod(RodInput{}, 1);
  const RodResult two = solve_rod(RodInput{}, 2);
  ASSERT_EQ(one.slices.size(), two.slices.size());
  for (std::size_t i = 0; i < one.slices.size(); ++i) {
    for (const GapModel model : kGapModels) {
      EXPECT_EQ(result_row(one.slices[i].result, model), result_row(two.slices[i].result, model));
    }
  }
}

TEST(Rod, AClosedGapHasNoWeismanMcDonaldSummary) {
  RodInput rod;
  rod.slice.PCON = 1000;
  const RodResult result = solve_rod(rod, 1);
  ASSERT_EQ(result.summary.size(), 2u);
  EXPECT_EQ(result.summary[1].model, GapModel::ross_stoute);
}

// A rod entered as fabricated: each slice's hot gap is its own case's, and
// the summary has the narrowest of them (the lowest of equals) and the count
// of the slices whose gap closed at its floor, 2 (RPEL + RCLAD). A rod at
// power (the default, the textbook wall) has none.
TEST(Rod, TheSummaryHasTheNarrowestHotGapAndTheSlicesClosed) {
  RodInput cold;
  cold.slice.physics.interior = InteriorMethod::integral;
  cold.slice.physics.gap_state = GapState::as_fabricated;
  cold.slice.GAP = 0.003f;
  cold.slice.DPEL = 0.369f;
  cold.QAVG = 8;
  cold.SLICES = 6;
  RodInput wall;
  wall.slice.physics.interior = InteriorMethod::integral;
  wall.slice.built.TWALL = 600;
  for (const auto& [rod, shown] : {std::pair{RodInput{}, false}, {wall, false}, {cold, true}}) {
    EXPECT_EQ(shows_hot_gap(rod), shown);
    const RodResult result = solve_rod(rod, 2);
    for (const RodSummary& summary : result.summary) {
      const std::size_t m = static_cast<std::size_t>(summary.model);
      std::optional<RodPeak> narrowest;
      std::size_t closed = 0;
      for (const RodSlice& slice : result.slices) {
        const auto& gap = slice.result.hot_gap[m];
        ASSERT_EQ(gap.has_value(), shown);
        if (!gap) continue;
        if (!narrowest || gap->GAP_HOT < narrowest->value) narrowest = {gap->GAP_HOT, slice.z};
        closed += gap->closed;
        if (gap->closed) {
          EXPECT_FLOAT_EQ(gap->GAP_HOT, 2 * 60E-6f);
        }
        EXPECT_EQ(slice_hot_gap(slice, summary.model, UnitSystem::us),
                  hot_gap_row(slice.result, summary.model));
      }
      ASSERT_EQ(summary.GAP_HOT_MIN.has_value(), shown);
      if (!shown) continue;
      EXPECT_EQ(summary.GAP_HOT_MIN->value, narrowest->value);
      EXPECT_EQ(summary.GAP_HOT_MIN->z, narrowest->z);
      EXPECT_EQ(summary.SLICES_CLOSED, closed);
      // The Ross/Stoute gap, the narrowest, closes in the four middle slices,
      // the others in the two middle ones: the coolant's 15.5 MPa against the
      // gas's 5 MPa narrows every gap by the cladding's elastic strain.
      EXPECT_EQ(closed, summary.model == GapModel::ross_stoute ? 4u : 2u);
      const auto numbers = summary_hot_gap_numbers(summary, UnitSystem::si);
      EXPECT_FLOAT_EQ(*numbers[0], narrowest->value * 25.4f);
      EXPECT_FLOAT_EQ(*numbers[1], static_cast<float>(narrowest->z * 25.4));
      EXPECT_EQ(*numbers[2], static_cast<float>(closed));
    }
  }
}

// A slice's burnup is the rod average times its power over the rod's: the
// slice's QLIN over QAVG, so the slices' burnups average the rod's.
TEST(Rod, TheBurnupCanFollowThePower) {
  RodInput rod;
  rod.slice.fuel.BURNUP = 40;
  rod.burnup_follows_power = true;
  const RodResult result = solve_rod(rod, 2);
  double sum = 0;
  for (const RodSlice& slice : result.slices) {
    EXPECT_NEAR(slice.input.fuel.BURNUP, 40 * slice.input.QLIN / rod.QAVG, 40 * 1e-6);
    sum += slice.input.fuel.BURNUP;
  }
  EXPECT_NEAR(sum / rod.SLICES, 40, 40 * 1e-6);
  rod.burnup_follows_power = false;
  for (const RodSlice& slice : solve_rod(rod, 2).slices) EXPECT_EQ(slice.input.fuel.BURNUP, 40);
}

TEST(Rod, ImpossibleInputsAreRefusedNamingTheirQuantity) {
  struct Case {
    RodInput rod;
    const char* quantity;
  };
  auto with = [](auto change) {
    RodInput rod;
    change(rod);
    return rod;
  };
  const std::vector<Case> cases = {
      {with([](RodInput& r) { r.PEAKING = 0.99; }), "PEAKING"},
      {with([](RodInput& r) { r.PEAKING = 1.571; }), "PEAKING"},
      {with([](RodInput& r) { r.LENGTH = 0; }), "LENGTH"},
      {with([](RodInput& r) { r.SLICES = 0; }), "SLICES"},
      {with([](RodInput& r) { set_rod_value(r, 1, 2.5); }), "SLICES"},
      {with([](RodInput& r) { r.QAVG = -1; }), "QAVG"},
      {with([](RodInput& r) { r.FLOW = 0; }), "FLOW"},
      {with([](RodInput& r) { r.CP = -1; }), "CP"},
      {with([](RodInput& r) { r.TSAT = std::numeric_limits<double>::infinity(); }), "TSAT"},
      {table_rod({{0, 1}}), "shape"},
      {table_rod({{0, 1}, {0, 2}}), "shape"},
      {table_rod({{0, 1}, {1.5, 2}}), "shape"},
      {table_rod({{0, 1}, {1, -1}}), "shape"},
      {table_rod({{0, 0}, {1, 0}}), "shape"},
      {with([](RodInput& r) { r.slice.DPEL = 0; }), "DPEL"},
  };
  for (const Case& c : cases) {
    const RodResult result = solve_rod(c.rod, 1);
    ASSERT_TRUE(result.error) << c.quantity;
    EXPECT_EQ(result.error->quantity, c.quantity) << result.error->text;
    EXPECT_TRUE(result.slices.empty());
  }
  // A peaking factor of the cosine means nothing to another shape.
  RodInput flat = flat_rod();
  flat.PEAKING = 3;
  EXPECT_FALSE(solve_rod(flat, 1).error);
}

TEST(Rod, WarningsNameTheSaturationHeightAndTheirSlices) {
  RodInput rod = flat_rod();
  rod.slice.GAP = 0.013f;  // wider than the rod's 0.012 in: every slice warns once
  rod.TSAT = 586.1;
  const RodResult result = solve_rod(rod, 1);
  // A flat shape heats the coolant linearly: z = L (TSAT - TINLET) / rise.
  const double rise = 5.5 * 12 * 3414 / (2400 * 1.3);
  ASSERT_TRUE(result.z_saturation);
  EXPECT_NEAR(*result.z_saturation, 144 * (586.1 - 550) / rise, 1E-9);
  const std::vector<std::string> lines = rod_warning_lines(result, UnitSystem::si);
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_TRUE(lines[0].starts_with("the coolant reaches TSAT at z = ")) << lines[0];
  EXPECT_NE(lines[0].find(" mm (TOUTLET "), std::string::npos) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("slice 1: ")) << lines[1];
  EXPECT_TRUE(lines[24].starts_with("slice 24: ")) << lines[24];
  rod.TSAT = 700;
  EXPECT_FALSE(solve_rod(rod, 1).z_saturation);
}

TEST(RodFile, TheRodTableTakesNamesAliasesShapesAndUnits) {
  const TempDir dir;
  write_file(dir.file("rod.toml"), R"(
units = "si"
[defaults]
HFILM = 30000
[rod]
length = 3000
SLICES = 10
average_heat_rate = 18
TINLET = 290
flow = 0.3
CP = 5.5
TSAT = 345
shape = [[0, 0.8], [0.5, 1.2], [1, 0.8]]
burnup_follows_power = true
)");
  const RodFile file = read_rod_file(dir.file("rod.toml"));
  EXPECT_EQ(file.units, UnitSystem::si);
  EXPECT_EQ(file.rod.slice.HFILM, static_cast<float>(30000 / 5.678263341));
  EXPECT_DOUBLE_EQ(file.rod.LENGTH, 3000 / 25.4);
  EXPECT_EQ(file.rod.SLICES, 10);
  EXPECT_DOUBLE_EQ(file.rod.QAVG, 18 * 0.3048);
  EXPECT_DOUBLE_EQ(file.rod.TINLET, 290 * 1.8 + 32);
  EXPECT_DOUBLE_EQ(file.rod.FLOW, 0.3 * 3600 / 0.45359237);
  EXPECT_DOUBLE_EQ(file.rod.CP, 5.5 / 4.1868);
  EXPECT_DOUBLE_EQ(*file.rod.TSAT, 345 * 1.8 + 32);
  EXPECT_EQ(file.rod.shape.kind, ShapeKind::table);
  EXPECT_EQ(file.rod.shape.table.size(), 3u);
  EXPECT_TRUE(file.rod.burnup_follows_power);
  // The case reader takes the same file, its [rod] table aside.
  EXPECT_EQ(read_case_file(dir.file("rod.toml")).cases.size(), 1u);
}

TEST(RodFile, ErrorsNameFileLineAndKey) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"[rod]\nshape = \"wavy\"\n", "2: shape: must be \"flat\", \"cosine\" or a table"},
      {"[rod]\nshape = [[0, 1, 2]]\n", "2: shape: each point must be [z/L, relative power]"},
      {"[rod]\nQLIN = 6\n", "2: QLIN: unknown rod quantity"},
      {"[rod]\nSLICES = 2.5\n", "2: SLICES: must be a whole number"},
      {"[rod]\nLENGTH = \"long\"\n", "2: LENGTH: must be a number"},
      {"rod = 3\n", "1: rod: must be a table"},
  };
  const TempDir dir;
  for (const auto& [text, message] : cases) {
    write_file(dir.file("bad.toml"), text);
    try {
      read_rod_file(dir.file("bad.toml"));
      ADD_FAILURE() << text;
    } catch (const CaseFileError& error) {
      EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
  }
  write_file(dir.file("deck.in"), "6 5000 580\n");
  EXPECT_THROW(read_rod_file(dir.file("deck.in")), CaseFileError);
}

}  // namespace
}  // namespace rodheat::testing
