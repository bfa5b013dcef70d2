// The integral interior with any fuel conductivity and the I0 power profile,
// and the pellet temperatures every physics set adds (TMELT, TAVG, TEFF,
// MARGIN, the radial profile), against closed forms and independent
// quadratures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/case_properties.hpp"
#include "model/conductivity_integral.hpp"
#include "model/modern_properties.hpp"
#include "model/properties.hpp"
#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat::testing {
namespace {

constexpr double kModelPi = 3.14159f;

CaseInput integral_case(float QLIN) {
  CaseInput input;
  input.QLIN = QLIN;
  input.physics.interior = InteriorMethod::integral;
  return input;
}

// Half a float's spacing at T: the rounding of a stored temperature.
double half_ulp(double T) {
  const auto f = static_cast<float>(T);
  return (std::nextafter(f, std::numeric_limits<float>::infinity()) - f) / 2.0;
}

TEST(FuelInterior, PowerProfileMatchesTheClosedFormOfTheConductivityIntegral) {
  // With the conductivity integral K, the I0 source gives
  //   K(TO) - K(TS) = q' [I0(kR) - 1] / [2 pi kR I1(kR)],
  // the closed form of T0 - TS for a constant conductivity k in K = k T.
  for (const float kappa : {0.5f, 3.048f, 8.0f}) {  // 1/in; 3.048 is 1.2 /cm
    CaseInput input = integral_case(10);
    input.fuel.KAPPA = kappa;
    const CaseResult result = solve_checked(input);
    ASSERT_TRUE(result.dean) << kappa;
    const double TS = result.dean->TSD;
    const double TO = result.dean->TO;
    const double kR = kappa * (input.DPEL / 2.0);
    const double expected = input.QLIN * 3414 / (2 * kModelPi) * (std::cyl_bessel_i(0.0, kR) - 1) /
                            (kR * std::cyl_bessel_i(1.0, kR));
    // The root lies within 0.005 F before TO is rounded; KFUEL is highest at TS.
    const double tolerance = KFUEL(TS) * (kIntegralTemperatureTolerance / 2 + half_ulp(TO));
    EXPECT_NEAR(fuel_conductivity_antiderivative(TO) - fuel_conductivity_antiderivative(TS),
                expected, tolerance)
        << "KAPPA " << kappa;
  }
}

TEST(FuelInterior, PowerProfileLowersTheCentreBelowTheFlatSource) {
  const CaseResult flat = solve_checked(integral_case(10));
  CaseInput shaped_input = integral_case(10);
  shaped_input.fuel.KAPPA = 3.048f;
  const CaseResult shaped = solve_checked(shaped_input);
  EXPECT_EQ(shaped.dean->TSD, flat.dean->TSD);
  EXPECT_LT(shaped.dean->TO, flat.dean->TO);
}

// The NFI conductivity in the model's units by the test's own route.
double nfi_btu(double T_F, double burnup) {
  return nfi_fuel_conductivity((T_F + 459.67) / 1.8, burnup, 0, 0.95f) * 0.5777893;
}

TEST(FuelInterior, NfiCentreMatchesAnIndependentQuadrature) {
  // Composite Simpson's rule over 2000 intervals of the conductivity between
  // the surface and the centre gives q'/(4 pi); its own error is far below the
  // rounding of the stored centre temperature, which sets the tolerance.
  for (const float burnup : {0.0f, 40.0f}) {
    CaseInput input = integral_case(10);
    input.physics.fuel_conductivity = FuelConductivity::nfi;
    input.fuel.BURNUP = burnup;
    const CaseResult result = solve_checked(input);
    ASSERT_TRUE(result.dean);
    const double TS = result.dean->TSD;
    const double TO = result.dean->TO;
    constexpr int kIntervals = 2000;
    const double h = (TO - TS) / kIntervals;
    double sum = nfi_btu(TS, burnup) + nfi_btu(TO, burnup);
    for (int i = 1; i < kIntervals; ++i) sum += (i % 2 == 1 ? 4 : 2) * nfi_btu(TS + i * h, burnup);
    const double integral = sum * h / 3;
    const double tolerance = nfi_btu(TS, burnup) * (1E-6 + half_ulp(TO));
    EXPECT_NEAR(integral, input.QLIN * 3414 / (4 * kModelPi), tolerance) << burnup;
  }
}

TEST(FuelInterior, AConductivityTooLowForTheHeatEndsInOverflow) {
  // At 4913 GWd/tU and 8 % density the NFI conductivity integral reaches
  // q'/(4 pi) only past the largest float (it grows like the logarithm of
  // T): the centre temperature overflows its store, and the march, whose
  // steps then span up to 1E38 F, still ends at once.
  CaseInput input = integral_case(6);
  input.physics.fuel_conductivity = FuelConductivity::nfi;
  input.fuel.BURNUP = 4913.286f;
  input.fuel.DENSITY = 0.0799613f;
  const CaseResult result = solve(input);
  ASSERT_TRUE(result.error);
  EXPECT_EQ(result.error->number, 6104);
}

TEST(FuelInterior, ModernPresetRunsHotterAtBurnup) {
  CaseInput fresh = integral_case(10);
  fresh.physics = *parse_physics_preset("modern", 0);
  CaseInput irradiated = fresh;
  irradiated.fuel.BURNUP = 40;
  const CaseResult cold = solve_checked(fresh);
  const CaseResult hot = solve_checked(irradiated);
  // The conductivity falls by about 30 % at 40 GWd/tU: the rise across the
  // pellet grows by a good fifth at least.
  EXPECT_GT(hot.dean->TO - hot.dean->TSD, 1.2 * (cold.dean->TO - cold.dean->TSD));
  EXPECT_LT(*hot.TMELT, *cold.TMELT);
}

TEST(PelletTemperatures, EffectiveTemperatureAndMarginFollowTheirDefinitions) {
  for (const InteriorMethod interior : {InteriorMethod::classic, InteriorMethod::integral}) {
    CaseInput input;
    input.physics.interior = interior;
    input.fuel = {30, 2, 0.95f, 0};
    const CaseResult result = solve_checked(input);
    const double TMELT = (3113.15 - 15 - 9.6) * 1.8 - 459.67;
    EXPECT_FLOAT_EQ(*result.TMELT, TMELT);
    const PelletTemperatures& dean = *result.pellet[0];
    EXPECT_FLOAT_EQ(dean.TEFF, 4.0 / 9 * result.dean->TSD + 5.0 / 9 * result.dean->TO);
    EXPECT_FLOAT_EQ(dean.MARGIN, TMELT - result.dean->TO);
    EXPECT_GT(dean.TAVG, result.dean->TSD);
    EXPECT_LT(dean.TAVG, result.dean->T12);
  }
}

TEST(PelletTemperatures, ClassicAverageIsTheTrapezoidRuleInRadiusSquared) {
  const CaseResult result = solve_checked(CaseInput{});
  const DeanResult& d = *result.dean;
  const double expected = (1.0 / 16) * (d.TO + d.T14) / 2 + (3.0 / 16) * (d.T14 + d.T12) / 2 +
                          (5.0 / 16) * (d.T12 + d.T34) / 2 + (7.0 / 16) * (d.T34 + d.TSD) / 2;
  EXPECT_FLOAT_EQ(result.pellet[0]->TAVG, expected);
  EXPECT_TRUE(result.pellet[0]->profile.empty());
}

TEST(PelletTemperatures, IntegralAverageMatchesAFineProfile) {
  // The trapezoid rule in (r/R)^2 over a profile of 2001 radii errs by far
  // less than 0.01 F; the average's own 8-point Gauss rule is exact to more.
  CaseInput input = integral_case(10);
  input.physics.fuel_conductivity = FuelConductivity::nfi;
  input.fuel.KAPPA = 3.048f;
  input.profile_points = 2001;
  input.physics.gap_models = GapModelSet::all;
  const CaseResult result = solve_checked(input);
  for (const auto& pellet : result.pellet) {
    ASSERT_TRUE(pellet);
    const std::vector<float>& T = pellet->profile;
    ASSERT_EQ(T.size(), 2001u);
    double average = 0;
    for (std::size_t i = 0; i + 1 < T.size(); ++i) {
      const double u0 = std::pow(i / 2000.0, 2);
      const double u1 = std::pow((i + 1) / 2000.0, 2);
      average += (u1 - u0) * (double(T[i]) + T[i + 1]) / 2;
    }
    EXPECT_NEAR(pellet->TAVG, average, 0.01);
  }
  EXPECT_EQ(result.pellet[0]->profile.front(), result.dean->TO);
  EXPECT_NEAR(result.pellet[0]->profile.back(), result.dean->TSD, 0.001);
}

TEST(PelletTemperatures, MeltingWarningUsesTheMeltingPointAtBurnup) {
  // At 14 kW/ft, 60 GWd/tU and 8 wt % Gd2O3 the Dean centre lies between the
  // burnt fuel's melting point (5020.9 F) and fresh fuel's (5144 F).
  CaseInput input = integral_case(14);
  input.physics.fuel_conductivity = FuelConductivity::nfi;
  input.fuel.BURNUP = 60;
  input.fuel.GADOLINIA = 8;
  const CaseResult burnt = solve_checked(input);
  ASSERT_TRUE(burnt.dean);
  ASSERT_GT(burnt.dean->TO, *burnt.TMELT);
  ASSERT_LT(burnt.dean->TO, kFuelMeltingTemperature);
  const bool dean_warned =
      std::any_of(burnt.warnings.begin(), burnt.warnings.end(), [](const CaseWarning& w) {
        return w.kind == WarningKind::melting && w.model == GapModel::dean;
      });
  EXPECT_TRUE(dean_warned);
}

}  // namespace
}  // namespace rodheat::testing
