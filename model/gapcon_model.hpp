// The gap conductance of GAPCON-THERMAL-2 (Beyer et al., BNWL-1898, 1975), as
// FRAPCON-4 computes it (PNNL-19418 Vol. 1 Rev. 2, gap conductance): gas
// conduction across the gap and the temperature-jump distance, and grey-body
// radiation. Plain double arithmetic, stored as the other gap models store.
#pragma once

#include "model/hot_gap.hpp"
#include "model/working_store.hpp"

namespace rodheat {

// The conductance HGAPM4 at the surface temperature TSG across the store's
// hot gap (hot_gap), its contact pressure included: writes TGAP, XKMIX,
// HGAS, HSOLID, HGAPR and HGAPM4.
void gapcon_conductance(WorkingStore& w, const GapTerms& terms);

// The solid-contact conductance of a closed gap (W/m2K) of the fuel's and
// the cladding's conductivities k_f and k_c (W/m-K), the ratio p of the
// contact pressure to the cladding's Meyer hardness, and the pellet's and
// the cladding's roughnesses R_f and R_c (micro-inch).
double contact_conductance(double k_f, double k_c, double p, double R_f, double R_c);

// True when the store's gas temperature TGAP lies above the edge where the
// jump distance's accommodation coefficients are held.
bool accommodation_held(const WorkingStore& w);

}  // namespace rodheat
