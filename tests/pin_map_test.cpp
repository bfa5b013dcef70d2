// Pin maps: every pin against solve_checked or solve_rod of its own inputs,
// the cells that are not fuel, the summary against a search by hand, the
// independence of threads and chunks, the grid checks and the [map] table.
#include "rodheat/pin_map.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "support/temp_dir.hpp"

namespace rodheat::testing {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::size_t kQLIN = 0;
constexpr std::size_t kBURNUP = kInputCount;
constexpr std::size_t kFLOW = 5;  // in kRodQuantities

bool same_bits(const CaseResult& a, const CaseResult& b) {
  for (const GapModel model : kGapModels) {
    const auto x = output_row(a, model);
    const auto y = output_row(b, model);
    for (std::size_t c = 0; c < kOutputColumnCount; ++c) {
      if (x[c].has_value() != y[c].has_value()) return false;
      if (x[c] && std::memcmp(&*x[c], &*y[c], sizeof(float)) != 0) return false;
    }
  }
  return true;
}

// A 3 x 4 map of heat rates and burnups, the pin at (1, 2) a guide tube.
PinMap flat_map() {
  PinMap map;
  map.rows = 3;
  map.columns = 4;
  map.base.slice.physics = *parse_physics_preset("modern", 0);
  MapValues qlin{false, kQLIN, false, {}};
  MapValues burnup{false, kBURNUP, false, {}};
  for (std::size_t pin = 0; pin < 12; ++pin) {
    qlin.values.push_back(5 + 0.37 * static_cast<double>((pin * 7) % 12));
    burnup.values.push_back(pin == 6 ? kNaN : 2.5 * static_cast<double>(pin));
  }
  map.grids = {qlin, burnup};
  return map;
}

// The map of flat_map entered as built: the best-estimate preset, gapcon
// among its gap models, and the cold gap that fits the pellet in the cladding.
PinMap as_built_map() {
  PinMap map = flat_map();
  map.base.slice.physics = *parse_physics_preset("best-estimate", 0);
  map.base.slice.GAP = 0.012f;
  return map;
}

// A 2 x 2 map of rods of 5 nodes: a power per node, a flow per pin, the
// pin at (1, 1) outside the core.
PinMap axial_map() {
  PinMap map;
  map.rows = 2;
  map.columns = 2;
  map.nodes = 5;
  MapValues qlin{false, kQLIN, true, {}};
  MapValues flow{true, kFLOW, false, {2300, 2400, 2500, kNaN}};
  for (std::size_t pin = 0; pin < 4; ++pin) {
    for (std::size_t node = 0; node < 5; ++node) {
      qlin.values.push_back(4 + 0.7 * static_cast<double>(pin) + std::sin(0.6 * node));
    }
  }
  map.grids = {qlin, flow};
  return map;
}

TEST(PinMap, EveryPinIsTheSolveOfItsOwnInputs) {
  const PinMap map = flat_map();
  const std::vector<MapPin> pins = solve_pins(map, 0, map.pin_count(), 2);
  ASSERT_EQ(pins.size(), 12u);
  for (std::size_t pin = 0; pin < 12; ++pin) {
    EXPECT_EQ(pins[pin].row, pin / 4);
    EXPECT_EQ(pins[pin].column, pin % 4);
    if (pin == 6) {
      EXPECT_FALSE(pins[pin].fuel);
      EXPECT_TRUE(pins[pin].nodes.empty());
      continue;
    }
    CaseInput own;
    own.physics = *parse_physics_preset("modern", 0);
    own.QLIN = static_cast<float>(map.grids[0].values[pin]);
    own.fuel.BURNUP = static_cast<float>(map.grids[1].values[pin]);
    ASSERT_EQ(pins[pin].nodes.size(), 1u);
    EXPECT_TRUE(same_bits(pins[pin].nodes[0].result, solve_checked(own))) << pin;
  }
}

TEST(PinMap, EveryPinOfAnAxialMapIsTheRodOfItsOwnInputs) {
  const PinMap map = axial_map();
  const std::vector<MapPin> pins = solve_pins(map, 0, map.pin_count(), 2);
  EXPECT_FALSE(pins[3].fuel);
  for (std::size_t pin = 0; pin < 3; ++pin) {
    RodInput own;
    own.SLICES = 5;
    own.FLOW = map.grids[1].values[pin];
    std::vector<double> powers(map.grids[0].values.begin() + 5 * pin,
                               map.grids[0].values.begin() + 5 * (pin + 1));
    own.QAVG = (powers[0] + powers[1] + powers[2] + powers[3] + powers[4]) / 5;
    own.shape = {ShapeKind::slices, {}, powers};
    const RodResult expected = solve_rod(own, 1);
    ASSERT_EQ(pins[pin].nodes.size(), 5u);
    EXPECT_EQ(*pins[pin].TOUTLET, expected.TOUTLET);
    for (std::size_t node = 0; node < 5; ++node) {
      EXPECT_EQ(pins[pin].nodes[node].input.QLIN, expected.slices[node].input.QLIN);
      // Each node's power is the map's, to the rounding of a float.
      EXPECT_NEAR(pins[pin].nodes[node].input.QLIN, powers[node], 1E-6 * powers[node]);
      EXPECT_TRUE(same_bits(pins[pin].nodes[node].result, expected.slices[node].result));
    }
  }
}

TEST(PinMap, TheCoolantOfAPinRisesByItsOwnPowerOverItsOwnFlow) {
  const PinMap map = axial_map();
  for (const MapPin& pin : solve_pins(map, 0, 3, 1)) {
    const std::size_t index = pin.row * 2 + pin.column;
    double power = 0;  // kW/ft times ft
    for (std::size_t node = 0; node < 5; ++node) {
      power += map.grids[0].values[index * 5 + node] * 144.0 / 12 / 5;
    }
    // 3414 BTU/hr per kW into FLOW at 1.3 BTU/lbm-F.
    const double rise = power * 3414 / (map.grids[1].values[index] * 1.3);
    EXPECT_NEAR(*pin.TOUTLET - 550, rise, 1E-12 * rise);
  }
}

TEST(PinMap, ThePinsDoNotDependOnTheThreadsOrTheChunks) {
  for (const PinMap& map : {flat_map(), axial_map()}) {
    const std::vector<MapPin> whole = solve_pins(map, 0, map.pin_count(), 1);
    for (std::size_t first = 0; first < map.pin_count(); first += 3) {
      const std::size_t last = std::min(map.pin_count(), first + 3);
      const std::vector<MapPin> chunk = solve_pins(map, first, last, 2);
      for (std::size_t pin = first; pin < last; ++pin) {
        ASSERT_EQ(chunk[pin - first].nodes.size(), whole[pin].nodes.size());
        for (std::size_t node = 0; node < whole[pin].nodes.size(); ++node) {
          EXPECT_TRUE(
              same_bits(chunk[pin - first].nodes[node].result, whole[pin].nodes[node].result));
        }
      }
    }
  }
}

TEST(PinMap, TheSummaryFindsWhatASearchByHandFinds) {
  for (const PinMap& map : {flat_map(), axial_map(), as_built_map()}) {
    MapSummary summary(map_columns(map).models);
    const std::vector<MapPin> pins = solve_pins(map, 0, map.pin_count(), 2);
    for (const MapPin& pin : pins) summary.take(pin);
    for (const MapModelSummary& model : summary.models()) {
      float hottest = -1;
      float least = std::numeric_limits<float>::infinity();
      std::size_t hot_at = 0;
      std::size_t least_at = 0;
      for (std::size_t pin = 0; pin < pins.size(); ++pin) {
        for (std::size_t node = 0; node < pins[pin].nodes.size(); ++node) {
          const auto row = output_row(pins[pin].nodes[node].result, model.model);
          const auto TO = row[result_column("TO")];
          const auto margin = row[kResultColumnCount + kFuelColumnCount - 1];
          if (TO && *TO > hottest) std::tie(hottest, hot_at) = std::pair{*TO, pin * 100 + node};
          if (margin && *margin < least) {
            std::tie(least, least_at) = std::pair{*margin, pin * 100 + node};
          }
        }
      }
      ASSERT_TRUE(model.TO_MAX && model.MARGIN_MIN);
      EXPECT_EQ(model.TO_MAX->value, hottest);
      EXPECT_EQ((model.TO_MAX->row * map.columns + model.TO_MAX->column) * 100 + model.TO_MAX->node,
                hot_at);
      EXPECT_EQ(model.MARGIN_MIN->value, least);
      EXPECT_EQ((model.MARGIN_MIN->row * map.columns + model.MARGIN_MIN->column) * 100 +
                    model.MARGIN_MIN->node,
                least_at);
    }
    EXPECT_EQ(summary.fuel_pins(), map.pin_count() - 1);
    EXPECT_EQ(summary.failed_pins(), 0u);
  }
}

TEST(PinMap, TheColumnsAreThoseThePinsAskFor) {
  struct Case {
    const char* physics;
    std::optional<std::size_t> grid;  // a slice input given as a grid beside QLIN
    std::size_t models;
    std::size_t options;
    std::size_t hot_gap;
  };
  constexpr std::size_t kHOLE = input_position("HOLE");
  constexpr std::size_t kGAS_PRESSURE = input_position("GAS_PRESSURE");
  constexpr std::size_t kCREEP_STRAIN = input_position("CREEP_STRAIN");
  for (const Case& c :
       {Case{"classic", {}, 3, 0, 0}, Case{"modern", {}, 3, 0, 0}, Case{"modern", kHOLE, 3, 7, 5},
        Case{"modern", kGAS_PRESSURE, 3, 8, 5}, Case{"modern", kCREEP_STRAIN, 3, 8, 13},
        Case{"best-estimate", {}, 4, 8, 13}}) {
    PinMap map = flat_map();
    map.base.slice.physics = *parse_physics_preset(c.physics, 0);
    if (c.grid) map.grids.push_back({false, *c.grid, false, std::vector<double>(12, 0)});
    const MapColumns columns = map_columns(map);
    EXPECT_EQ(columns.models.size(), c.models) << c.physics;
    EXPECT_TRUE(
        std::equal(kClassicGapModels.begin(), kClassicGapModels.end(), columns.models.begin()));
    EXPECT_EQ(columns.options, c.options) << c.physics;
    EXPECT_EQ(columns.hot_gap, c.hot_gap) << c.physics;
  }
}

TEST(PinMap, InputsNoMapCanHaveAreRefused) {
  struct Case {
    const char* what;
    PinMap map;
    const char* quantity;
  };
  PinMap short_grid = flat_map();
  short_grid.grids[0].values.pop_back();
  PinMap rod_without_nodes = flat_map();
  rod_without_nodes.grids.push_back({true, kFLOW, false, std::vector<double>(12, 2400)});
  PinMap per_pin_power = axial_map();
  per_pin_power.grids[0] = {false, kQLIN, false, std::vector<double>(4, 6)};
  PinMap twice = flat_map();
  twice.grids.push_back(twice.grids[0]);
  PinMap coolant = axial_map();
  coolant.grids.push_back({false, 2, false, std::vector<double>(4, 580)});
  for (const Case& c : {Case{"short", short_grid, "QLIN"}, Case{"rod", rod_without_nodes, "FLOW"},
                        Case{"per pin", per_pin_power, "QLIN"}, Case{"twice", twice, "QLIN"},
                        Case{"coolant", coolant, "TBULK"}}) {
    const std::vector<CaseError> problems = impossible_map_inputs(c.map);
    ASSERT_EQ(problems.size(), 1u) << c.what;
    EXPECT_EQ(problems[0].quantity, c.quantity) << c.what;
  }
  EXPECT_TRUE(impossible_map_inputs(flat_map()).empty());
  EXPECT_TRUE(impossible_map_inputs(axial_map()).empty());
}

TEST(PinMap, AMapFileReadsItsGridsInTheFilesUnits) {
  const TempDir dir;
  write_file(dir.file("map.toml"),
             "units = \"si\"\n[[case]]\ntitle = \"core\"\n[map]\n"
             "QLIN = { file = \"relative.csv\", times = 20 }\nBURNUP = \"burnup.csv\"\n");
  write_file(dir.file("relative.csv"), "1, 1.1\n0.9,\n\n1.2,1.3\n1,\n");
  write_file(dir.file("burnup.csv"), "10,20\n30,nan\n");
  const MapFile file = read_map_file(dir.file("map.toml"));
  EXPECT_EQ(file.title, "core");
  EXPECT_EQ(file.map.rows, 2u);
  EXPECT_EQ(file.map.columns, 2u);
  EXPECT_EQ(file.map.nodes, 2u);  // two blocks: an axial dimension of two nodes
  ASSERT_EQ(file.map.grids.size(), 2u);
  const auto qlin = std::find_if(file.map.grids.begin(), file.map.grids.end(),
                                 [](const MapValues& grid) { return grid.quantity == kQLIN; });
  ASSERT_NE(qlin, file.map.grids.end());
  EXPECT_TRUE(qlin->per_node);
  // 22 kW/m in kW/ft, pin (0, 1) node 0.
  EXPECT_DOUBLE_EQ(qlin->values[2], from_units(QuantityKind::heat_rate, 22, UnitSystem::si));
  EXPECT_TRUE(std::isnan(qlin->values[7]));
  EXPECT_FALSE(is_fuel(file.map, 3));
  EXPECT_TRUE(is_fuel(file.map, 2));

  write_file(dir.file("burnup.csv"), "10,20,30\n30,40,50\n");
  EXPECT_THROW(read_map_file(dir.file("map.toml")), CaseFileError);
}

}  // namespace
}  // namespace rodheat::testing
