// The property correlations alone, classic and opt-in, as an engineer asks
// for them: at a temperature in the model's units (F, BTU/hr-ft-F) or in SI
// (C, W/m-K). The classic ones are the model's single-precision functions
// (the temperature rounded to float first); the opt-in ones are plain double.
#pragma once

#include <cstdint>

#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat::properties {

// Fuel conductivity: classic KFUEL, or the modified NFI model at a burnup
// (GWd/tU), Gd2O3 content (wt %) and density (fraction of theoretical).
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

// A temperature in F or C in kelvin, as a neutronics code takes it.
double kelvin(double T, UnitSystem units);

}  // namespace rodheat::properties
