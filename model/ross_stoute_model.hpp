// Ross/Stoute gap model: the pellet surface temperature TSR from a gas
// conductance across the gap, the temperature-jump distances and the surface
// roughness, plus a solid-contact conductance proportional to the contact pressure.
#pragma once

#include "model/warnings.hpp"
#include "model/working_store.hpp"

namespace rodheat {

// Reads the cladding stage's results and the case record; converts RPEL and
// RCLAD in the case record from micro-inches to feet; writes TSR, TGAP, XKMIX,
// CRS, GROUGH, GJUMP, HGAS, XKCM, XKFS, XKM, RMS, HSOLID, HGAPM2, TSNEW and ERR.
void ross_stoute_model(WorkingStore& w, WarningSink& sink);

// Its parts: the roughnesses from micro-inches to feet, once per case; and
// one pass's conductance HGAPM2 at the estimate TSR.
void ross_stoute_roughness(WorkingStore& w);
void ross_stoute_conductance(WorkingStore& w);

}  // namespace rodheat
