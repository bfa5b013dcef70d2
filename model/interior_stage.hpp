// Interior stage: the pellet temperatures at the centre (TO) and at a quarter,
// a half and three quarters of the radius (T14, T12, T34) for a given pellet
// surface temperature, with the fuel conductivity taken at the mean fuel
// temperature between the centre and each point.
#pragma once

#include "model/single.hpp"
#include "model/warnings.hpp"
#include "model/working_store.hpp"

namespace rodheat {

// Standard form, run after the Dean and Ross/Stoute models. Writes QVOL, XKF,
// XKFN, DTF, TFAVG, ERR, TO, T14, T12, T34 and the counters NTO to NT34.
void interior_stage(WorkingStore& w, WarningSink& sink, Single TSURF);

// Conductivity-factor form, run after the Weisman/McDonald model: every pass
// lowers the fuel conductivity by FAC, which depends on the gap and on the XKMIX
// that model left. Writes what the standard form writes, with the counters
// NTO_FAC to NT34_FAC, and FAC.
void interior_stage_with_factor(WorkingStore& w, WarningSink& sink, Single TSURF);

// The conductivity factor FAC, at most 1, from the fuel conductivity XKF, the
// diametral gap GAP and the gas conductivity XKMIX.
void conductivity_factor(WorkingStore& w);

}  // namespace rodheat
