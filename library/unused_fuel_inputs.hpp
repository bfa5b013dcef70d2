// The fuel inputs a case gives that its fuel conductivity ignores: the classic
// conductivity is that of fresh fuel, so BURNUP, GADOLINIA and DENSITY change
// no temperature under it (BURNUP and GADOLINIA still move TMELT and MARGIN),
// unless the gap is entered as fabricated, whose pellet they size.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "rodheat/rodheat.hpp"

namespace rodheat {

// "BURNUP 40 GWd/tU": an input's name, value (six figures) and unit, the
// value given in the model's units and shown in `units`.
std::string input_text(std::size_t index, double model_value, UnitSystem units);

// A warning, by name, for each of those inputs that the case gives away from
// its default, or that a study spreads (`spread`: positions of
// input_quantity), while its fuel conductivity ignores it.
std::vector<CaseWarning> unused_fuel_inputs(const CaseInput& input,
                                            const std::vector<std::size_t>& spread = {});

}  // namespace rodheat
