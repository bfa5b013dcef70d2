#include "model/modern_properties.hpp"

#include <algorithm>
#include <cmath>

namespace rodheat {

// Modified NFI model (Ohira and Itagaki, 1997, as modified in 2002; as in
// PNNL-19418 and PNNL-35702): phonon conduction with burnup and gadolinia as
// added resistances and the irradiation damage weighted by h, which anneals
// it out at high temperature; electronic conduction; and
// 1.079 D/(1 + 0.5 (1 - D)) for porosity. Stated 1-sigma 8.8 %.
NfiConductivity::NfiConductivity(double burnup, double gadolinia_fraction, double density)
    : resistance_(0.00187 * burnup + 1.1599 * gadolinia_fraction),
      damage_((1 - 0.9 * std::exp(-0.04 * burnup)) * 0.038 * std::pow(burnup, 0.28)),
      porosity_(1.079 * density / (1 + 0.5 * (1 - density))) {}

double NfiConductivity::operator()(double T) const {
  const double h = 1 / (1 + 396 * std::exp(-6380 / T));
  const double phonon = 1 / (0.0452 + 2.46E-4 * T + resistance_ + damage_ * h);
  const double electronic = 3.5E9 / (T * T) * std::exp(-16361 / T);
  return (phonon + electronic) * porosity_;
}

double nfi_fuel_conductivity(double T, double burnup, double gadolinia_fraction, double density) {
  return NfiConductivity(burnup, gadolinia_fraction, density)(T);
}

double matpro_zircaloy_conductivity(double T) {
  // MATPRO Zircaloy-4 cubic in the absolute temperature (as in PNNL-35702).
  return 7.511 + T * (2.088E-2 + T * (-1.45E-5 + T * 7.668E-9));
}

double helium_conductivity(double T) {
  // Helium, power law in the absolute temperature (as in PNNL-35702).
  return 2.531E-3 * std::pow(T, 0.7146);
}

double xenon_conductivity(double T) {
  // Xenon, power law in the absolute temperature (as in PNNL-35702).
  return 9.825E-5 * std::pow(T, 0.7334);
}

double brokaw_coefficient(double k_i, double k_j, double M_i, double M_j) {
  // Brokaw's mixture rule (NASA TR R-81, 1961): phi_ij from the ratio of the
  // pure conductivities and molar masses, corrected for the mass difference.
  const double bracket = 1 + std::sqrt(k_i / k_j) * std::pow(M_i / M_j, 0.25);
  const double phi = bracket * bracket / std::sqrt(8 * (1 + M_i / M_j));
  const double mass_sum = M_i + M_j;
  return phi * (1 + 2.41 * (M_i - M_j) * (M_i - 0.142 * M_j) / (mass_sum * mass_sum));
}

HeliumXenon helium_xenon(double T) {
  const double k_he = helium_conductivity(T);
  const double k_xe = xenon_conductivity(T);
  return {k_he, k_xe, brokaw_coefficient(k_he, k_xe, kHeliumMolarMass, kXenonMolarMass),
          brokaw_coefficient(k_xe, k_he, kXenonMolarMass, kHeliumMolarMass)};
}

double brokaw_mixture_conductivity(const HeliumXenon& g, double XHE, double XXE) {
  return g.k_he * XHE / (XHE + g.psi_hx * XXE) + g.k_xe * XXE / (XXE + g.psi_xh * XHE);
}

double brokaw_mixture_conductivity(double T, double XHE, double XXE) {
  return brokaw_mixture_conductivity(helium_xenon(T), XHE, XXE);
}

double melting_temperature(double burnup, double gadolinia_percent) {
  // FRAPCON-4 material properties (PNNL-19418): 3113.15 K for fresh UO2,
  // 5.0 K lower per 10 GWd/tU and 4.8 K lower per wt % Gd2O3.
  return 3113.15 - 5.0 * burnup / 10 - 4.8 * gadolinia_percent;
}

double fuel_thermal_strain(double T) {
  // MATPRO FTHEXP for UO2 (NUREG/CR-6150 Rev. 2, Vol. IV; as in FRAPCON-4,
  // PNNL-19418 Vol. 1 Rev. 2): K1 T - K2 + K3 exp(-E_D / (k_B T)).
  constexpr double kBoltzmann = 1.3806505E-23;  // J/K
  return 9.8E-6 * T - 2.61E-3 + 0.316 * std::exp(-1.32E-19 / (kBoltzmann * T));
}

double zircaloy_thermal_strain(double T) {
  // MATPRO CTHEXP, Zircaloy diametral strain below 1073.15 K (NUREG/CR-6150
  // Rev. 2, Vol. IV; as in FRAPCON-4, PNNL-19418 Vol. 1 Rev. 2).
  return -2.373E-4 + 6.721E-6 * (T - 273.15);
}

double relocation_fraction(double heat_rate, double burnup) {
  // FRAPCON-3.5 form of the GT relocation model (PNNL-19418 Vol. 1 Rev. 2,
  // pellet relocation): 0.055 of the cold gap at once, and from 93.7 MWd/tU
  // on a part growing with ln(Bu) up to R(q').
  double R = 0.345;
  if (heat_rate > 40) {
    R = 0.445;
  } else if (heat_rate > 20) {
    R = 0.345 + (heat_rate - 20) / 200;
  }
  if (burnup <= 93.7) return 0.055;
  return 0.055 + std::min(R, R * (0.5795 + 0.2447 * std::log(burnup / 1000)));
}

}  // namespace rodheat
