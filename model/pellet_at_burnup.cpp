#include "model/pellet_at_burnup.hpp"

#include <algorithm>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>

namespace rodheat {

namespace {

// Densification starts above 0.02 MWd/kgU and grows no further beyond 10.
constexpr double kDensificationStart = 0.02;
constexpr double kDensificationEnd = 10;

// The shape of the densification curve, exp(-3 x) + 2 exp(-35 x) (%).
double densification_shape(double x) {
  return std::exp(-3 * x) + 2 * std::exp(-35 * x);
}

// A2, the root of -3 + A3 + exp(-3 x) + 2 exp(-35 x) = 0 with A3 = 3 - D1,
// so that dL/L(0) = 0: bracketed by the first sign change on x = 0, 1, 2 ...
// as FRAPCON-4 looks for it, then found to the double's last bit.
double densification_offset(double largest) {
  const auto curve = [&](double x) { return densification_shape(x) - largest; };
  double low = 0;
  while (curve(low + 1) > 0) low += 1;
  std::uintmax_t evaluations = 200;
  const auto [a, b] = boost::math::tools::toms748_solve(
      curve, low, low + 1, boost::math::tools::eps_tolerance<double>(), evaluations);
  return (a + b) / 2;
}

}  // namespace

double largest_densification(double resintering, double rho) {
  return 100 * resintering / (3 * rho);
}

// Densification (MATPRO, after the NRC/ESSCOR form; FRAPCON-4
// matpro/UraniumDioxide.f90, fudens; fuel-at-burnup sheet, section 1):
//   dL/L(B) = -3 + A3 + exp(-3 (B + A2)) + 2 exp(-35 (B + A2))   (%),
// A3 = 3 - D1, 0 below 0.02 MWd/kgU, B held at 10 MWd/kgU above it; none
// where the root does not exist.
double densification_strain(double burnup, double largest) {
  // None where the curve has no root (D1 of 3 % and more), as FRAPCON gives none.
  if (!(largest > 0 && largest < kDensificationWithoutRoot) || !(burnup > kDensificationStart)) {
    return 0;
  }
  const double A2 = densification_offset(largest);
  const double B = std::min(burnup, kDensificationEnd);
  return (-largest + densification_shape(B + A2)) / 100;
}

// Solid swelling (FRAPCON-4 matpro/UraniumDioxide.f90, fswell; fuel-at-burnup
// sheet, section 2): rho 2.974E10 (B2 - B1) fissions per m3, B in MW s/kg,
// each adding 2.315E-23 m3 from 6 to 80 MWd/kgU and 3.211E-23 m3 beyond
// (1.867E-23 m3 from zero burnup with gadolinia); a third of it linear,
// capped at 0.05/3.
double solid_swelling_strain(double burnup, double rho, bool gadolinia) {
  constexpr double kFissionsPerMegawattSecond = 2.974E10;  // per kg of fuel, per m3 of it
  constexpr double kSecondsPerDay = 86400;
  constexpr double kOnset = 6;
  constexpr double kHighBurnup = 80;
  constexpr double kCap = 0.05 / 3;
  const double fissions_per_burnup = rho * kFissionsPerMegawattSecond * kSecondsPerDay;
  double volume = 0;
  if (gadolinia) {
    volume = fissions_per_burnup * std::max(burnup, 0.0) * 1.867E-23;
  } else {
    const double low = std::clamp(burnup, kOnset, kHighBurnup) - kOnset;
    const double high = std::max(burnup - kHighBurnup, 0.0);
    volume = fissions_per_burnup * (low * 2.315E-23 + high * 3.211E-23);
  }
  return std::min(volume / 3, kCap);
}

// Gaseous swelling (FRAPCON-4 matpro/UraniumDioxide.f90, fthexp; fuel-at-burnup
// sheet, section 2): from 40 MWd/kgU, times min(1, (B - 40)/10), a linear
// strain of 4.55E-5 T - 4.37E-2 from 960 to 1370 C and -4.04E-5 T + 7.40E-2
// from 1370 to 1832 C.
double gaseous_swelling_strain(double T_celsius, double burnup) {
  constexpr double kOnset = 40;
  if (!(burnup > kOnset) || T_celsius < 960 || T_celsius > 1832) return 0;
  const double strain =
      T_celsius <= 1370 ? 4.55E-5 * T_celsius - 4.37E-2 : -4.04E-5 * T_celsius + 7.40E-2;
  return std::min(1.0, (burnup - kOnset) / 10) * strain;
}

}  // namespace rodheat
