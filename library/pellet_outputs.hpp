// The outputs every physics set adds to the classic report: the melting point
// at the case's burnup and gadolinia, and per gap model the volume-average and
// effective pellet temperatures, the margin to melting and, with the integral
// interior, the radial profile.
#pragma once

#include "model/working_store.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat {

// TMELT of the case, F.
double melting_point(const CaseInput& input);

// The temperatures of a finished gap-model block, surface first (F).
struct InteriorPoints {
  double TS, T34, T12, T14, TO;
};

// The pellet temperatures of a gap model's block, with the conductivity
// factor `factor` of its interior (1, or FAC after the Weisman/McDonald
// model). The store holds the case after its stages.
PelletTemperatures pellet_temperatures(const WorkingStore& w, const CaseInput& input,
                                       const InteriorPoints& points, double factor);

}  // namespace rodheat
