// A value as the warnings and errors quote it: six figures and the unit, in
// the units of the run ("SIGMA_HOOP 80000 psi", "475 MPa").
#pragma once

#include <string>
#include <string_view>

#include "rodheat/quantities.hpp"

namespace rodheat {

// A value of the model's units, shown in `units`, and its unit.
std::string quantity_text(QuantityKind kind, double model_value, UnitSystem units);

// The same after a name.
std::string value_text(std::string_view name, QuantityKind kind, double model_value,
                       UnitSystem units);

}  // namespace rodheat
