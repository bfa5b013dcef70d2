#include "life/cladding_creep.hpp"

#include <algorithm>
#include <cmath>

#include "model/unit_constants.hpp"

namespace rodheat {
namespace {

constexpr double kPascalPerMegapascal = 1E6;
constexpr double kSquareCentimetresPerSquareMetre = 1E4;
constexpr double kLawGasConstant = 8.3144621;    // J/mol K, as the law is coded
constexpr double kSubStepHours = 10;             // crephr
constexpr double kRestartStressChange = 5;       // MPa
constexpr double kPrimaryOnsetHours = 0.1;       // no primary strain before it
constexpr double kEffectiveRateFactor = 1.1547;  // 2/sqrt(3) on the law's rate, as coded

// The law's own elastic modulus (MPa) at T (K) (fuel-life-equations §7,
// crepr; Limbäck and Andersson): E = 1.148E5 - 59.9 T.
double law_elastic_modulus(double T) {
  return 1.148E5 - 59.9 * T;
}

double thermal_rate(double sigma, double T, double fluence) {
  const double E = law_elastic_modulus(T);
  const double a_i = irradiation_hardening(fluence);
  return 1.08E9 * (E / T) * std::pow(std::sinh(a_i * sigma / E), 2) *
         std::exp(-201000 / (kLawGasConstant * T));
}

double irradiation_rate(double sigma, double T, double flux) {
  const double T_clamped = std::clamp(T, 570.0, 625.0);
  return 4.0985E-24 * std::pow(flux, 0.85) * sigma * (-7.0237 + 0.0136 * T_clamped);
}

// The axial stress (Pa) of a closed tube, thin shell and Lamé's alike:
// (r_i^2 P_in - r_o^2 P_out)/(r_o^2 - r_i^2).
double closed_tube_axial_stress(double inner_radius, double outer_radius, double inside,
                                double outside) {
  const double inner_square = inner_radius * inner_radius;
  const double outer_square = outer_radius * outer_radius;
  return (inner_square * inside - outer_square * outside) / (outer_square - inner_square);
}

// Fortran's sign(1, x): +1 at zero.
double sign_of(double x) {
  return x < 0 ? -1 : 1;
}

// The primary strain t hours after a stress change whose secondary rate is
// e_s (fuel-life-equations §7, crepr; Limbäck and Andersson):
// e_sat (1 - exp(-52 sqrt(e_s t))), none before 0.1 h.
double primary_strain(double secondary_rate, double hours) {
  if (hours < kPrimaryOnsetHours) return 0;
  return primary_saturation_strain(secondary_rate) *
         (1 - std::exp(-52 * std::sqrt(secondary_rate * hours)));
}

// Restarts the primary transient when the signed effective stress has moved
// by more than 5 MPa since the last restart.
void restart_primary_on_change(CladdingCreep& creep, double signed_stress) {
  if (std::abs(signed_stress - creep.stress_at_change) <= kRestartStressChange) return;
  creep.stress_change = signed_stress - creep.stress_at_change;
  creep.stress_at_change = signed_stress;
  creep.hours_since_change = 0;
  creep.primary = 0;
}

// The primary strain of a sub-step at the sub-step's conditions, positive
// where it adds to the creep: signed by sign s_h × sign of the stress change.
double primary_increment(const CladdingCreep& creep, const CreepConditions& conditions,
                         double hoop_stress, double hours) {
  const double secondary_rate =
      limback_andersson_rates(std::abs(creep.stress_change), conditions.temperature,
                              conditions.flux, creep.fluence)
          .total();
  const double direction = sign_of(hoop_stress) * sign_of(creep.stress_change);
  return direction * (primary_strain(secondary_rate, creep.hours_since_change + hours) -
                      primary_strain(secondary_rate, creep.hours_since_change));
}

struct StrainIncrements {
  double hoop;
  double axial;
};

// Prandtl–Reuss with the thin shell's deviators (fuel-life-equations §7,
// crepr): de_h = 1.5 de (s_h - s_m)/s_e, de_z alike, s_m = (s_h + s_z)/3;
// none without load.
StrainIncrements prandtl_reuss_split(const TubeStresses& shell, double effective_increment) {
  if (shell.effective == 0) return {0, 0};
  const double mean = (shell.hoop + shell.axial) / 3;
  const double flow = 1.5 * effective_increment / shell.effective;
  return {flow * (shell.hoop - mean), flow * (shell.axial - mean)};
}

// One sub-step at the fluence of its start (fuel-life-equations §7, crepr):
// de = 1.1547 (e_th + e_irr) dt + 1.1547 de_p.
void advance_sub_step(CladdingCreep& creep, const CreepConditions& conditions,
                      const TubeStresses& shell, double sigma, double hours) {
  restart_primary_on_change(creep, sigma * sign_of(shell.hoop));
  const double primary = primary_increment(creep, conditions, shell.hoop, hours);
  const double secondary =
      limback_andersson_rates(sigma, conditions.temperature, conditions.flux, creep.fluence)
          .total();
  const StrainIncrements strain =
      prandtl_reuss_split(shell, kEffectiveRateFactor * (secondary * hours + primary));
  creep.hoop_strain += strain.hoop;
  creep.axial_strain += strain.axial;
  creep.primary += primary;
  creep.hours_since_change += hours;
  creep.fluence += conditions.flux * hours * kSecondsPerHour;
}

}  // namespace

double irradiation_hardening(double fluence) {
  const double fluence_per_cm2 = fluence / kSquareCentimetresPerSquareMetre;
  return 650 * (1 - 0.56 * (1 - std::exp(-1.4E-27 * std::pow(fluence_per_cm2, 1.3))));
}

CreepRates limback_andersson_rates(double sigma, double T, double flux, double fluence) {
  return {thermal_rate(sigma, T, fluence), irradiation_rate(sigma, T, flux)};
}

double primary_saturation_strain(double secondary_rate) {
  return 0.0216 * std::pow(secondary_rate, 0.109) *
         std::pow(2 - std::tanh(3.55E4 * secondary_rate), -2.05);
}

TubeStresses thin_shell_stresses(double inner_radius, double outer_radius, double inside,
                                 double outside) {
  const double hoop =
      (inner_radius * inside - outer_radius * outside) / (outer_radius - inner_radius);
  const double axial = closed_tube_axial_stress(inner_radius, outer_radius, inside, outside);
  const double effective = std::sqrt(hoop * hoop + axial * axial - hoop * axial);
  return {hoop / kPascalPerMegapascal, axial / kPascalPerMegapascal,
          effective / kPascalPerMegapascal};
}

double lame_effective_stress(double inner_radius, double outer_radius, double inside,
                             double outside) {
  const double axial = closed_tube_axial_stress(inner_radius, outer_radius, inside, outside);
  const double mid_wall = (inner_radius + outer_radius) / 2;
  const double spread =
      (inside - outside) * std::pow(inner_radius * outer_radius, 2) /
      ((outer_radius * outer_radius - inner_radius * inner_radius) * mid_wall * mid_wall);
  const double radial = axial - spread;
  const double hoop = axial + spread;
  return 0.707 *
         std::sqrt(std::pow(axial - hoop, 2) + std::pow(hoop - radial, 2) +
                   std::pow(radial - axial, 2)) /
         kPascalPerMegapascal;
}

void advance_creep(CladdingCreep& creep, const CreepConditions& conditions) {
  const TubeStresses shell = thin_shell_stresses(conditions.inner_radius, conditions.outer_radius,
                                                 conditions.inside, conditions.outside);
  const double sigma = lame_effective_stress(conditions.inner_radius, conditions.outer_radius,
                                             conditions.inside, conditions.outside);
  const double hours = conditions.seconds / kSecondsPerHour;
  const double whole_sub_steps = std::floor(hours / kSubStepHours);
  for (double i = 0; i < whole_sub_steps; ++i) {
    advance_sub_step(creep, conditions, shell, sigma, kSubStepHours);
  }
  const double remainder = hours - whole_sub_steps * kSubStepHours;
  if (remainder > 0) advance_sub_step(creep, conditions, shell, sigma, remainder);
}

}  // namespace rodheat
