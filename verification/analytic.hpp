// Analytic solutions and high-accuracy references for the verification of the
// thermal model, written apart from the model's own code. Temperatures in F,
// lengths in ft, heat rates per unit length in BTU/hr-ft, as in the model; the
// unit conventions of the model (3414 BTU/hr per kW, PI = 3.14159 as stored in
// single precision, absolute temperature T + 460) are definitions here, not
// approximations under test.
#pragma once

namespace rodheat::verification {

// The model's PI, the single-precision value of 3.14159.
inline constexpr double kModelPi = 3.14159f;

// Half the spacing of single-precision values at |x|: the largest rounding
// error of storing x as a named quantity.
double half_ulp(double x);

// Rise across the coolant film, q' / (PI D h).
double film_rise(double heat_rate, double rod_diameter, double film_coefficient);

// Rise across a cylindrical wall of outer to inner diameter ratio `ratio`
// whose conductivity is linear, a + b T, with the outer surface at `outer`.
// For a linear conductivity the log law with k at the wall's mean temperature
// is exact: dT = q' ln(ratio) / (2 PI (a + b (outer + dT/2))), a quadratic in dT.
double linear_conductivity_wall_rise(double heat_rate, double ratio, double a, double b,
                                     double outer);

// The fuel conductivity 3978.1/(692.61 + T) + 6.02366E-12 (T + 460)^3 in
// double precision, with the correlation's single-precision constants.
double fuel_conductivity(double T);

// The temperature T at which the integral of the fuel conductivity from TSURF
// to T equals `integral` (0 or more), by composite Simpson quadrature with
// 2000 intervals and bisection to 1E-07 F. KFUEL is at least 1.3165 (its
// minimum, at 3277 F), so the root lies below TSURF + integral / 1.3.
// Accurate to about 1E-06 F.
double fuel_temperature_by_quadrature(double TSURF, double integral);
inline constexpr double kQuadratureAccuracy = 1E-06;

// Grey-body radiation conductance between long concentric cylinders per unit
// area of the inner one, linearised: sigma (T1^2 + T2^2)(T1 + T2) /
// (1/e1 + (R1/R2)(1/e2 - 1)), temperatures absolute (R).
double grey_body_conductance(double sigma, double inner_emissivity, double outer_emissivity,
                             double radius_ratio, double inner_temperature,
                             double outer_temperature);

// The extrapolated length Le >= L of a chopped cosine cos(pi (z - L/2)/Le)
// over 0 <= z <= L whose peak is `peaking` times its average: with u =
// pi L/(2 Le) the average is sin(u)/u of the peak, so u/sin(u) = peaking,
// found by bisection on (0, pi/2] to 1E-15.
double chopped_cosine_extrapolated_length(double peaking, double length);

}  // namespace rodheat::verification
