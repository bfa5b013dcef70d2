#include "model/gapcon_model.hpp"

#include <algorithm>
#include <cmath>

#include "errors/floating_point.hpp"
#include "model/case_properties.hpp"
#include "model/dean_model.hpp"

namespace rodheat {

namespace {

constexpr double kSecondsPerHour = 3600;
constexpr double kCentimetresPerInch = 2.54;
constexpr double kInchesPerFoot = 12;
constexpr double kRankineOfFahrenheit = 459.67;
// Stefan-Boltzmann constant, 5.670374419E-8 W/m2K4 (CODATA 2018), in BTU/hr-ft2-R4.
constexpr double kStefanBoltzmann = 1.7122954E-9;
// Molar masses of the gases in the accommodation coefficients, g/mol.
constexpr double kHelium = 4.0026;
constexpr double kXenon = 131.3;
// Where the closed gap's gas path begins (in): t = exp(-0.00125 P_c)(R_f + R_c) + d - 5.5E-5 in.
constexpr double kContactPathOffset = 5.5E-5;

// Temperature-jump distance of the gas (FRAPCON-4, GAPCON-THERMAL-2), in cm:
//   d = 2.23 (k sqrt(T_g) / P) / sum_i (a_i x_i / sqrt(M_i)),
// k in BTU/s-ft-F, T_g in K, P in psia; the accommodation coefficients
// a_He = 0.425 - 2.3E-4 T_g and a_Xe = 0.749 - 2.5E-4 T_g, linear in the
// molar mass between helium (4) and xenon (131): a(M) = a_He + (a_Xe - a_He)(M - 4)/127.
// Returned in inches.
double jump_distance(const WorkingStore& w) {
  const double T = kelvin_of_fahrenheit(w.TGAP);
  const double a_he = 0.425 - 2.3E-4 * T;
  const double a_xe = 0.749 - 2.5E-4 * T;
  const auto weighted = [&](double x, double M) {
    return x * (a_he + (a_xe - a_he) * (M - 4) / 127) / std::sqrt(M);
  };
  const double sum = weighted(w.XHE, kHelium) + weighted(w.XXE, kXenon);
  const double k = w.XKMIX / kSecondsPerHour;
  return judged_by_value(2.23 * (k * std::sqrt(T) / w.built.GAS_PRESSURE) / sum) /
         kCentimetresPerInch;
}

// Grey-body radiation between the pellet at TS and the cladding at TCI (FRAPCON-4):
//   h_r = SIGMA F_e (T_f^2 + T_c^2)(T_f + T_c),  F_e = 1/(1/EMFUEL + (r_f/r_c)(1/EMCLAD - 1)).
double radiation(const WorkingStore& w) {
  const double fuel = w.TSG + kRankineOfFahrenheit;
  const double cladding = w.TCI + kRankineOfFahrenheit;
  return kStefanBoltzmann * (fuel * fuel + cladding * cladding) * (fuel + cladding) /
         grey_body_divisor(w);
}

// The gas path across the gap (in): an open gap and the jump distance, g + d;
// a closed gap, with no contact pressure, the roughnesses and the jump
// distance less 5.5E-5 in, never below the floor g_min (FRAPCON-4).
double gas_path(const WorkingStore& w, const GapTerms& terms, double jump) {
  if (!w.hot_gap.closed) return w.hot_gap.gap + jump;
  return std::max(terms.roughness + jump - kContactPathOffset, terms.floor);
}

}  // namespace

void gapcon_conductance(WorkingStore& w, const GapTerms& terms) {
  // The gas at the mean of the pellet's and the cladding's surfaces.
  w.TGAP = (w.TSG + w.TCI) / 2;
  w.XKMIX = gas_conductivity(w, w.TGAP);
  const double jump = jump_distance(w);
  w.HGAS = judged_by_value(w.XKMIX / (gas_path(w, terms, jump) / kInchesPerFoot));
  w.HGAPR = judged_by_value(radiation(w));
  w.HGAPM4 = gap_conductance(w, w.HGAS + w.HGAPR);
}

}  // namespace rodheat
