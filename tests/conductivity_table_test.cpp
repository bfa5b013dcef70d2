// The table of a conductivity integral against the closed form of a
// conductivity that has one, k = 1/(a + b T) (the phonon form of oxide fuel):
// K(T) = ln((a + b T) / (a + b TBASE)) / b.
#include "model/conductivity_table.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rodheat::testing {
namespace {

struct Phonon {
  double a;
  double b;
  double operator()(double T) const { return 1 / (a + b * T); }
  double integral(double from, double to) const {
    return std::log((a + b * to) / (a + b * from)) / b;
  }
  double temperature(double from, double integral) const {
    return ((a + b * from) * std::exp(b * integral) - a) / b;
  }
  // The cubic's error bound h^4/384 max|k'''| over T >= from, with
  // k''' = -6 b^3 / (a + b T)^4, largest at `from`.
  double integral_bound(double from) const {
    return std::pow(kTablePiece, 4) / 384 * 6 * b * b * b / std::pow(a + b * from, 4);
  }
};

TEST(ConductivityTable, FollowsTheClosedFormWithinTheCubicsBound) {
  const double TBASE = 600;  // F
  for (const Phonon k : {Phonon{0.05, 2.4E-4}, Phonon{0.3, 1.0E-4}}) {
    ConductivityTable table(k, TBASE);
    const double bound = k.integral_bound(TBASE);
    for (double T = TBASE; T < TBASE + 5000; T += 37.3) {
      const double K = k.integral(TBASE, T);
      EXPECT_NEAR(*table.integral_to(T), K, bound + 1E-12 * K) << T;
      // The inverse errs by the integral's error over the conductivity, at
      // most 1/k at T, and by its Newton steps' tolerance.
      EXPECT_NEAR(*table.temperature_for(K), T, bound / k(T) + kTableTolerance + 1E-12 * T) << T;
    }
  }
}

TEST(ConductivityTable, FindsNothingPastItsEndOrWhereTheConductivityFails) {
  const double TBASE = 600;
  ConductivityTable table(Phonon{0.05, 2.4E-4}, TBASE);
  const double top = TBASE + (kTableNodes - 1) * kTablePiece;
  EXPECT_TRUE(table.integral_to(top - 1));
  EXPECT_FALSE(table.integral_to(top));
  EXPECT_FALSE(table.integral_to(TBASE - 1));
  EXPECT_FALSE(table.integral_to(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(table.temperature_for(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(table.temperature_for(Phonon{0.05, 2.4E-4}.integral(TBASE, top + 1)));
  EXPECT_FALSE(table.temperature_for(-1));

  // A conductivity that turns negative 1000 F above the base: the table ends there.
  ConductivityTable failing([](double T) { return 1600 - T; }, TBASE);
  EXPECT_TRUE(failing.integral_to(1500));
  EXPECT_FALSE(failing.integral_to(1650));
}

}  // namespace
}  // namespace rodheat::testing
