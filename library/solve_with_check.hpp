// The library's solve with the fault check chosen: solve runs it
// optimistically (errors/floating_point.hpp), with the careful rerun that
// decides a fault. The careful check alone is for comparing the two.
#pragma once

#include <optional>

#include "errors/floating_point.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat {

CaseResult solve_with_check(const CaseInput& input, FaultCheck check);

// The first input that needs an option the case does not choose (HOLE > 0
// needs the integral interior ...), or that puts the melting point out of
// range: every solve refuses such a case, the unchecked one too, whose model
// would give no meaningful number.
std::optional<CaseError> unsolvable_options(const CaseInput& input);

}  // namespace rodheat
