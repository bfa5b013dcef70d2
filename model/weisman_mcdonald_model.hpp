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

// Its parts: the contact fraction FCON of the gap GAP; and one pass's
// conductance HGAPM3 at the estimate TSW.
void weisman_mcdonald_contact(WorkingStore& w);
void weisman_mcdonald_conductance(WorkingStore& w);

}  // namespace rodheat
