#include "verification/rod_rows.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <sstream>

#include "rodheat/rod.hpp"
#include "verification/analytic.hpp"

namespace rodheat::verification {

namespace {

// The heat of QLIN kW/ft over `inches` into the coolant's FLOW CP: its rise, F.
double coolant_rise(const RodInput& rod, double QLIN, double inches) {
  return QLIN * 3414 * inches / 12 / (rod.FLOW * rod.CP);
}

// A few double roundings of a sum of order 1E+02: far below any float step.
constexpr double kDoubleRounding = 1E-12;

RodInput shaped(ShapeKind kind) {
  RodInput rod;
  rod.shape.kind = kind;
  if (kind == ShapeKind::table) rod.shape.table = {{0, 0.6}, {0.3, 1.3}, {0.8, 1.1}, {1, 0.5}};
  return rod;
}

std::string height_label(const RodSlice& slice) {
  std::ostringstream text;
  text << "slice " << slice.number << ", z " << slice.z << " in";
  return text.str();
}

}  // namespace

CheckedTable rod_energy_balance_table() {
  CheckedTable table{
      "Coolant rise TOUTLET - TINLET and the slices' summed power against QAVG L 3414 / (FLOW "
      "CP)",
      "F",
      "a few double roundings (1E-12 F) for the outlet; for the slices, also half a unit in the "
      "last place of each stored QLIN",
      {}};
  for (const ShapeKind kind : {ShapeKind::cosine, ShapeKind::flat, ShapeKind::table}) {
    const RodInput rod = shaped(kind);
    const RodResult result = solve_rod(rod, 1);
    const double rise = coolant_rise(rod, rod.QAVG, rod.LENGTH);
    const std::string name(shape_name(kind));
    table.rows.push_back(
        {name + ", TOUTLET - TINLET", result.TOUTLET - rod.TINLET, rise, kDoubleRounding});
    double summed = 0;
    double rounding = kDoubleRounding;
    const double height = rod.LENGTH / rod.SLICES;
    for (const RodSlice& slice : result.slices) {
      summed += coolant_rise(rod, slice.input.QLIN, height);
      rounding += coolant_rise(rod, half_ulp(slice.input.QLIN), height);
    }
    table.rows.push_back({name + ", slices' power", summed, rise, rounding});
  }
  return table;
}

CheckedTable chopped_cosine_table() {
  CheckedTable table{
      "Chopped cosine: TBULK at each mid-height against TINLET + q0 Le/(pi FLOW CP) "
      "[sin(pi (z - L/2)/Le) + sin(pi L/(2 Le))]",
      "F",
      "half a unit in the last place of the stored TBULK, and 1E-09 F for Le "
      "found by bisection to 1E-15",
      {}};
  const RodInput rod;
  const RodResult result = solve_rod(rod, 1);
  const double L = rod.LENGTH / 12;  // ft
  const double Le = chopped_cosine_extrapolated_length(rod.PEAKING, L);
  const double q0 = rod.PEAKING * rod.QAVG * 3414;  // the peak heat rate, BTU/hr-ft
  for (const RodSlice& slice : result.slices) {
    const double z = slice.z / 12;
    const double analytic = rod.TINLET + q0 * Le / (std::numbers::pi * rod.FLOW * rod.CP) *
                                             (std::sin(std::numbers::pi * (z - L / 2) / Le) +
                                              std::sin(std::numbers::pi * L / (2 * Le)));
    table.rows.push_back(
        {height_label(slice), slice.input.TBULK, analytic, half_ulp(slice.input.TBULK) + 1E-09});
  }
  return table;
}

CheckedTable flat_shape_table() {
  CheckedTable table{"Flat shape: every slice's QLIN against QAVG",
                     "kW/ft",
                     "none: the average of a flat shape over a slice is 1 to a few double "
                     "roundings, far below a float step, so QLIN is QAVG's float",
                     {}};
  const RodResult result = solve_rod(shaped(ShapeKind::flat), 1);
  auto by_heat = [](const RodSlice& a, const RodSlice& b) { return a.input.QLIN < b.input.QLIN; };
  const auto [low, high] = std::minmax_element(result.slices.begin(), result.slices.end(), by_heat);
  table.rows.push_back({"lowest of 24 slices", low->input.QLIN, 5.5, 0});
  table.rows.push_back({"highest of 24 slices", high->input.QLIN, 5.5, 0});
  return table;
}

CheckedTable slice_results_table() {
  CheckedTable table{"Slices against solve on their own inputs: result floats that differ",
                     "floats",
                     "none: each slice's results are the very floats of solve",
                     {}};
  for (const ShapeKind kind : {ShapeKind::cosine, ShapeKind::table}) {
    const RodResult result = solve_rod(shaped(kind), 2);
    double differing = 0;
    for (const RodSlice& slice : result.slices) {
      CaseInput own;  // the reference slice with the rod's QLIN and TBULK
      own.QLIN = slice.input.QLIN;
      own.TBULK = slice.input.TBULK;
      const CaseResult expected = solve_checked(own);
      for (const GapModel model : kClassicGapModels) {
        const auto got = result_row(slice.result, model);
        const auto want = result_row(expected, model);
        for (std::size_t c = 0; c < kResultColumnCount; ++c) {
          const bool same = got[c].has_value() == want[c].has_value() &&
                            (!got[c] || std::memcmp(&*got[c], &*want[c], sizeof(float)) == 0);
          differing += same ? 0 : 1;
        }
      }
    }
    table.rows.push_back(
        {std::string(shape_name(kind)) + ", 24 slices x 3 models x 18 columns", differing, 0, 0});
  }
  return table;
}

std::vector<CheckedTable> rod_tables() {
  return {rod_energy_balance_table(), chopped_cosine_table(), flat_shape_table(),
          slice_results_table()};
}

}  // namespace rodheat::verification
