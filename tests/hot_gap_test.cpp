// The gap at power of a rod entered as fabricated: the published forms of
// the strains and the relocation, the hot gap narrower than the cold one and
// the pellet cooler for it, a gap closed at its floor, the refusals, and a
// case's gap at burnup assembled from its parts, open and pressed closed.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "model/modern_properties.hpp"
#include "model/pellet_at_burnup.hpp"
#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat::testing {
namespace {

CaseInput as_fabricated() {
  CaseInput input;
  input.physics.interior = InteriorMethod::integral;
  input.physics.gap_state = GapState::as_fabricated;
  return input;
}

// MATPRO, evaluated by hand: UO2 9.8E-6 x 300 - 2.61E-3 = 3.30E-4 at 300 K
// (the exponential term is 1E-14 there), and 1.9313E-2 more at 2000 K, where
// 0.316 exp(-1.32E-19 / (k_B 2000)) = 2.653E-3; Zircaloy's -2.373E-4 at 0 C,
// growing 6.721E-6 per K.
TEST(HotGap, StrainsAndRelocationAsPublished) {
  EXPECT_NEAR(fuel_thermal_strain(300), 3.30E-4, 1E-9);
  EXPECT_NEAR(fuel_thermal_strain(2000) - fuel_thermal_strain(300), 1.9313E-2, 1E-6);
  EXPECT_DOUBLE_EQ(zircaloy_thermal_strain(273.15), -2.373E-4);
  EXPECT_DOUBLE_EQ(zircaloy_thermal_strain(673.15) - zircaloy_thermal_strain(273.15),
                   6.721E-6 * 400);
  // Below 93.7 MWd/tU 0.055 of the gap; R = 0.345 up to 20 kW/m, 0.445 above 40.
  EXPECT_EQ(relocation_fraction(30, 50), 0.055);
  EXPECT_DOUBLE_EQ(relocation_fraction(10, 1E5), 0.055 + 0.345);
  EXPECT_DOUBLE_EQ(relocation_fraction(50, 1E5), 0.055 + 0.445);
  EXPECT_DOUBLE_EQ(relocation_fraction(30, 1000), 0.055 + 0.395 * 0.5795);
}

TEST(HotGap, GapAtPowerIsNarrowerAndThePelletCooler) {
  const CaseInput input = as_fabricated();
  const CaseResult result = solve_checked(input);
  ASSERT_FALSE(result.error) << result.error->text;
  CaseInput hot = input;
  hot.physics.gap_state = GapState::hot;
  const CaseResult cold_entered = solve_checked(hot);
  for (GapModel model : kClassicGapModels) {
    const auto& gap = result.hot_gap[static_cast<std::size_t>(model)];
    ASSERT_TRUE(gap) << model_name(model);
    EXPECT_LT(gap->GAP_HOT, input.GAP);
    // Fresh fuel: no densification or swelling; the cladding under the pressures.
    EXPECT_NEAR(gap->GAP_HOT,
                input.GAP + 2 * (gap->U_CLAD + gap->U_ELASTIC - gap->U_FUEL - gap->U_RELOC), 1E-8);
    EXPECT_FALSE(gap->closed);
    EXPECT_LT(*result_row(result, model)[result_column("TO")],
              *result_row(cold_entered, model)[result_column("TO")]);
  }
  EXPECT_EQ(result.record.GAP, input.GAP);
  EXPECT_FALSE(cold_entered.hot_gap[0]);
}

// The NFI conductivity in the model's units by the test's own route.
double nfi_btu(double T_F, double burnup) {
  return nfi_fuel_conductivity((T_F + 459.67) / 1.8, burnup, 0, 0.95f) * 0.5777893;
}

TEST(HotGap, NfiGrowthMatchesAnIndependentQuadrature) {
  // The reference rod with the NFI conductivity at 30 GWd/tU entered as
  // fabricated: the Dean block's U_FUEL against Simpson's rule over the
  // radius (200 intervals), each radius's temperature from the conductivity
  // integral from TS to T of k dT = q'/(4 pi) (1 - (r/R)^2), tabulated by the
  // trapezoid rule every 0.25 F and read back by linear interpolation
  // (together within 1E-4 F).
  CaseInput input = as_fabricated();
  input.physics.fuel_conductivity = FuelConductivity::nfi;
  input.fuel.BURNUP = 30;
  const CaseResult result = solve_checked(input);
  ASSERT_FALSE(result.error) << result.error->text;
  const double TS = result.dean->TSD;
  const double centre = input.QLIN * 3414.0 / (4 * double(3.14159f));
  constexpr double kStep = 0.25;  // F
  std::vector<double> integral{0};
  while (integral.back() < centre) {
    const double T = TS + kStep * (integral.size() - 1);
    integral.push_back(integral.back() +
                       kStep / 2 *
                           (nfi_btu(T, input.fuel.BURNUP) + nfi_btu(T + kStep, input.fuel.BURNUP)));
  }
  const auto T_at = [&](double x) {
    const double target = centre * (1 - x * x);
    std::size_t i = 0;
    while (integral[i + 1] < target) ++i;
    return TS + kStep * (i + (target - integral[i]) / (integral[i + 1] - integral[i]));
  };
  const auto strain = [&](double x) {
    return fuel_thermal_strain((T_at(x) + 459.67) / 1.8) - fuel_thermal_strain(300);
  };
  constexpr int kIntervals = 200;
  const double h = 1.0 / kIntervals;
  double sum = strain(0) + strain(1);
  for (int i = 1; i < kIntervals; ++i) sum += (i % 2 == 1 ? 4 : 2) * strain(i * h);
  const double growth = input.DPEL / 2.0 * sum * h / 3;
  // The rounding of U_FUEL; beside it, the model's table (1E-3 F) and this
  // quadrature (1E-4 F) at a strain of at most 1.2E-5 per K over a radius of
  // 0.18 in, 1.3E-9 in, and its six Gauss points in r, 1E-9 in.
  const float U_FUEL = result.hot_gap[0]->U_FUEL;
  const double half_ulp =
      (std::nextafter(U_FUEL, std::numeric_limits<float>::infinity()) - U_FUEL) / 2.0;
  EXPECT_NEAR(U_FUEL, growth, half_ulp + 2.5E-9);
}

TEST(HotGap, NarrowColdGapClosesAtItsFloor) {
  CaseInput input = as_fabricated();
  input.GAP = 0.0008f;
  input.QLIN = 12;
  const CaseResult result = solve_checked(input);
  ASSERT_FALSE(result.error) << result.error->text;
  const HotGapResult& gap = *result.hot_gap[0];
  EXPECT_TRUE(gap.closed);
  // The floor: RPEL + RCLAD = 60 micro-inch, above 25.
  EXPECT_FLOAT_EQ(gap.GAP_HOT, 2 * 60E-6f);
}

TEST(HotGap, RefusedWithoutTheIntegralInteriorOrForStainlessCladding) {
  CaseInput classic = as_fabricated();
  classic.physics.interior = InteriorMethod::classic;
  EXPECT_EQ(solve_checked(classic).error->quantity, "GAP");
  CaseInput stainless = as_fabricated();
  stainless.ISS = 1;
  EXPECT_EQ(solve_checked(stainless).error->quantity, "ISS");
  // A cladding above the Zircaloy strain's range ends the case naming the input that set it.
  CaseInput hot_wall = as_fabricated();
  hot_wall.built.TWALL = 1500;
  const CaseResult beyond = solve_checked(hot_wall);
  ASSERT_TRUE(beyond.error);
  EXPECT_EQ(beyond.error->quantity, "TWALL");
}

bool warns_of_unfit_gap(float GAP) {
  CaseInput input = as_fabricated();
  input.GAP = GAP;
  for (const CaseWarning& warning : solve_checked(input).warnings) {
    if (warning.text.find("1 %") != std::string::npos) return true;
  }
  return false;
}

TEST(HotGap, ColdGapThatDoesNotFitIsWarnedAbout) {
  // The reference rod leaves 0.372 in for the pellet and its gap.
  EXPECT_FALSE(warns_of_unfit_gap(0.012f));
  EXPECT_FALSE(warns_of_unfit_gap(0.009f));  // 0.8 %
  EXPECT_TRUE(warns_of_unfit_gap(0.006f));   // 1.6 %
}

// One case term by term: the rings (R - r_h) take densification and solid
// swelling at BURNUP, the cladding's inner radius its elastic strain
// r_m sigma / E under the pressures and CREEP_STRAIN; the mechanical gap is
// their sum with the thermal parts and half the relocation, the thermal gap
// that less the other half.
TEST(PelletAtBurnup, CaseGapFromItsParts) {
  CaseInput input = as_fabricated();
  input.fuel.BURNUP = 30;
  input.built.CREEP_STRAIN = -0.001f;
  input.GAP = 0.012f;  // the pellet's 0.36 in and the gap fill the cladding's 0.372 in
  const CaseResult result = solve_checked(input);
  ASSERT_FALSE(result.error) << result.error->text;
  const double R = input.DPEL / 2.0;
  const double rho = input.fuel.DENSITY * kUraniaTheoreticalDensity;
  const double r_i = input.DROD / 2.0 - input.CLTHK;
  const double r_o = input.DROD / 2.0;
  const double T_mean =
      ((double(result.cladding->TCI) + result.cladding->TCO) / 2 - 32) / 1.8 + 273.15;
  const double sigma =
      (input.built.GAS_PRESSURE * r_i - input.built.COOLANT_PRESSURE * r_o) / (r_o - r_i);  // psi
  const double E = (1.088E11 - 5.475E7 * T_mean) / 6894.757293168;
  for (const GapModel model : kClassicGapModels) {
    const HotGapResult& gap = *result.hot_gap[static_cast<std::size_t>(model)];
    EXPECT_FLOAT_EQ(gap.U_DENS, R * densification_strain(30, largest_densification(100, rho)));
    EXPECT_FLOAT_EQ(gap.U_SWELL, R * solid_swelling_strain(30, rho, false));
    EXPECT_FLOAT_EQ(gap.U_ELASTIC, (r_i + r_o) / 2 * sigma / E);
    EXPECT_FLOAT_EQ(gap.U_CREEP, r_i * double(-0.001f));
    EXPECT_EQ(gap.U_GSWELL, 0);
    const double mechanical = input.GAP / 2.0 + gap.U_CLAD + gap.U_ELASTIC + gap.U_CREEP -
                              gap.U_FUEL - gap.U_DENS - gap.U_SWELL - 0.5 * gap.U_RELOC;
    EXPECT_NEAR(gap.GAP_MECH, 2 * mechanical, 1E-7);
    EXPECT_NEAR(gap.GAP_HOT, 2 * (mechanical - 0.5 * gap.U_RELOC), 1E-7);
    EXPECT_FLOAT_EQ(gap.SIGMA_HOOP, sigma);
    EXPECT_EQ(gap.P_CONTACT, 0);
    EXPECT_FALSE(gap.closed);
  }
}

// The reference rod crept down by 0.8 % closes its mechanical gap: the
// pellet's interference delta = -GAP_MECH/2 raises the hoop stress by
// E delta / r_m, and P_CONTACT = (t sigma + r_o P_cool) / r_i; the thermal
// gap is at its floor (RPEL + RCLAD, 60 micro-inch).
TEST(PelletAtBurnup, ClosedGapPressesThePelletOnTheCladding) {
  CaseInput input = as_fabricated();
  input.fuel.BURNUP = 30;
  input.built.CREEP_STRAIN = -0.008f;
  const CaseResult result = solve_checked(input);
  ASSERT_FALSE(result.error) << result.error->text;
  const double r_i = input.DROD / 2.0 - input.CLTHK;
  const double r_o = input.DROD / 2.0;
  const double T_mean =
      ((double(result.cladding->TCI) + result.cladding->TCO) / 2 - 32) / 1.8 + 273.15;
  const double E = (1.088E11 - 5.475E7 * T_mean) / 6894.757293168;  // psi
  for (const GapModel model : kClassicGapModels) {
    const HotGapResult& gap = *result.hot_gap[static_cast<std::size_t>(model)];
    ASSERT_LT(gap.GAP_MECH, 0) << model_name(model);
    const double free =
        (input.built.GAS_PRESSURE * r_i - input.built.COOLANT_PRESSURE * r_o) / (r_o - r_i);
    const double sigma = free + E * (-gap.GAP_MECH / 2.0) / ((r_i + r_o) / 2);
    EXPECT_NEAR(gap.SIGMA_HOOP, sigma, 1E-5 * std::fabs(sigma));
    EXPECT_NEAR(gap.P_CONTACT, ((r_o - r_i) * sigma + r_o * input.built.COOLANT_PRESSURE) / r_i,
                1E-5 * gap.P_CONTACT);
    EXPECT_TRUE(gap.closed);
    EXPECT_FLOAT_EQ(gap.GAP_HOT, 2 * 60E-6f);
  }
}

}  // namespace
}  // namespace rodheat::testing
