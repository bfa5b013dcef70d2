#include "model/conductivity_integral.hpp"

#include <algorithm>
#include <cmath>

namespace rodheat {

double temperature_for_integral(const ConductivityIntegral& k, double TSURF, double integral) {
  const double target = k.antiderivative(TSURF) + integral;
  if (std::isnan(target)) return target;  // no temperature: the caller's store finds the fault
  // Bracket the root, stepping away from the surface with a doubling step;
  // downwards the step never passes the lowest temperature, only halves the
  // distance to it, and stops where no double is left between the two.
  double below = TSURF;
  double above = TSURF;
  for (double step = 1; k.antiderivative(above) < target; step *= 2) {
    below = above;
    above = above + step;
  }
  for (double step = 1; k.antiderivative(below) > target; step *= 2) {
    const double lower = std::max(below - step, (below + k.lowest_temperature) / 2);
    if (lower == below) break;
    above = below;
    below = lower;
  }
  // Bisection, until the bracket is narrower than the tolerance or no double
  // lies between its ends.
  while (above - below > kIntegralTemperatureTolerance) {
    const double middle = (below + above) / 2;
    if (middle <= below || middle >= above) break;
    if (k.antiderivative(middle) < target) {
      below = middle;
    } else {
      above = middle;
    }
  }
  return (below + above) / 2;
}

double fuel_conductivity_antiderivative(double T) {
  // The constants are KFUEL's own single-precision ones, so that the
  // derivative of this is KFUEL before its rounding.
  const double absolute = T + 460;
  return 3978.1f * std::log(692.61f + T) +
         6.02366E-12f / 4 * (absolute * absolute) * (absolute * absolute);
}

}  // namespace rodheat
