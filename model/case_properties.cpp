#include "model/case_properties.hpp"

#include "errors/floating_point.hpp"
#include "model/modern_properties.hpp"
#include "model/properties.hpp"

namespace rodheat {

namespace {

// A property times its factor; a factor of exactly 1 is not applied.
double scaled(double value, float factor) {
  return factor == 1.0f ? value : value * factor;
}

}  // namespace

double kelvin_of_fahrenheit(double T) {
  return (T + 459.67) / 1.8;
}

double fahrenheit_of_kelvin(double T) {
  return T * 1.8 - 459.67;
}

CaseNfiConductivity::CaseNfiConductivity(const WorkingStore& w, double factor)
    : nfi_(w.fuel.BURNUP, w.fuel.GADOLINIA / 100.0, w.fuel.DENSITY),
      scale_(scaled(kBtuPerWatt, w.factors.FUEL_K_FACTOR) * factor) {}

double CaseNfiConductivity::operator()(double T) const {
  return nfi_(kelvin_of_fahrenheit(T)) * scale_;
}

Single fuel_conductivity(const WorkingStore& w, Single T) {
  if (w.physics.fuel_conductivity == FuelConductivity::nfi) {
    return judged_by_value(CaseNfiConductivity(w, 1)(T));
  }
  if (w.physics.fuel_conductivity == FuelConductivity::constant) {
    return judged_by_value(scaled(w.built.FUEL_K, w.factors.FUEL_K_FACTOR));
  }
  if (w.factors.FUEL_K_FACTOR == 1.0f) return KFUEL(T);
  return KFUEL(T) * w.factors.FUEL_K_FACTOR;
}

Single cladding_conductivity(const WorkingStore& w, Single T) {
  // Stainless cladding keeps its classic line; the input checks refuse matpro with it.
  if (w.physics.cladding_conductivity == CladdingConductivity::matpro && w.ISS != 1) {
    return judged_by_value(
        scaled(matpro_zircaloy_conductivity(kelvin_of_fahrenheit(T)) * kBtuPerWatt,
               w.factors.CLAD_K_FACTOR));
  }
  if (w.factors.CLAD_K_FACTOR == 1.0f) return KCLAD(w, T);
  return KCLAD(w, T) * w.factors.CLAD_K_FACTOR;
}

Single gas_conductivity(WorkingStore& w, Single TGAP) {
  if (w.physics.gas_conductivity == GasConductivity::classic) return KGAS(w, TGAP);
  // The classic floor of the mole fractions, so that every stage sees the same ones.
  raise_absent_gases(w);
  const HeliumXenon gases = helium_xenon(kelvin_of_fahrenheit(TGAP));
  // The pure gases and their coefficients, kept in the store as KGAS keeps its own.
  w.XMHE = kHeliumMolarMass;
  w.XMXE = kXenonMolarMass;
  w.XKHE = judged_by_value(gases.k_he * kBtuPerWatt);
  w.XKXE = judged_by_value(gases.k_xe * kBtuPerWatt);
  w.PSIHX = judged_by_value(gases.psi_hx);
  w.PSIXH = judged_by_value(gases.psi_xh);
  return judged_by_value(brokaw_mixture_conductivity(gases, w.XHE, w.XXE) * kBtuPerWatt);
}

Single gap_conductance(const WorkingStore& w, Single conductance) {
  if (w.factors.GAP_H_FACTOR == 1.0f) return conductance;
  return conductance * w.factors.GAP_H_FACTOR;
}

}  // namespace rodheat
