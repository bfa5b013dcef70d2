#include "model/gapcon_model.hpp"

#include <algorithm>
#include <cmath>

#include "errors/floating_point.hpp"
#include "model/case_properties.hpp"
#include "model/cladding_mechanics.hpp"
#include "model/dean_model.hpp"
#include "model/unit_constants.hpp"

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
// The gas temperature above which the accommodation coefficients are held (K).
// The published lines carry no range of their own and leave physical meaning
// below 1848 K, where helium's reaches 0 and the jump distance has a pole;
// 1500 K lies above the gap gas of a light-water rod at power, and there
// a_He = 0.08 and a_Xe = 0.374 (README, the gapcon model).
constexpr double kAccommodationEdge = 1500;
// Where the closed gap's gas path begins (in): t = exp(-0.00125 P_c)(R_f + R_c) + d - 5.5E-5 in.
constexpr double kContactPathOffset = 5.5E-5;

// Temperature-jump distance of the gas (FRAPCON-4, GAPCON-THERMAL-2), in cm:
//   d = 2.23 (k sqrt(T_g) / P) / sum_i (a_i x_i / sqrt(M_i)),
// k in BTU/s-ft-F, T_g in K, P in psia; the accommodation coefficients
// a_He = 0.425 - 2.3E-4 T_g and a_Xe = 0.749 - 2.5E-4 T_g, linear in the
// molar mass between helium (4) and xenon (131): a(M) = a_He + (a_Xe - a_He)(M - 4)/127,
// each taken at min(T_g, 1500 K). Returned in inches.
double jump_distance(const WorkingStore& w) {
  const double T = kelvin_of_fahrenheit(w.TGAP);
  const double T_a = std::min(T, kAccommodationEdge);
  const double a_he = 0.425 - 2.3E-4 * T_a;
  const double a_xe = 0.749 - 2.5E-4 * T_a;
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
// a closed gap, the roughnesses pressed together by the contact pressure P
// (kg/cm2) and the jump distance less 5.5E-5 in, never below the floor g_min
// (FRAPCON-4 frap/Temperature.f90, gaprs; fuel-at-burnup sheet, section 6):
//   t = exp(-0.00125 P)(R_f + R_c) + d - 5.5E-5 in.
double gas_path(const WorkingStore& w, const GapTerms& terms, double jump) {
  if (!w.hot_gap.closed) return w.hot_gap.gap + jump;
  const double pressed = std::exp(-0.00125 * w.hot_gap.contact_pressure * kKilogramPerCm2PerPsi);
  return std::max(pressed * terms.roughness + jump - kContactPathOffset, terms.floor);
}

// The solid term of the store's closed gap (W/m2K), from the fuel's
// conductivity at TS and the cladding's and its Meyer hardness at TCI.
double solid_conductance(const WorkingStore& w, const GapTerms& terms, double TS) {
  if (!w.hot_gap.closed || !(w.hot_gap.contact_pressure > 0)) return 0;
  const double k_f = fuel_conductivity(w, TS) / kBtuPerWatt;
  const double k_c = cladding_conductivity(w, w.TCI) / kBtuPerWatt;
  const double hardness = zircaloy_meyer_hardness(kelvin_of_fahrenheit(w.TCI));
  return contact_conductance(k_f, k_c, w.hot_gap.contact_pressure * kPascalPerPsi / hardness,
                             terms.pellet_roughness, terms.cladding_roughness);
}

}  // namespace

void gapcon_conductance(WorkingStore& w, const GapTerms& terms) {
  // The gas at the mean of the pellet's and the cladding's surfaces.
  w.TGAP = (w.TSG + w.TCI) / 2;
  w.XKMIX = gas_conductivity(w, w.TGAP);
  const double jump = jump_distance(w);
  w.HGAS = judged_by_value(w.XKMIX / (gas_path(w, terms, jump) / kInchesPerFoot));
  w.HSOLID = judged_by_value(solid_conductance(w, terms, w.TSG) / kWattPerBtuConductance);
  w.HGAPR = judged_by_value(radiation(w));
  w.HGAPM4 = gap_conductance(w, w.HGAS + w.HSOLID + w.HGAPR);
}

// The solid term (FRAPCON-4 frap/Temperature.f90, gaprs; BNWL-1984;
// fuel-at-burnup sheet, section 6):
//   h_solid = 0.4167 k_m p / (R E_r) x 2.9           p > 0.0087,
//             0.4167 k_m p / (R E_r) x 333.3 p       0.003 < p <= 0.0087,
//             0.00125 k_m / (R E_r)                  9E-6 <= p <= 0.003,
//             0.4167 k_m sqrt(p) / (R E_r)           p < 9E-6,
// k_m = 2 k_f k_c / (k_f + k_c), R = sqrt(R_f^2 + R_c^2) (m),
// E_r = exp(5.738 - 0.528 ln(R_f)), R_f in micro-inches.
double contact_conductance(double k_f, double k_c, double p, double R_f, double R_c) {
  // A pellet without roughness has E_r without bound, and no solid term.
  if (!(R_f > 0)) return 0;
  const double k_m = 2 * k_f * k_c / (k_f + k_c);
  const double scale =
      std::hypot(R_f, R_c) * kMetrePerMicroInch * std::exp(5.738 - 0.528 * std::log(R_f));
  if (p > 0.0087) return 0.4167 * k_m * p / scale * 2.9;
  if (p > 0.003) return 0.4167 * k_m * p / scale * 333.3 * p;
  if (p >= 9E-6) return 0.00125 * k_m / scale;
  return 0.4167 * k_m * std::sqrt(p) / scale;
}

bool accommodation_held(const WorkingStore& w) {
  return std::isgreater(kelvin_of_fahrenheit(w.TGAP), kAccommodationEdge);
}

}  // namespace rodheat
