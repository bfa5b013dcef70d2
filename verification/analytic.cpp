#include "verification/analytic.hpp"

#include <cmath>
#include <numbers>

namespace rodheat::verification {

double half_ulp(double x) {
  const float stored = static_cast<float>(std::fabs(x));
  return (std::nextafter(stored, 2 * stored + 1) - stored) / 2.0;
}

double film_rise(double heat_rate, double rod_diameter, double film_coefficient) {
  return heat_rate / (kModelPi * rod_diameter * film_coefficient);
}

double linear_conductivity_wall_rise(double heat_rate, double ratio, double a, double b,
                                     double outer) {
  // (b/2) dT^2 + (a + b outer) dT - c = 0 with c = q' ln(ratio) / (2 PI).
  const double c = heat_rate * std::log(ratio) / (2 * kModelPi);
  const double k_outer = a + b * outer;
  return 2 * c / (k_outer + std::sqrt(k_outer * k_outer + 2 * b * c));
}

double fuel_conductivity(double T) {
  const double absolute = T + 460;
  return 3978.1f / (692.61f + T) + 6.02366E-12f * absolute * absolute * absolute;
}

namespace {

double fuel_integral_by_simpson(double from, double to) {
  constexpr int kIntervals = 2000;
  const double h = (to - from) / kIntervals;
  double sum = fuel_conductivity(from) + fuel_conductivity(to);
  for (int i = 1; i < kIntervals; ++i) {
    sum += (i % 2 == 1 ? 4 : 2) * fuel_conductivity(from + i * h);
  }
  return sum * h / 3;
}

}  // namespace

double fuel_temperature_by_quadrature(double TSURF, double integral) {
  double below = TSURF;
  double above = TSURF + integral / 1.3;
  while (above - below > 1E-07) {
    const double middle = (below + above) / 2;
    if (fuel_integral_by_simpson(TSURF, middle) < integral) {
      below = middle;
    } else {
      above = middle;
    }
  }
  return (below + above) / 2;
}

double grey_body_conductance(double sigma, double inner_emissivity, double outer_emissivity,
                             double radius_ratio, double inner_temperature,
                             double outer_temperature) {
  const double exchange = 1 / inner_emissivity + radius_ratio * (1 / outer_emissivity - 1);
  return sigma * (inner_temperature * inner_temperature + outer_temperature * outer_temperature) *
         (inner_temperature + outer_temperature) / exchange;
}

double chopped_cosine_extrapolated_length(double peaking, double length) {
  double low = 0;
  double high = std::numbers::pi / 2;
  while (high - low > 1E-15) {
    const double u = (low + high) / 2;
    (u / std::sin(u) < peaking ? low : high) = u;
  }
  return std::numbers::pi * length / (low + high);
}

}  // namespace rodheat::verification
