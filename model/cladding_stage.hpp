// Cladding stage: the heat rate leaving the rod, the cladding outer and inner
// surface temperatures and the first estimate of the pellet surface temperature.
#pragma once

#include "model/warnings.hpp"
#include "model/working_store.hpp"

namespace rodheat {

// Reads the case record; writes QPRIME, PI, TCO, XKC, TCI, TCAVG, XKCN, ERR and TS0.
void cladding_stage(WorkingStore& w, WarningSink& sink);

}  // namespace rodheat
