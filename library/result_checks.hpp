// What a solved case of a heated rod obeys: heat flows outwards, so the
// cladding's inner surface is at least as hot as its outer one, the pellet's
// surface at least as hot as the cladding and the centre at least as hot as
// the surface, and every conductance is positive. A classic correlation taken
// outside its range can break it (Ross/Stoute's roughness coefficient
// CRS = 2.75 - 0.00017 PCON turns HGAS negative at a high PCON;
// Weisman/McDonald's conductivity factor FAC below 0 puts the centre below
// the surface); the checked solve then warns, naming the quantity.
#pragma once

#include "rodheat/rodheat.hpp"

namespace rodheat {

// Adds a warning for each result of a finished block that breaks those
// relations, its values in `units`.
void warn_results_beyond_correlations(CaseResult& result, UnitSystem units);

}  // namespace rodheat
