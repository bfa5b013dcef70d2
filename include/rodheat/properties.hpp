// The property correlations alone, classic and opt-in, as an engineer asks
// for them: at a temperature in the model's units (F, BTU/hr-ft-F) or in SI
// (C, W/m-K). The classic ones are the model's single-precision functions
// (the temperature rounded to float first); the opt-in ones are plain double.
//
// Each function refuses a value no correlation can take with
// PropertyInputError: a temperature not above absolute zero or above
// kHottestProperty, a burnup or gadolinia negative or not finite, a density
// not in (0, 1], a mole fraction not in [0, 1] or fractions adding up to more
// than 1, an ISS other than 0 or 1. The *_warnings functions give the
// warnings of a correlation at a temperature that lies outside the range it
// holds for, and of a fuel state beyond the NFI model's qualification, as the
// case inputs are warned about.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat::properties {

// A value that no correlation takes; quantity() names it as the functions'
// parameters do ("T", "burnup", "density", "XHE" ...), the message gives its range.
class PropertyInputError : public std::invalid_argument {
 public:
  PropertyInputError(std::string quantity, const std::string& message)
      : std::invalid_argument(message), quantity_(std::move(quantity)) {}
  const std::string& quantity() const { return quantity_; }

 private:
  std::string quantity_;
};

// The hottest temperature the functions take, K: far above any solid fuel,
// and low enough that no correlation overflows its floats.
inline constexpr double kHottestProperty = 10000;

// Fuel conductivity: classic KFUEL, or the modified NFI model at a burnup
// (GWd/tU), Gd2O3 content (wt %) and density (fraction of theoretical).
// The constant conductivity is a case's FUEL_K, no correlation: NaN.
double fuel_conductivity(FuelConductivity model, double T, double burnup, double gadolinia,
                         double density, UnitSystem units);

// Cladding conductivity: the classic line of the cladding flag ISS (1
// stainless steel, else Zircaloy), or MATPRO Zircaloy-4 (ISS ignored).
double cladding_conductivity(CladdingConductivity model, double T, std::int32_t ISS,
                             UnitSystem units);

// He-Xe gap gas conductivity at mole fractions XHE and XXE, each raised to
// 1E-08 below 0.0001 as the model raises them.
double gas_conductivity(GasConductivity model, double T, double XHE, double XXE, UnitSystem units);

// UO2 melting temperature at a burnup (GWd/tU) and Gd2O3 content (wt %), F or C.
double melting_temperature(double burnup, double gadolinia, UnitSystem units);

// The free thermal growth of gap_state = as-fabricated at T (F or C), each
// from the as-fabricated state at 300 K (dimensionless): the MATPRO UO2
// strain, and the MATPRO Zircaloy diametral strain (NaN above 1073.15 K, the
// end of its range).
double fuel_thermal_growth(double T, UnitSystem units);
double cladding_thermal_growth(double T, UnitSystem units);

// The relocation of the FRAPCON-3.5 GT model as a fraction of the cold radial
// gap, at a local heat rate (kW/ft, or kW/m in SI) and burnup (GWd/tU).
double relocation(double heat_rate, double burnup, UnitSystem units);

// The pellet at burnup (gap_state = as-fabricated), each a linear strain of
// the pellet's rings at a burnup (GWd/tU): densification at a resintering
// density gain (kg/m3; refused from 9 % of the fuel's density on) and a
// density (fraction of theoretical), solid swelling (gadolinia-bearing fuel
// from zero burnup), and gaseous swelling at T (F or C).
double densification(double burnup, double resintering, double density);
double solid_swelling(double burnup, double density, double gadolinia);
double gaseous_swelling(double T, double burnup, UnitSystem units);

// The solid-contact conductance of a closed gap (BTU/hr-ft2-F or W/m2K) at
// a contact pressure (psia or MPa), both surfaces at T: the fuel's modified
// NFI conductivity at its burnup and density, MATPRO Zircaloy-4's, its Meyer
// hardness, and the pellet's and the cladding's roughnesses (micro-inch or um).
double contact_conductance(double pressure, double T, double burnup, double density,
                           double pellet_roughness, double cladding_roughness, UnitSystem units);

// A temperature in F or C in kelvin, as a neutronics code takes it.
double kelvin(double T, UnitSystem units);

// The warnings of each correlation at T (and the fuel's state), each a line
// naming the correlation as the properties command's columns do
// ("cladding_matpro: above 1824.85 C, the melting point of Zircaloy-4, ...").
// The inputs are checked as by the functions above.
std::vector<std::string> fuel_warnings(FuelConductivity model, double T, double burnup,
                                       double gadolinia, double density, UnitSystem units);
std::vector<std::string> cladding_warnings(CladdingConductivity model, double T, std::int32_t ISS,
                                           UnitSystem units);
std::vector<std::string> gas_warnings(GasConductivity model, double T, UnitSystem units);

}  // namespace rodheat::properties
