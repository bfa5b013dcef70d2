#include "model/integral_interior_stage.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "errors/floating_point.hpp"
#include "model/case_properties.hpp"
#include "model/conductivity_integral.hpp"
#include "model/conductivity_march.hpp"
#include "model/interior_stage.hpp"
#include "model/modified_bessel.hpp"

namespace rodheat {

namespace {

// The case's source shape at a radius fraction.
double case_source_shape(const WorkingStore& w, double fraction) {
  return source_shape(w.fuel.KAPPA * (w.DPEL / 2.0), hole_fraction(w), fraction);
}

// q'/(4 PI) with q' = QLIN 3414 BTU/hr-ft (QLIN alone, without FDF, as in the
// interior stage) and the model's PI, over a conductivity factor.
double centre_integral(const WorkingStore& w, double factor) {
  return w.QLIN * 3414 / (4 * w.PI) / factor;
}

void classic_fuel_temperatures(const WorkingStore& w, double TSURF, double factor,
                               std::span<const double> fractions, std::span<double> temperatures) {
  // KFUEL has a closed antiderivative: each point is its own root, within
  // 0.005 F. FUEL_K_FACTOR scales the integral's conductivity.
  double integral = centre_integral(w, factor);
  if (w.factors.FUEL_K_FACTOR != 1.0f) integral = integral / w.factors.FUEL_K_FACTOR;
  for (std::size_t i = 0; i < fractions.size(); ++i) {
    temperatures[i] = temperature_for_integral(kFuelConductivityIntegral, TSURF,
                                               integral * case_source_shape(w, fractions[i]));
  }
}

void constant_fuel_temperatures(const WorkingStore& w, double TSURF, double factor,
                                std::span<const double> fractions, std::span<double> temperatures) {
  // A constant conductivity k: T(r) = TSURF + q'/(4 PI k) S(r/R).
  const double k = fuel_conductivity(w, static_cast<float>(TSURF));
  const double integral = centre_integral(w, factor);
  for (std::size_t i = 0; i < fractions.size(); ++i) {
    temperatures[i] = TSURF + integral * case_source_shape(w, fractions[i]) / k;
  }
}

void nfi_fuel_temperatures(const WorkingStore& w, double TSURF, double factor,
                           std::span<const double> fractions, std::span<double> temperatures) {
  ConductivityMarch<CaseNfiConductivity> march(CaseNfiConductivity(w, factor), TSURF);
  for (std::size_t i = 0; i < fractions.size(); ++i) {
    temperatures[i] = march.temperature_for(profile_integral(w, fractions[i]));
  }
}

// The four interior points, from the surface inwards. TO is the temperature
// of the centre or of the hole's surface; a point inside the hole takes the
// hole's surface temperature here, and has none in the result.
void pellet_temperatures(WorkingStore& w, Single TSURF, double factor) {
  const double hole = hole_fraction(w);
  std::array<double, 4> fractions = {0.75, 0.5, 0.25, hole};
  for (double& fraction : fractions) fraction = std::max(fraction, hole);
  std::array<double, 4> temperatures{};
  integral_pellet_temperatures(w, TSURF, factor, fractions, temperatures);
  w.TO = judged_by_value(temperatures[3]);
  w.T14 = judged_by_value(temperatures[2]);
  w.T12 = judged_by_value(temperatures[1]);
  w.T34 = judged_by_value(temperatures[0]);
  fault_checkpoint();
}

}  // namespace

double source_shape(double kappa_radius, double hole_fraction, double fraction) {
  // A solid pellet keeps its own arithmetic, with no log term of a hole.
  if (hole_fraction <= 0) return source_shape(kappa_radius, fraction);
  const double log_term = std::log(1 / fraction);
  if (kappa_radius <= 0) {
    const double hole_squared = hole_fraction * hole_fraction;
    return (1 - fraction * fraction - 2 * hole_squared * log_term) / (1 - hole_squared);
  }
  const double kappa_hole = kappa_radius * hole_fraction;
  const double hole_term = kappa_hole * bessel_i(1.0, kappa_hole);
  const double divisor = kappa_radius * bessel_i(1.0, kappa_radius) - hole_term;
  return 2 * (bessel_i(0.0, kappa_radius) - bessel_i(0.0, kappa_radius * fraction)) / divisor -
         2 * hole_term * log_term / divisor;
}

double profile_integral(const WorkingStore& w, double fraction) {
  return centre_integral(w, 1) * case_source_shape(w, fraction);
}

double hole_fraction(const WorkingStore& w) {
  return double(w.built.HOLE) / w.DPEL;
}

double source_shape(double kappa_radius, double fraction) {
  // Exactly 1 - x^2 for the uniform source, so that it keeps its classic arithmetic.
  if (kappa_radius <= 0) return 1 - fraction * fraction;
  return 2 * (bessel_i(0.0, kappa_radius) - bessel_i(0.0, kappa_radius * fraction)) /
         (kappa_radius * bessel_i(1.0, kappa_radius));
}

void integral_pellet_temperatures(const WorkingStore& w, double TSURF, double factor,
                                  std::span<const double> fractions,
                                  std::span<double> temperatures) {
  if (w.physics.fuel_conductivity == FuelConductivity::nfi) {
    nfi_fuel_temperatures(w, TSURF, factor, fractions, temperatures);
  } else if (w.physics.fuel_conductivity == FuelConductivity::constant) {
    constant_fuel_temperatures(w, TSURF, factor, fractions, temperatures);
  } else {
    classic_fuel_temperatures(w, TSURF, factor, fractions, temperatures);
  }
}

void integral_interior_stage(WorkingStore& w, Single TSURF) {
  pellet_temperatures(w, TSURF, 1);
}

void integral_interior_stage_with_factor(WorkingStore& w, Single TSURF) {
  // FAC at the surface conductivity, known before the solve. The classic
  // KFUEL falls with temperature up to 3277 F and rises slowly beyond; for a
  // surface up to 1500 F and a centre below melting (5144 F) it is highest at
  // the surface, where FAC, falling as the conductivity rises, is lowest: the
  // temperatures err on the high side of a factor taken point by point.
  w.XKF = fuel_conductivity(w, TSURF);
  conductivity_factor(w);
  pellet_temperatures(w, TSURF, w.FAC);
}

}  // namespace rodheat
