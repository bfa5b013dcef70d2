// Weisman/McDonald gap model, for an open gap: a fraction FCON of the gap
// conducts as if in contact, the rest across the open gap; gives the pellet
// surface temperature TSW.
#pragma once

#include "model/warnings.hpp"
#include "model/working_store.hpp"

namespace rodheat {

// Reads the cladding stage's results and the case record; writes FCMIN,
// FCBASE, FCEXP, FCON, TSW, TGAP, XKMIX, HGAPM3, TSNEW and ERR.
void weisman_mcdonald_model(WorkingStore& w, WarningSink& sink);

}  // namespace rodheat
