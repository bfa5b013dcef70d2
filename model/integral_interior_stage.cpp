#include "model/integral_interior_stage.hpp"

#include "model/conductivity_integral.hpp"
#include "model/interior_stage.hpp"
#include "model/properties.hpp"

namespace rodheat {

namespace {

// Each point from the surface: the integral of KFUEL times `factor` from TSURF
// to the point is q'/(4 PI) (1 - (r/R)^2), with q' = QLIN 3414 BTU/hr-ft (QLIN
// alone, without FDF, as in the interior stage) and the model's PI. Each
// temperature lies within 0.005 F of the exact root before it is stored.
void pellet_temperatures(WorkingStore& w, Single TSURF, double factor) {
  const double centre_integral = w.QLIN * 3414 / (4 * w.PI) / factor;
  const auto at_radius_fraction = [&](double fraction) {
    return temperature_for_integral(kFuelConductivityIntegral, TSURF,
                                    centre_integral * (1 - fraction * fraction));
  };
  w.TO = at_radius_fraction(0);
  w.T14 = at_radius_fraction(0.25);
  w.T12 = at_radius_fraction(0.5);
  w.T34 = at_radius_fraction(0.75);
}

}  // namespace

void integral_interior_stage(WorkingStore& w, Single TSURF) {
  pellet_temperatures(w, TSURF, 1);
}

void integral_interior_stage_with_factor(WorkingStore& w, Single TSURF) {
  // FAC at the surface conductivity, known before the solve. KFUEL falls with
  // temperature up to 3277 F and rises slowly beyond; for a surface up to
  // 1500 F and a centre below melting (5144 F) it is highest at the surface,
  // where FAC, falling as the conductivity rises, is lowest: the temperatures
  // err on the high side of a factor taken point by point.
  w.XKF = KFUEL(TSURF);
  conductivity_factor(w);
  pellet_temperatures(w, TSURF, w.FAC);
}

}  // namespace rodheat
