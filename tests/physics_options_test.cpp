// The opt-in physics of a case: the integral interior and the grey-body
// radiation of the Dean model, at the edges the verification tables do not
// reach. Their agreement with the analytic solutions is checked under
// verification/.
#include <gtest/gtest.h>

#include <cmath>

#include "model/conductivity_integral.hpp"
#include "model/dean_model.hpp"
#include "model/integral_interior_stage.hpp"
#include "model/interior_stage.hpp"
#include "model/properties.hpp"
#include "support/model_case.hpp"

namespace rodheat::model_test {
namespace {

class IntegralInteriorTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    w.PI = 3.14159f;  // as the cladding stage leaves it
  }
};

TEST_F(IntegralInteriorTest, NoHeatLeavesThePelletAtItsSurfaceTemperature) {
  w.QLIN = 0;
  integral_interior_stage(w, 1007.5f);
  for (const Single* point : {&w.TO, &w.T14, &w.T12, &w.T34}) EXPECT_EQ(*point, 1007.5f);
}

TEST_F(IntegralInteriorTest, NegativeHeatRateLiesBelowTheSurfaceInOrder) {
  // The root lies below the surface: the bracket steps downwards.
  w.QLIN = -6;
  integral_interior_stage(w, 1007.5f);
  EXPECT_LT(w.TO, w.T14);
  EXPECT_LT(w.T14, w.T12);
  EXPECT_LT(w.T12, w.T34);
  EXPECT_LT(w.T34, 1007.5f);
  // The integral of KFUEL from TO up to the surface is the whole q'/(4 PI).
  const double integral =
      fuel_conductivity_antiderivative(1007.5) - fuel_conductivity_antiderivative(w.TO);
  EXPECT_NEAR(integral, 6 * 3414 / (4 * 3.14159), KFUEL(w.TO) * kIntegralTemperatureTolerance);
}

TEST(ConductivityIntegralTest, RootSearchEndsAtTheLowestTemperature) {
  // An integral that stays above the target down to its lowest temperature:
  // the bracket halves its distance to 0 until no double is left between.
  const ConductivityIntegral bounded{[](double T) { return T; }, 0};
  EXPECT_NEAR(temperature_for_integral(bounded, 1, -5), 0, kIntegralTemperatureTolerance);
}

TEST_F(IntegralInteriorTest, FactorIsTakenAtTheSurfaceConductivity) {
  w.XKMIX = 0.1574f;
  integral_interior_stage_with_factor(w, 1007.5f);
  EXPECT_EQ(w.XKF, KFUEL(1007.5f));
  WorkingStore at_surface = w;
  conductivity_factor(at_surface);
  EXPECT_EQ(w.FAC, at_surface.FAC);
  EXPECT_LT(w.FAC, 1.0f);
  // KFUEL times FAC carries q'/(4 PI) from the surface to the centre.
  const double integral =
      fuel_conductivity_antiderivative(w.TO) - fuel_conductivity_antiderivative(1007.5);
  EXPECT_NEAR(integral * w.FAC, 6 * 3414 / (4 * 3.14159),
              KFUEL(w.TO) * w.FAC * kIntegralTemperatureTolerance);
}

TEST_F(IntegralInteriorTest, FactorOf1GivesTheTemperaturesWithoutFactor) {
  w.GAP = 0.0025f;  // the gap term is 0
  w.XKMIX = 0.1574f;
  integral_interior_stage(w, 1007.5f);
  const WorkingStore without_factor = w;
  integral_interior_stage_with_factor(w, 1007.5f);
  EXPECT_EQ(w.FAC, 1.0f);
  EXPECT_EQ(w.TO, without_factor.TO);
  EXPECT_EQ(w.T34, without_factor.T34);
}

using GreyBodyRadiationTest = ModelTest;

// SIGMA (T1^2 + T2^2)(T1 + T2) over the grey-body exchange factor of the
// reference rod's pellet and cladding, temperatures in F.
double grey_body_formula(const WorkingStore& w, double pellet_surface) {
  const double T1 = pellet_surface + 460;
  const double T2 = w.TCI + 460;
  const double exchange = 1 / w.EMFUEL + (w.DPEL / 2) / (w.DROD / 2 - w.CLTHK) * (1 / w.EMCLAD - 1);
  return 1.714E-09f * (T1 * T1 + T2 * T2) * (T1 + T2) / exchange;
}

struct GreyBodyCase {
  const char* name;
  float PCON;
  float QLIN;
  Single WorkingStore::*pellet_side;  // the surface temperature radiating
};

TEST_F(GreyBodyRadiationTest, ConductanceIsTakenWhereTheClassicFormTakesIt) {
  const GreyBodyCase cases[] = {
      // A closed gap radiates from the starting estimate TS0 in every pass.
      {"closed gap", 1000, 6, &WorkingStore::TS0},
      // With no heat TSD equals TCI: the classic form divides zero by zero,
      // the factored grey-body form does not divide by the difference.
      {"no heat", 0, 0, &WorkingStore::TSD},
  };
  for (const GreyBodyCase& c : cases) {
    w = worked_case();
    w.PCON = c.PCON;
    w.QLIN = c.QLIN;
    cladding_stage(w, sink);
    dean_model(w, sink, RadiationForm::grey_body);
    // Relative rounding of the stored EMFAC and HGAPR.
    EXPECT_NEAR(w.HGAPR / grey_body_formula(w, w.*c.pellet_side), 1.0, 2E-7) << c.name;
  }
  EXPECT_EQ(w.TSD, w.TCI);  // the last case, without heat
}

}  // namespace
}  // namespace rodheat::model_test
