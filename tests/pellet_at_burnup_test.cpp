// The pellet at burnup and the cladding under pressure, term by term against
// the published equations evaluated by hand or independently: densification,
// solid and gaseous swelling, the cladding's elastic strain and contact
// against Lame's thick wall, the contact conductance in its four ranges (a
// case's gap assembled from its parts is in hot_gap_test).
#include "model/pellet_at_burnup.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/cladding_mechanics.hpp"
#include "model/gapcon_model.hpp"
#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat::testing {
namespace {

// The densification curve's offset by plain bisection on [0, 10], an
// evaluation apart from the model's (which brackets the first sign change on
// whole numbers and polishes by TOMS 748).
double bisected_offset(double D1) {
  double low = 0;
  double high = 10;
  for (int i = 0; i < 200; ++i) {
    const double mid = (low + high) / 2;
    (std::exp(-3 * mid) + 2 * std::exp(-35 * mid) - D1 > 0 ? low : high) = mid;
  }
  return (low + high) / 2;
}

// Densification (fuel-at-burnup sheet, section 1) at 95 % TD and RSNTR =
// 100 kg/m3: D1 = 100 x 100 / (3 x 10412) = 0.3201 %, at five burnups.
TEST(PelletAtBurnup, DensificationFollowsTheSheetsEquation) {
  const double rho = 0.95 * kUraniaTheoreticalDensity;
  const double D1 = largest_densification(100, rho);
  EXPECT_NEAR(D1, 100.0 * 100 / (3 * rho), 1E-15);
  const double A2 = bisected_offset(D1);
  for (const double B : {0.1, 0.5, 1.0, 5.0, 10.0}) {
    const double expected = (-D1 + std::exp(-3 * (B + A2)) + 2 * std::exp(-35 * (B + A2))) / 100;
    // Bisection to 2^-200 of the bracket, the model's root to its last bits:
    // the strain agrees to rounding, a part in 1E12 of D1.
    EXPECT_NEAR(densification_strain(B, D1), expected, 1E-14) << B;
  }
  // None below 0.02 MWd/kgU, none grown beyond 10, and about 95 % at 1.
  EXPECT_EQ(densification_strain(0.019, D1), 0);
  EXPECT_EQ(densification_strain(40, D1), densification_strain(10, D1));
  EXPECT_GT(-densification_strain(1, D1) / (D1 / 100), 0.9);
  EXPECT_EQ(densification_strain(5, 0), 0);
  // No root from D1 = 3 % on, and none for a value that is not a number.
  EXPECT_EQ(densification_strain(5, kDensificationWithoutRoot), 0);
  EXPECT_EQ(densification_strain(5, std::numeric_limits<double>::quiet_NaN()), 0);
}

// Solid swelling (sheet, section 2) by hand: 10412 kg/m3 x 2.974E10 x 86400 s
// per MWd/kgU x 2.315E-23 m3 = 6.194E-4 per MWd/kgU from 6 MWd/kgU, a third
// linear; gadolinia-bearing fuel from 0 at 1.867E-23; the cap 0.05/3.
TEST(PelletAtBurnup, SolidSwellingByHand) {
  const double rho = 0.95 * kUraniaTheoreticalDensity;
  const double per_burnup = rho * 2.974E10 * 86400;
  EXPECT_EQ(solid_swelling_strain(5, rho, false), 0);
  EXPECT_NEAR(solid_swelling_strain(30, rho, false), per_burnup * 24 * 2.315E-23 / 3, 1E-15);
  EXPECT_NEAR(solid_swelling_strain(82, rho, false),
              per_burnup * (74 * 2.315E-23 + 2 * 3.211E-23) / 3, 1E-15);
  EXPECT_NEAR(solid_swelling_strain(30, rho, true), per_burnup * 30 * 1.867E-23 / 3, 1E-15);
  EXPECT_DOUBLE_EQ(solid_swelling_strain(1000, rho, false), 0.05 / 3);
}

// Gaseous swelling (sheet, section 2): at 45 MWd/kgU half of the strain,
// 0.5 (4.55E-5 x 1200 - 4.37E-2) = 5.45E-3 at 1200 C, 0.5 (-4.04E-5 x 1500 +
// 7.40E-2) = 6.70E-3 at 1500 C; none below 40 MWd/kgU or outside 960-1832 C.
TEST(PelletAtBurnup, GaseousSwellingByHand) {
  EXPECT_NEAR(gaseous_swelling_strain(1200, 45), 5.45E-3, 1E-15);
  EXPECT_NEAR(gaseous_swelling_strain(1500, 45), 6.70E-3, 1E-15);
  EXPECT_NEAR(gaseous_swelling_strain(1500, 60), 1.34E-2, 1E-15);
  EXPECT_EQ(gaseous_swelling_strain(1500, 39), 0);
  EXPECT_EQ(gaseous_swelling_strain(900, 60), 0);
  EXPECT_EQ(gaseous_swelling_strain(1900, 60), 0);
}

// The thin shell pressed by an interference delta at its inner surface,
// against Lame's thick wall in plane stress: the inner surface of a tube
// under an inner pressure p moves by u = (r_i p / E) [(r_o^2 + r_i^2) /
// (r_o^2 - r_i^2) + nu]. With no gas or coolant pressure the shell's
// P_c = E t delta / (r_m r_i); the two differ by about nu t/r_i (the shell
// leaves out the radial stress), so the tolerance is t/r_i.
TEST(PelletAtBurnup, ThinShellContactAgainstLamesThickWall) {
  const CladdingWall wall{0.00418, 0.00475};  // m: a PWR rod
  const double E = zircaloy_elastic_modulus(620);
  const double nu = 0.3;
  const double delta = 5E-6;
  const Contact shell = contact(wall, 0, 0, delta, E);
  const double ro2 = wall.outer * wall.outer;
  const double ri2 = wall.inner * wall.inner;
  const double lame = delta * E / (wall.inner * ((ro2 + ri2) / (ro2 - ri2) + nu));
  EXPECT_NEAR(shell.pressure / lame, 1, wall.thickness() / wall.inner);
  // At the onset of contact the contact pressure is the gas pressure.
  EXPECT_NEAR(contact(wall, 5E6, 15.5E6, 0, E).pressure, 5E6, 1E-6);
  // The free shell by hand: r_i 5.306, r_o 6.033 mm, 5 and 15.5 MPa give
  // (5.306 x 5 - 6.033 x 15.5) / 0.727 = -92.134 MPa.
  EXPECT_NEAR(hoop_stress({5.306, 6.033}, 5, 15.5), -92.134, 5E-4);
}

// The solid term (sheet, section 6) once in each range of p = P/H, by hand
// with k_f = 3, k_c = 15 W/m-K (k_m = 5), R_f = 40 and R_c = 20 micro-inch:
// R = 44.72 micro-inch = 1.1359E-6 m, E_r = exp(5.738 - 0.528 ln 40) = 44.27.
TEST(PelletAtBurnup, ContactConductanceInItsFourRanges) {
  const double k_m = 5;
  const double scale = std::hypot(40.0, 20.0) * 2.54E-8 * std::exp(5.738 - 0.528 * std::log(40.0));
  const struct {
    double p;
    double expected;
  } ranges[] = {
      {0.02, 0.4167 * k_m * 0.02 / scale * 2.9},
      {0.005, 0.4167 * k_m * 0.005 / scale * 333.3 * 0.005},
      {0.001, 0.00125 * k_m / scale},
      {1E-6, 0.4167 * k_m * std::sqrt(1E-6) / scale},
  };
  for (const auto& range : ranges) {
    EXPECT_NEAR(contact_conductance(3, 15, range.p, 40, 20), range.expected, 1E-12 * range.expected)
        << range.p;
  }
  EXPECT_NEAR(scale, 1.1359E-6 * 44.27, 1E-3 * scale);
}

}  // namespace
}  // namespace rodheat::testing
