// Interior stage, integral method: the pellet temperatures TO, T14, T12 and T34
// for a given pellet surface temperature from the exact conductivity integral
// of KFUEL (model/conductivity_integral.hpp), instead of the conductivity at a
// mean temperature. An opt-in alternative to the interior stage; plain double
// arithmetic, each temperature rounded once when it is stored.
#pragma once

#include "model/single.hpp"
#include "model/working_store.hpp"

namespace rodheat {

// After the Dean and Ross/Stoute models. Writes TO, T14, T12 and T34.
void integral_interior_stage(WorkingStore& w, Single TSURF);

// After the Weisman/McDonald model: the conductivity is KFUEL times FAC, with
// FAC taken once, at the surface conductivity XKF = KFUEL(TSURF). Writes XKF
// and FAC as well.
void integral_interior_stage_with_factor(WorkingStore& w, Single TSURF);

}  // namespace rodheat
