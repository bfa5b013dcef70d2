// Dean gap model: the pellet surface temperature TSD from a gap conductance of
// gas conduction and radiation, plus solid contact when the gap is closed.
#pragma once

#include "model/warnings.hpp"
#include "model/working_store.hpp"
#include "rodheat/physics_options.hpp"

namespace rodheat {

// Reads the cladding stage's results and the case record; writes TSD, TGAP,
// XKMIX, SIGMA, EMFAC, HGAPR, HGAPM1, TSNEW and ERR (and through KGAS may
// floor XHE and XXE). The radiation conductance HGAPR takes the given form,
// the classic one unless the case chose another.
void dean_model(WorkingStore& w, WarningSink& sink, RadiationForm radiation);

// One pass's conductance HGAPM1 at the estimate TSD, with the radiation form
// given; writes TGAP, XKMIX, SIGMA, EMFAC, HGAPR and HGAPM1.
void dean_conductance(WorkingStore& w, RadiationForm radiation);
void dean_model(WorkingStore& w, WarningSink& sink);

// The divisor of grey-body exchange between the pellet (radius DPEL/2) and
// the cladding (inner radius DROD/2 - CLTHK), long concentric cylinders:
// 1/EMFUEL + (R_f/R_c)(1/EMCLAD - 1).
double grey_body_divisor(const WorkingStore& w);

}  // namespace rodheat
