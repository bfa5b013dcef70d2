// The opt-in property correlations against their published values, and the
// case properties the stages call: the classic functions exactly at the
// classic choices and factors of 1, the factors applied otherwise.
#include <gtest/gtest.h>

#include <cmath>

#include "model/case_properties.hpp"
#include "model/modern_properties.hpp"
#include "model/properties.hpp"
#include "support/model_case.hpp"

namespace rodheat::model_test {
namespace {

// The values are published to four significant figures: half a unit of the
// last figure is the tolerance.
constexpr double kFourFigures = 0.0005;

struct NfiCase {
  double burnup;
  double gadolinia_fraction;
  double expected;  // W/m-K at 1000 K and 95 % density
};

TEST(FuelProperties, NfiMatchesThePublishedValuesAt1000K) {
  // PNNL-19418 / the modified NFI model's worked values.
  const NfiCase cases[] = {
      {0, 0, 3.435}, {20, 0, 2.779}, {40, 0, 2.391}, {60, 0, 2.132}, {0, 0.05, 2.864}};
  for (const NfiCase& c : cases) {
    EXPECT_NEAR(nfi_fuel_conductivity(1000, c.burnup, c.gadolinia_fraction, 0.95), c.expected,
                kFourFigures)
        << c.burnup << " GWd/tU, Gd2O3 fraction " << c.gadolinia_fraction;
  }
}

TEST(FuelProperties, MatproZircaloyMatchesThePublishedValues) {
  // PNNL-35702 values of the MATPRO Zircaloy-4 cubic, given to 5 figures.
  EXPECT_NEAR(matpro_zircaloy_conductivity(600), 16.475, 0.0005);
  EXPECT_NEAR(matpro_zircaloy_conductivity(1000), 21.559, 0.0005);
}

TEST(FuelProperties, MeltingPointFallsWithBurnupAndGadolinia) {
  EXPECT_DOUBLE_EQ(melting_temperature(0, 0), 3113.15);
  EXPECT_DOUBLE_EQ(melting_temperature(40, 0), 3113.15 - 20);
  EXPECT_DOUBLE_EQ(melting_temperature(0, 5), 3113.15 - 24);
  // Fresh fuel melts at the classic warning's 5144 F exactly.
  EXPECT_EQ(fahrenheit_of_kelvin(melting_temperature(0, 0)), 5144.0);
}

TEST(FuelProperties, BrokawMixtureTendsToEachPureGas) {
  // A trace of the other gas changes the mixture by about its mole fraction.
  for (const double T : {400.0, 800.0, 1200.0}) {
    EXPECT_NEAR(brokaw_mixture_conductivity(T, 1, 1E-8) / helium_conductivity(T), 1, 1E-6);
    EXPECT_NEAR(brokaw_mixture_conductivity(T, 1E-8, 1) / xenon_conductivity(T), 1, 1E-6);
  }
  // Xenon lowers the conductivity of helium far more than its own share.
  const double half = brokaw_mixture_conductivity(600, 0.5, 0.5);
  EXPECT_LT(half, (helium_conductivity(600) + xenon_conductivity(600)) / 4);
  EXPECT_GT(half, xenon_conductivity(600));
}

using CaseProperties = ModelTest;

TEST_F(CaseProperties, ClassicChoicesAreTheClassicFunctions) {
  w = worked_case();
  for (const float T : {0.0f, 600.0f, 1000.0f, 3000.0f}) {
    EXPECT_EQ(fuel_conductivity(w, T).value(), KFUEL(T).value());
    EXPECT_EQ(cladding_conductivity(w, T).value(), KCLAD(w, T).value());
    WorkingStore classic = w;
    EXPECT_EQ(gas_conductivity(w, T).value(), KGAS(classic, T).value());
  }
}

TEST_F(CaseProperties, OptInChoicesAreTheCorrelationsInModelUnits) {
  w = worked_case();
  w.physics.fuel_conductivity = FuelConductivity::nfi;
  w.physics.cladding_conductivity = CladdingConductivity::matpro;
  w.physics.gas_conductivity = GasConductivity::brokaw;
  const float T = 1340.33f;  // 1000 K
  const double K = (T + 459.67) / 1.8;
  EXPECT_FLOAT_EQ(fuel_conductivity(w, T), nfi_fuel_conductivity(K, 0, 0, 0.95f) * kBtuPerWatt);
  EXPECT_FLOAT_EQ(cladding_conductivity(w, T), matpro_zircaloy_conductivity(K) * kBtuPerWatt);
  EXPECT_FLOAT_EQ(gas_conductivity(w, T), brokaw_mixture_conductivity(K, 1, 1E-8) * kBtuPerWatt);
  // Stainless cladding keeps its classic line.
  w.ISS = 1;
  EXPECT_EQ(cladding_conductivity(w, T).value(), KCLAD(w, T).value());
}

TEST_F(CaseProperties, FactorsScaleTheirProperty) {
  w = worked_case();
  w.factors = {1.5f, 0.5f, 2};
  const float T = 1000;
  EXPECT_FLOAT_EQ(fuel_conductivity(w, T), KFUEL(T) * 1.5);
  EXPECT_FLOAT_EQ(cladding_conductivity(w, T), KCLAD(w, T) * 0.5);
  EXPECT_FLOAT_EQ(gap_conductance(w, 1000), 2000);
}

}  // namespace
}  // namespace rodheat::model_test
