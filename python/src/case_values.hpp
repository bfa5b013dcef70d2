// The values that cross between Python and the library: a case from its
// values (the nineteen of the record, then the opt-in inputs), results shown in the caller's units,
// and the texts of a case's warnings and error.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat::python {

using InputValues = std::array<double, kEveryInputCount>;

// The physics options of a case as Python passes them.
using PhysicsChoice =
    std::tuple<InteriorMethod, RadiationForm, FuelConductivity, CladdingConductivity,
               GasConductivity, GapConductance, GapState, GapModelSet>;
PhysicsOptions physics_of(const PhysicsChoice& choice);

// The case of its values in the model's units, in input_quantity order, with
// the radii of its radial profile and the units its warnings speak.
CaseInput case_input(const InputValues& values, const PhysicsChoice& physics,
                     std::size_t profile_points, UnitSystem warning_units = UnitSystem::us);

// An input given in `units` in the model's units.
double model_input(std::size_t index, double value, UnitSystem units);

// An input of the model shown in `units`, as the case is written: the
// shortest decimal that reads back to the single-precision value (0.36, not
// 0.36000001430511475), so that the inputs of a table compare equal to the
// values typed. ISS is its integer value.
double shown_input(std::size_t index, double model_value, UnitSystem units);

// The error of a case as one line (error_line), "" when the case has none.
std::string error_text(const CaseResult& result);

}  // namespace rodheat::python
