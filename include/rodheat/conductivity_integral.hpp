// Steady radial conduction in a pellet with uniform heat generation and a
// temperature-dependent conductivity k(T), solved exactly through the
// conductivity integral.
//
// Integrating (1/r) d/dr (r k dT/dr) = -q''' once from the centre gives
// k dT/dr = -q''' r / 2, and with q''' = q' / (pi R^2)
//
//   integral from T(r) to TO of k dT = q' / (4 pi) (r/R)^2,
//
// so that, from the pellet surface temperature TSURF at r = R,
//
//   integral from TSURF to T(r) of k dT = q' / (4 pi) (1 - (r/R)^2).
//
// With an antiderivative K of k, T(r) is the root of
// K(T) = K(TSURF) + q' / (4 pi) (1 - (r/R)^2). K rises wherever k is positive,
// so a bracket found by stepping away from TSURF and a bisection of it give
// the root to any tolerance. Plain double arithmetic throughout.
#pragma once

namespace rodheat {

// An antiderivative of a conductivity, and the temperature above which the
// conductivity is defined and positive: the antiderivative falls without bound
// towards it (the lowest double for a conductivity defined everywhere).
struct ConductivityIntegral {
  double (*antiderivative)(double T);
  double lowest_temperature;
};

// The root search stops once its bracket is this narrow (F); the midpoint it
// returns lies within half of it, 0.005 F, of the exact temperature.
inline constexpr double kIntegralTemperatureTolerance = 0.01;

// The temperature T whose conductivity integral from TSURF to T equals
// `integral` (a negative integral lies below TSURF). A target out of reach of
// the doubles above the lowest temperature gives the lowest double above it.
double temperature_for_integral(const ConductivityIntegral& k, double TSURF, double integral);

// The share of q'/(4 pi) that the integral from the surface to the radius
// fraction x carries: 1 - x^2 for a uniform source (kappa_radius 0), and
// 2 [I0(kR) - I0(kR x)] / [kR I1(kR)] for the source I0(KAPPA r), kR =
// KAPPA R.
double source_shape(double kappa_radius, double fraction);

// The same share in an annular pellet whose hole has the radius fraction
// eta = r_h/R, for x from eta to 1, with no heat across the hole's surface.
// Uniform source, with q''' = q'/(pi (R^2 - r_h^2)):
//   integral = q'''/4 (R^2 - r^2) - q''' r_h^2/2 ln(R/r), so
//   S(x) = [1 - x^2 - 2 eta^2 ln(1/x)] / (1 - eta^2).
// Source I0(KAPPA r), with A = q' KAPPA / (2 pi [R I1(KAPPA R) - r_h I1(KAPPA r_h)]):
//   integral = A/KAPPA^2 [I0(KAPPA R) - I0(KAPPA r)] - A r_h I1(KAPPA r_h)/KAPPA ln(R/r).
// A hole fraction of 0 gives the solid pellet's shape exactly.
double source_shape(double kappa_radius, double hole_fraction, double fraction);

// The conductivity integral of the classic fuel conductivity KFUEL (T in F,
// BTU/hr-ft), positive above -692.61 F.
ConductivityIntegral fuel_conductivity_integral();

}  // namespace rodheat
