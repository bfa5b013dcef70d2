// A whole rod for the Python package: solved without the interpreter lock,
// its slice rows and summary rows returned as columns of plain lists.
#pragma once

#include <pybind11/pybind11.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "case_values.hpp"
#include "rodheat/rod.hpp"
#include "rodheat/rod_rows.hpp"

namespace rodheat::python {

// The rod quantities in kRodQuantities order, in the model's units; None
// keeps the default.
using RodValues = std::vector<std::optional<double>>;

// Solves the rod of a base case and returns a dict:
//   "slices"    column name -> list: slice, z, QLIN, TBULK, BURNUP, model,
//               every result column and TMELT, TAVG, TEFF, MARGIN (NaN where
//               it does not apply), warnings, error
//               (None when none); a row per slice and gap model
//   "summary"   column name -> list: model, TOUTLET, TO_PEAK, Z_TO_PEAK,
//               TCI_PEAK, Z_TCI_PEAK (NaN without a peak); a row per gap model
//   "warnings"  (kind, line) pairs: kind "saturation" for the coolant reaching
//               TSAT, else the slice warning's kind
//   "error"     None, or (0, quantity, text, line) for an impossible input
//   "rod"       the rod quantities shown in `units`, TSAT None when not given
// Numbers are shown in `units`. `shape` is "flat", "cosine" or "table" with
// the points of `table`.
// How the power runs along the rod and whether the burnup follows it.
struct RodProfile {
  std::string shape;
  std::vector<std::pair<double, double>> table;
  bool burnup_follows_power;
};
// The rod of a base case, the rod quantities given (None keeps the default)
// and the profile's shape, its warnings in `warning_units`; ValueError for a
// shape that is none.
RodInput rod_input(const InputValues& base, const PhysicsChoice& physics, const RodValues& values,
                   const RodProfile& profile, UnitSystem warning_units = UnitSystem::us);
pybind11::dict solve_rod_frame(const InputValues& base, const PhysicsChoice& physics,
                               const RodValues& values, const RodProfile& profile, UnitSystem units,
                               unsigned jobs);

}  // namespace rodheat::python
