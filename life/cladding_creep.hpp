// The creep of cold-worked Zircaloy-4 cladding under the gas and coolant
// pressures and the fast flux, by the modified Limbäck–Andersson law as
// FRAPCON-4 uses it by default (frap/CladCreep.f90, ccreep; frap/Deformation.f90,
// crepr; fuel-life-equations §7; Limbäck and Andersson, ASTM STP 1295 (1996)
// 448): thermal and irradiation creep with a primary transient after each
// change of stress, split into hoop and axial strain by Prandtl–Reuss.
// Plain double arithmetic, SI units unless said; the law itself is written
// in MPa and hours.
#pragma once

namespace rodheat {

// The creep rates (1/h) of the law at one point.
struct CreepRates {
  double thermal;
  double irradiation;
  double total() const { return thermal + irradiation; }
};

// The irradiation hardening a_i of the thermal creep at a fast fluence
// (n/m2) (fuel-life-equations §7, crepr; Limbäck and Andersson):
//   a_i = 650 [1 - 0.56 (1 - exp(-1.4E-27 Phi^1.3))],  Phi in n/cm2.
double irradiation_hardening(double fluence);

// The thermal plus irradiation creep rates of cold-worked Zircaloy (1/h) at
// effective stress sigma (MPa), cladding temperature T (K), fast flux
// (n/m2 s) and fast fluence (n/m2) (fuel-life-equations §7, crepr; Limbäck
// and Andersson, ASTM STP 1295, modified; cold-work constants):
//   e_th  = 1.08E9 (E/T) sinh(a_i sigma / E)^2 exp(-201000 / (R T)),
//   E     = 1.148E5 - 59.9 T (MPa),
//   e_irr = 4.0985E-24 flux^0.85 sigma (-7.0237 + 0.0136 T'),  T' = T in [570, 625] K.
CreepRates limback_andersson_rates(double sigma, double T, double flux, double fluence);

// The saturated primary creep strain after a stress change whose secondary
// rate is e_s (1/h) (fuel-life-equations §7, crepr; Limbäck and Andersson):
//   e_sat = 0.0216 e_s^0.109 (2 - tanh(3.55E4 e_s))^-2.05.
double primary_saturation_strain(double secondary_rate);

// The thin shell's stresses (MPa) under the pressures (Pa) inside (the gas,
// or the contact pressure where the pellet presses on it) and outside (the
// coolant), with the cold radii (m); no radial stress (fuel-life-equations §7,
// crepr):
//   hoop = (r_i P_in - r_o P_out)/(r_o - r_i),
//   axial = (r_i^2 P_in - r_o^2 P_out)/(r_o^2 - r_i^2),
//   effective = sqrt(hoop^2 + axial^2 - hoop axial).
struct TubeStresses {
  double hoop;
  double axial;
  double effective;
};
TubeStresses thin_shell_stresses(double inner_radius, double outer_radius, double inside,
                                 double outside);

// The effective stress (MPa) of Lamé's thick closed tube at mid-wall, the
// stress of the creep rate (fuel-life-equations §7, crepr):
//   0.707 sqrt((s_z - s_h)^2 + (s_h - s_r)^2 + (s_r - s_z)^2).
double lame_effective_stress(double inner_radius, double outer_radius, double inside,
                             double outside);

// The creep state of the cladding kept between steps.
struct CladdingCreep {
  double hoop_strain = 0;         // permanent hoop creep strain, negative inwards
  double axial_strain = 0;        // permanent axial creep strain
  double fluence = 0;             // fast fluence, n/m2
  double stress_at_change = 0;    // signed effective stress at the last primary restart, MPa
  double stress_change = 0;       // the signed stress change of that restart, MPa
  double hours_since_change = 0;  // time since that restart, h
  double primary = 0;             // primary strain accumulated since the restart
};

// A step's conditions, held over the whole step.
struct CreepConditions {
  double inner_radius, outer_radius;  // m, cold
  double inside, outside;             // Pa: gas (or contact) and coolant pressure
  double temperature;                 // K, the cladding's mean
  double flux;                        // fast flux, n/m2 s
  double seconds;                     // the step's length
};

// Advances the creep over a step in sub-steps of 10 h (as many whole ones as
// fit, then the remainder), all at the step's conditions (fuel-life-equations
// §7; frap/CladCreep.f90, ccreep). Each sub-step's rates take the fluence at
// its start, and the fluence then grows by flux × its seconds.
void advance_creep(CladdingCreep& creep, const CreepConditions& conditions);

}  // namespace rodheat
