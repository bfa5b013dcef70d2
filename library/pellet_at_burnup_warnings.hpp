// The checked solve's warnings about the pellet at burnup and the cladding
// under pressure: their inputs given where nothing takes them, a hoop stress
// beyond the yield stress of the elastic cladding, and a centre above the
// onset of fission gas release while the gap holds the fill gas alone.
#pragma once

#include "rodheat/rodheat.hpp"

namespace rodheat {

void warn_about_pellet_at_burnup(const CaseInput& input, CaseResult& result);

}  // namespace rodheat
