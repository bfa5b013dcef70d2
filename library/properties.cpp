#include "rodheat/properties.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "library/decimal_text.hpp"
#include "library/fuel_qualification.hpp"
#include "model/case_properties.hpp"
#include "model/cladding_mechanics.hpp"
#include "model/gapcon_model.hpp"
#include "model/modern_properties.hpp"
#include "model/pellet_at_burnup.hpp"
#include "model/properties.hpp"
#include "model/unit_constants.hpp"

namespace rodheat::properties {

namespace {

// The range of temperatures a correlation holds for, K, and what ends it.
struct TemperatureRange {
  double low;
  double high;
  std::string_view high_reason;
};

// The data of every correlation begin about room temperature.
constexpr double kRoomTemperature = 300;
// Zircaloy-4 melts at 2098 K (MATPRO); austenitic stainless steel at about
// 1700 K (its solidus, 1670 to 1720 K for type 304).
constexpr TemperatureRange kZircaloyRange{kRoomTemperature, 2098,
                                          "the melting point of Zircaloy-4"};
constexpr TemperatureRange kStainlessRange{kRoomTemperature, 1700,
                                           "about the melting point of stainless steel"};
// A gap's gas is never hotter than the fuel's surface: at most the melting
// point of fresh UO2 (FRAPCON-4, 3113.15 K).
constexpr TemperatureRange kGasRange{kRoomTemperature, 3113.15, "the melting point of UO2"};

std::string shown_temperature(double kelvin, UnitSystem units) {
  const double value = to_units(QuantityKind::temperature, fahrenheit_of_kelvin(kelvin), units);
  return shortest_text(static_cast<float>(value)) + " " +
         std::string(unit_name(QuantityKind::temperature, units));
}

// The value as given: the shortest decimal of the double.
std::string shown_number(double value) {
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return std::string(text.data(), end);
}

void refuse(std::string_view quantity, const std::string& range, double value) {
  throw PropertyInputError(std::string(quantity), std::string(quantity) + " must " + range +
                                                      ", not " + shown_number(value));
}

// T in K, refused unless above absolute zero and at most kHottestProperty.
double checked_kelvin(double T, UnitSystem units) {
  const double absolute = kelvin(T, units);
  if (!(absolute > 0 && absolute <= kHottestProperty)) {
    refuse("T",
           "lie above absolute zero (" + shown_temperature(0, units) + ") and at most " +
               shown_temperature(kHottestProperty, units),
           T);
  }
  return absolute;
}

void check_fuel_state(double burnup, double gadolinia, double density) {
  if (!(burnup >= 0 && std::isfinite(burnup))) refuse("burnup", "be finite and 0 or more", burnup);
  if (!(gadolinia >= 0 && gadolinia <= 100))
    refuse("gadolinia", "lie from 0 to 100 wt %", gadolinia);
  if (!(density > 0 && density <= 1)) refuse("density", "be greater than 0 and at most 1", density);
}

void check_gases(double XHE, double XXE) {
  if (!(XHE >= 0 && XHE <= 1)) refuse("XHE", "lie from 0 to 1", XHE);
  if (!(XXE >= 0 && XXE <= 1)) refuse("XXE", "lie from 0 to 1", XXE);
  if (XHE + XXE > 1 + std::numeric_limits<float>::epsilon()) {
    refuse("XXE", "add up with XHE to at most 1", XXE);
  }
}

void check_cladding_flag(std::int32_t ISS) {
  if (ISS != 0 && ISS != 1) refuse("ISS", "be 0 (Zircaloy) or 1 (stainless steel)", ISS);
}

// The warning of a correlation at T outside its range, if any.
void warn_outside(std::vector<std::string>& warnings, std::string_view correlation, double kelvin,
                  const TemperatureRange& range, UnitSystem units) {
  const std::string name(correlation);
  if (kelvin < range.low) {
    warnings.push_back(name + ": T below " + shown_temperature(range.low, units) +
                       ", where the correlation's data begin");
  } else if (kelvin > range.high) {
    warnings.push_back(name + ": T above " + shown_temperature(range.high, units) + ", " +
                       std::string(range.high_reason) + ": the correlation is extrapolated");
  }
}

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
  checked_kelvin(T, units);
  check_fuel_state(burnup, gadolinia, density);
  if (model == FuelConductivity::nfi) {
    return si_conductivity(
        nfi_fuel_conductivity(kelvin(T, units), burnup, gadolinia / 100, density), units);
  }
  if (model == FuelConductivity::constant) return std::numeric_limits<double>::quiet_NaN();
  return model_conductivity(KFUEL(fahrenheit(T, units)), units);
}

double cladding_conductivity(CladdingConductivity model, double T, std::int32_t ISS,
                             UnitSystem units) {
  checked_kelvin(T, units);
  check_cladding_flag(ISS);
  if (model == CladdingConductivity::matpro) {
    return si_conductivity(matpro_zircaloy_conductivity(kelvin(T, units)), units);
  }
  WorkingStore w;
  w.ISS = ISS;
  return model_conductivity(KCLAD(w, fahrenheit(T, units)), units);
}

double gas_conductivity(GasConductivity model, double T, double XHE, double XXE, UnitSystem units) {
  checked_kelvin(T, units);
  check_gases(XHE, XXE);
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
  check_fuel_state(burnup, gadolinia, 1);
  return to_units(QuantityKind::temperature,
                  fahrenheit_of_kelvin(rodheat::melting_temperature(burnup, gadolinia)), units);
}

double fuel_thermal_growth(double T, UnitSystem units) {
  return fuel_thermal_strain(checked_kelvin(T, units)) - fuel_thermal_strain(300);
}

double cladding_thermal_growth(double T, UnitSystem units) {
  const double absolute = checked_kelvin(T, units);
  if (!(absolute <= kZircaloyStrainLimit)) return std::numeric_limits<double>::quiet_NaN();
  return zircaloy_thermal_strain(absolute) - zircaloy_thermal_strain(300);
}

double relocation(double heat_rate, double burnup, UnitSystem units) {
  check_fuel_state(burnup, 0, 1);
  if (!(heat_rate >= 0 && std::isfinite(heat_rate))) {
    refuse("heat_rate", "be finite and 0 or more", heat_rate);
  }
  const double per_metre =
      to_units(QuantityKind::heat_rate, from_units(QuantityKind::heat_rate, heat_rate, units),
               UnitSystem::si);
  return relocation_fraction(per_metre, 1000 * burnup);
}

double densification(double burnup, double resintering, double density) {
  check_fuel_state(burnup, 0, density);
  const double largest = largest_densification(resintering, density * kUraniaTheoreticalDensity);
  if (!(resintering >= 0 && largest < kDensificationWithoutRoot)) {
    refuse("resintering", "be 0 or more and less than 9 % of the fuel's density", resintering);
  }
  return densification_strain(burnup, largest);
}

double solid_swelling(double burnup, double density, double gadolinia) {
  check_fuel_state(burnup, gadolinia, density);
  return solid_swelling_strain(burnup, density * kUraniaTheoreticalDensity, gadolinia > 0);
}

double gaseous_swelling(double T, double burnup, UnitSystem units) {
  check_fuel_state(burnup, 0, 1);
  return gaseous_swelling_strain(checked_kelvin(T, units) - kKelvinOfCelsius, burnup);
}

double contact_conductance(double pressure, double T, double burnup, double density,
                           double pellet_roughness, double cladding_roughness, UnitSystem units) {
  check_fuel_state(burnup, 0, density);
  const double absolute = checked_kelvin(T, units);
  const double pascal = from_units(QuantityKind::pressure, pressure, units) * kPascalPerPsi;
  if (!(pascal >= 0 && std::isfinite(pascal)))
    refuse("pressure", "be finite and 0 or more", pressure);
  const double R_f = from_units(QuantityKind::roughness, pellet_roughness, units);
  const double R_c = from_units(QuantityKind::roughness, cladding_roughness, units);
  if (!(R_f > 0 && std::isfinite(R_f)))
    refuse("pellet_roughness", "be finite and above 0", pellet_roughness);
  if (!(R_c >= 0 && std::isfinite(R_c)))
    refuse("cladding_roughness", "be finite and 0 or more", cladding_roughness);
  const double k_f = nfi_fuel_conductivity(absolute, burnup, 0, density);
  const double k_c = matpro_zircaloy_conductivity(absolute);
  const double h =
      rodheat::contact_conductance(k_f, k_c, pascal / zircaloy_meyer_hardness(absolute), R_f, R_c);
  return to_units(QuantityKind::conductance, h / kWattPerBtuConductance, units);
}

double kelvin(double T, UnitSystem units) {
  return kelvin_of_fahrenheit(fahrenheit(T, units));
}

std::vector<std::string> fuel_warnings(FuelConductivity model, double T, double burnup,
                                       double gadolinia, double density, UnitSystem units) {
  const double absolute = checked_kelvin(T, units);
  check_fuel_state(burnup, gadolinia, density);
  const std::string_view name = model == FuelConductivity::nfi ? "fuel_nfi" : "fuel_classic";
  std::vector<std::string> warnings;
  // Solid fuel only: up to its melting point at its burnup and gadolinia.
  const TemperatureRange solid{kRoomTemperature, rodheat::melting_temperature(burnup, gadolinia),
                               "the melting point of the fuel at its burnup and gadolinia"};
  warn_outside(warnings, name, absolute, solid, units);
  if (model != FuelConductivity::nfi) return warnings;
  for (const std::string_view text :
       beyond_fuel_qualification(static_cast<float>(burnup), static_cast<float>(gadolinia),
                                 static_cast<float>(density))) {
    warnings.push_back(std::string(name) + ": " + std::string(text));
  }
  return warnings;
}

std::vector<std::string> cladding_warnings(CladdingConductivity model, double T, std::int32_t ISS,
                                           UnitSystem units) {
  const double absolute = checked_kelvin(T, units);
  check_cladding_flag(ISS);
  std::vector<std::string> warnings;
  if (model == CladdingConductivity::matpro) {
    warn_outside(warnings, "cladding_matpro", absolute, kZircaloyRange, units);
  } else if (ISS == 1) {
    warn_outside(warnings, "cladding_classic_stainless", absolute, kStainlessRange, units);
  } else {
    warn_outside(warnings, "cladding_classic_zircaloy", absolute, kZircaloyRange, units);
  }
  return warnings;
}

std::vector<std::string> gas_warnings(GasConductivity model, double T, UnitSystem units) {
  const double absolute = checked_kelvin(T, units);
  std::vector<std::string> warnings;
  warn_outside(warnings, model == GasConductivity::brokaw ? "gas_brokaw" : "gas_classic", absolute,
               kGasRange, units);
  return warnings;
}

}  // namespace rodheat::properties
