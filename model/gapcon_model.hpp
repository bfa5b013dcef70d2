// The gap conductance of GAPCON-THERMAL-2 (Beyer et al., BNWL-1898, 1975), as
// FRAPCON-4 computes it (PNNL-19418 Vol. 1 Rev. 2, gap conductance): gas
// conduction across the gap and the temperature-jump distance, and grey-body
// radiation. Plain double arithmetic, stored as the other gap models store.
#pragma once

#include "model/hot_gap.hpp"
#include "model/working_store.hpp"

namespace rodheat {

// The conductance HGAPM4 at the surface temperature TSG across the store's
// hot gap (hot_gap): writes TGAP, XKMIX, HGAS, HGAPR and HGAPM4.
void gapcon_conductance(WorkingStore& w, const GapTerms& terms);

}  // namespace rodheat
