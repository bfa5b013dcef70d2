// Correlations taken past the edge of their range: gapcon's accommodation
// coefficients held at 1500 K, and the warnings of a checked case whose
// classic correlation breaks the physics of a heated rod (a negative
// conductance, a centre below the surface). The unchecked solve refuses a
// case that needs an option it does not choose.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat::testing {
namespace {

bool warns(const CaseResult& result, const std::string& part, std::optional<GapModel> model) {
  return std::any_of(result.warnings.begin(), result.warnings.end(), [&](const CaseWarning& w) {
    return w.kind == WarningKind::outside_validity && w.model == model &&
           w.text.find(part) != std::string::npos;
  });
}

// The jump distance at a gas temperature T_g above 1500 K, by hand, with the
// coefficients at 1500 K: a_He = 0.425 - 2.3E-4 x 1500 = 0.08 and a_Xe =
// 0.749 - 2.5E-4 x 1500 = 0.374, helium's at its molar mass 4.0026 on the
// line between them, and the case's helium alone (its xenon fraction is
// raised to 1E-8 by the gas mixture, a part in 1E7 of the sum):
//   d = 2.23 (k sqrt(T_g) / P) / (a(4.0026) / sqrt(4.0026)) cm,
// with k the gas conductivity in BTU/s-ft-F and P in psia. The gas path of
// the gap entered hot is g + d, g = GAP / 2, so HGAS = XKMIX / ((g + d) / 12).
TEST(CorrelationEdges, AccommodationHeldAtItsEdgeKeepsTheConductancePositive) {
  CaseInput input;
  input.physics.gap_models = GapModelSet::all;
  input.built.TWALL = 2850;
  input.QLIN = 8;
  const CaseResult result = solve_checked(input);
  ASSERT_FALSE(result.error) << result.error->text;
  const GapconResult& gapcon = *result.gapcon;
  EXPECT_GT(gapcon.HGAS, 0);
  EXPECT_GT(gapcon.HGAPM4, 0);
  const double T_g = (double(gapcon.TSG) + result.cladding->TCI) / 2;
  const double kelvin = (T_g - 32) / 1.8 + 273.15;
  ASSERT_GT(kelvin, 1848);  // past the helium line's zero
  const double d_cm = 2.23 * (gapcon.XKMIX / 3600 * std::sqrt(kelvin) / input.built.GAS_PRESSURE) /
                      ((0.08 + (0.374 - 0.08) * 0.0026 / 127) / std::sqrt(4.0026));
  const double path = input.GAP / 2 + d_cm / 2.54;
  // Each float rounds to 6E-8; the gas temperature moves d by half its own part.
  EXPECT_NEAR(gapcon.HGAS, gapcon.XKMIX / (path / 12), 1E-6 * gapcon.HGAS);
  EXPECT_TRUE(warns(result, "held at their values at 1500 K", GapModel::gapcon));

  // Below the edge, no warning: the reference rod's gap gas lies near 800 K.
  CaseInput reference;
  reference.physics.gap_models = GapModelSet::all;
  EXPECT_FALSE(warns(solve_checked(reference), "1500 K", GapModel::gapcon));
}

struct BrokenPhysics {
  const char* what;
  void (*set)(CaseInput&);
  GapModel model;
  const char* warning;
};

// Each classic correlation past its range: Ross/Stoute's roughness
// coefficient CRS = 2.75 - 0.00017 PCON turns negative above PCON 16176,
// and with rough surfaces its negative roughness path outweighs the jumps;
// Weisman/McDonald's conductivity factor below 0 (a xenon gap at 3200 F)
// puts the centre below the surface.
TEST(CorrelationEdges, ClassicCorrelationsPastTheirRangeAreWarnedAbout) {
  const BrokenPhysics cases[] = {
      {"Ross/Stoute at a contact pressure of 30000",
       [](CaseInput& c) {
         c.PCON = 30000;
         c.GAP = 0;
         c.RPEL = 200;
         c.RCLAD = 200;
       },
       GapModel::ross_stoute, "Ross/Stoute: HGAS -"},
      {"Weisman/McDonald with xenon at 3200 F",
       [](CaseInput& c) {
         c.QLIN = 5;
         c.DROD = 0.21f;
         c.CLTHK = 0.027f;
         c.DPEL = 0.153f;
         c.GAP = 0;
         c.XHE = 0;
         c.XXE = 1;
         c.built.TWALL = 3200;
       },
       GapModel::weisman_mcdonald, "Weisman/McDonald: TO "},
  };
  for (const BrokenPhysics& broken : cases) {
    CaseInput input;
    broken.set(input);
    const CaseResult result = solve_checked(input);
    ASSERT_FALSE(result.error) << broken.what << ": " << result.error->text;
    EXPECT_TRUE(warns(result, broken.warning, broken.model)) << broken.what;
    EXPECT_TRUE(warns(result, "correlation is outside its range", broken.model)) << broken.what;
  }
  // The reference rod keeps its warnings.
  EXPECT_TRUE(solve_checked(CaseInput{}).warnings.empty());
}

// The unchecked solve refuses what no model solves, as the checked one does:
// a hole without the integral interior gave a NaN average temperature.
TEST(CorrelationEdges, UncheckedSolveRefusesAnOptionTheInputsNeed) {
  CaseInput input;
  input.built.HOLE = 0.07f;
  const CaseResult result = solve(input);
  ASSERT_TRUE(result.error);
  EXPECT_EQ(result.error->quantity, "HOLE");
  EXPECT_EQ(result.error->text, solve_checked(input).error->text);
  EXPECT_FALSE(result.dean);
  for (const auto& pellet : result.pellet) EXPECT_FALSE(pellet);
}

}  // namespace
}  // namespace rodheat::testing
