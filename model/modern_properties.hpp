// The opt-in property correlations, in SI units and plain double arithmetic:
// temperatures in K, conductivities in W/m-K. The stages reach them through
// model/case_properties.hpp, converted to the model's units.
#pragma once

namespace rodheat {

// Modified NFI fuel conductivity (W/m-K) of one fuel: burnup (GWd/tU), Gd2O3
// weight fraction (0.05 for 5 wt %) and density (fraction of theoretical),
// their terms taken once; the conductivity at T (K) from them.
class NfiConductivity {
 public:
  NfiConductivity(double burnup, double gadolinia_fraction, double density);
  double operator()(double T) const;

 private:
  double resistance_;  // phonon resistance of burnup and gadolinia, m-K/W
  double damage_;      // resistance of the irradiation damage before annealing, m-K/W
  double porosity_;    // density factor
};

// The same at one temperature.
double nfi_fuel_conductivity(double T, double burnup, double gadolinia_fraction, double density);

// MATPRO Zircaloy-4 conductivity (W/m-K) at T (K).
double matpro_zircaloy_conductivity(double T);

// Pure helium and xenon conductivities (W/m-K) at T (K), and their molar
// masses (g/mol).
double helium_conductivity(double T);
double xenon_conductivity(double T);
inline constexpr double kHeliumMolarMass = 4.0026;
inline constexpr double kXenonMolarMass = 131.3;

// Brokaw's interaction coefficient psi_ij of gas i with gas j, from their
// conductivities and molar masses.
double brokaw_coefficient(double k_i, double k_j, double M_i, double M_j);

// The pure gases at one temperature and their Brokaw coefficients.
struct HeliumXenon {
  double k_he;    // W/m-K
  double k_xe;    // W/m-K
  double psi_hx;  // helium with xenon
  double psi_xh;  // xenon with helium
};
HeliumXenon helium_xenon(double T);

// Helium-xenon mixture conductivity (W/m-K) by Brokaw's rule, for mole
// fractions of which neither is zero: from the pure gases at the
// temperature, or at T (K).
double brokaw_mixture_conductivity(const HeliumXenon& gases, double XHE, double XXE);
double brokaw_mixture_conductivity(double T, double XHE, double XXE);

// UO2 melting temperature (K) at a burnup (GWd/tU) and Gd2O3 content (wt %).
double melting_temperature(double burnup, double gadolinia_percent);

// MATPRO UO2 free thermal strain at T (K), 9.8E-6 T - 2.61E-3 + 0.316
// exp(-1.32E-19 / (k_B T)); the growth from the as-fabricated state is
// eps(T) - eps(300 K), as FRAPCON-4 takes it.
double fuel_thermal_strain(double T);

// MATPRO Zircaloy diametral thermal strain at T (K), for T up to
// kZircaloyStrainLimit: -2.373E-4 + 6.721E-6 (T - 273.15).
double zircaloy_thermal_strain(double T);
inline constexpr double kZircaloyStrainLimit = 1073.15;  // K: the alpha phase's end

// The relocation of the FRAPCON-3.5 GT model, as a fraction of the cold
// radial gap, at a local heat rate (kW/m) and burnup (MWd/tU).
double relocation_fraction(double heat_rate, double burnup);

}  // namespace rodheat
