// The library's solve with the fault check chosen: solve runs it
// optimistically (errors/floating_point.hpp), with the careful rerun that
// decides a fault. The careful check alone is for comparing the two.
#pragma once

#include "errors/floating_point.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat {

CaseResult solve_with_check(const CaseInput& input, FaultCheck check);

}  // namespace rodheat
