#include "rodheat/properties.hpp"

#include "model/case_properties.hpp"
#include "model/modern_properties.hpp"
#include "model/properties.hpp"

namespace rodheat::properties {

namespace {

double fahrenheit(double T, UnitSystem units) {
  return from_units(QuantityKind::temperature, T, units);
}

// A conductivity of the model's units in `units`.
double model_conductivity(double k, UnitSystem units) {
  return to_units(QuantityKind::conductivity, k, units);
}

// A conductivity in W/m-K in `units`.
double si_conductivity(double k, UnitSystem units) {
  return units == UnitSystem::si ? k : k * kBtuPerWatt;
}

}  // namespace

double fuel_conductivity(FuelConductivity model, double T, double burnup, double gadolinia,
                         double density, UnitSystem units) {
  if (model == FuelConductivity::nfi) {
    return si_conductivity(
        nfi_fuel_conductivity(kelvin(T, units), burnup, gadolinia / 100, density), units);
  }
  return model_conductivity(KFUEL(fahrenheit(T, units)), units);
}

double cladding_conductivity(CladdingConductivity model, double T, std::int32_t ISS,
                             UnitSystem units) {
  if (model == CladdingConductivity::matpro) {
    return si_conductivity(matpro_zircaloy_conductivity(kelvin(T, units)), units);
  }
  WorkingStore w;
  w.ISS = ISS;
  return model_conductivity(KCLAD(w, fahrenheit(T, units)), units);
}

double gas_conductivity(GasConductivity model, double T, double XHE, double XXE, UnitSystem units) {
  WorkingStore w;
  w.XHE = XHE;
  w.XXE = XXE;
  if (model == GasConductivity::brokaw) {
    raise_absent_gases(w);
    return si_conductivity(brokaw_mixture_conductivity(kelvin(T, units), w.XHE, w.XXE), units);
  }
  return model_conductivity(KGAS(w, fahrenheit(T, units)), units);
}

double melting_temperature(double burnup, double gadolinia, UnitSystem units) {
  return to_units(QuantityKind::temperature,
                  fahrenheit_of_kelvin(rodheat::melting_temperature(burnup, gadolinia)), units);
}

double kelvin(double T, UnitSystem units) {
  return kelvin_of_fahrenheit(fahrenheit(T, units));
}

}  // namespace rodheat::properties
