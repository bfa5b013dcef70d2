// A rod's life for the Python package: run without the interpreter lock,
// its steps and its rows (a row per step, slice and gap model) returned as
// columns of plain lists.
#pragma once

#include <pybind11/pybind11.h>

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "case_values.hpp"
#include "rod_frame.hpp"
#include "rodheat/life.hpp"

namespace rodheat::python {

// The history of a life in the model's units: the times (days), the inputs
// given over them (position in input_quantity, a value per time), the fast
// flux (a list, or a factor), the life quantities in kLifeQuantities order
// (None keeps the default) and the switches.
struct LifeHistory {
  std::vector<double> times;
  std::vector<std::pair<std::size_t, std::vector<double>>> inputs;
  std::vector<double> fast_flux;
  std::optional<double> flux_factor;
  std::vector<std::optional<double>> quantities;
  bool release = true;
  bool creep = true;
};

// The history as Python passes it: times, inputs, fast flux, flux factor,
// life quantities, release, creep.
using LifeHistoryTuple =
    std::tuple<std::vector<double>, std::vector<std::pair<std::size_t, std::vector<double>>>,
               std::vector<double>, std::optional<double>, std::vector<std::optional<double>>, bool,
               bool>;
LifeHistory life_history(const LifeHistoryTuple& given);

// A rod's life as Python passes it: the rod quantities, the shape's name
// and its table.
using LifeRodArguments = std::tuple<RodValues, std::string, std::vector<std::pair<double, double>>>;

// A rod's life: the rod quantities and the profile of the rod's power.
struct LifeRod {
  RodValues values;
  RodProfile profile;
};

// The life of a base case, its warnings in `units`.
LifeInput life_input(const InputValues& base, const PhysicsChoice& physics,
                     const LifeHistory& history, const std::optional<LifeRod>& rod,
                     UnitSystem units);

// Runs the life of a base case and returns a dict:
//   "steps"   column name -> list, a row per step: time_days, QLIN, BURNUP,
//             FGR, ROD_PRESSURE, XHE, XXE, XKR, PLENUM_TEMPERATURE,
//             ITERATIONS
//   "rows"    column name -> list, a row per step, slice and gap model:
//             time_days, slice, z, QLIN, BURNUP, FGR, CREEP_STRAIN,
//             FAST_FLUX, FLUENCE, model, and every output column (NaN where
//             it does not apply)
//   "gap_closure_days"  when gapcon's gap first closes, or None
//   "warnings" the life's warning lines
//   "error"   None, or (0, quantity, text, line)
// Numbers are shown in `units`.
pybind11::dict run_life_frame(const InputValues& base, const PhysicsChoice& physics,
                              const LifeHistory& history, const std::optional<LifeRod>& rod,
                              UnitSystem units, unsigned jobs);

}  // namespace rodheat::python
