// Interior stage, integral method: the pellet temperatures TO, T14, T12 and T34
// for a given pellet surface temperature from the exact conductivity integral
// of the case's fuel conductivity, instead of the conductivity at a mean
// temperature. An opt-in alternative to the interior stage; plain double
// arithmetic, each temperature rounded once when it is stored.
//
// The heat source is uniform, or with KAPPA > 0 shaped as I0(KAPPA r) (thermal
// flux depression). Integrating (1/r) d/dr (r k dT/dr) = -q'''(r) gives, from
// the surface temperature TSURF at r = R,
//
//   integral from TSURF to T(r) of k dT = q'/(4 pi) S(r/R),
//
// with the shape S(x) = 1 - x^2 for the uniform source and, for the I0 source,
// S(x) = 2 [I0(KAPPA R) - I0(KAPPA R x)] / [KAPPA R I1(KAPPA R)], which tends to
// 1 - x^2 as KAPPA tends to 0. An annular pellet (HOLE > 0) carries no heat
// across its hole's surface r_h, which adds a log term (source_shape); its
// TO is the temperature of the hole's surface.
#pragma once

#include <span>

#include "model/single.hpp"
#include "model/working_store.hpp"
#include "rodheat/conductivity_integral.hpp"

namespace rodheat {

// After the Dean and Ross/Stoute models. Writes TO, T14, T12 and T34.
void integral_interior_stage(WorkingStore& w, Single TSURF);

// After the Weisman/McDonald model: the conductivity is the fuel conductivity
// times FAC, with FAC taken once, at the surface conductivity XKF. Writes XKF
// and FAC as well.
void integral_interior_stage_with_factor(WorkingStore& w, Single TSURF);

// The hole's radius as a fraction of the pellet's, HOLE / DPEL: 0 for a
// solid pellet.
double hole_fraction(const WorkingStore& w);

// The integral of the fuel conductivity from the pellet surface to the
// temperature at a radius fraction, q'/(4 pi) S(r/R), BTU/hr-ft.
double profile_integral(const WorkingStore& w, double fraction);

// The temperatures (F, unrounded) at radius fractions given from the surface
// inwards (falling), for the surface temperature TSURF and a conductivity
// factor (1, or FAC after the Weisman/McDonald model).
void integral_pellet_temperatures(const WorkingStore& w, double TSURF, double factor,
                                  std::span<const double> fractions,
                                  std::span<double> temperatures);

}  // namespace rodheat
