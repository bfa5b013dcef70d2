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
};

// A cubic Hermite polynomial errs by at most w^4/384 times the largest fourth
// derivative over its piece of width w. For K(T) that is k''' = -6 b^3 /
// (a + b T)^4, largest at the piece's start; for T(K), whose n-th derivative
// is b^(n-1) (a + b T), it is b^3 (a + b T), largest at the piece's end.
double integral_bound(const Phonon& k, double start) {
  return std::pow(kTablePiece, 4) / 384 * 6 * std::pow(k.b, 3) / std::pow(k.a + k.b * start, 4);
}
double temperature_bound(const Phonon& k, double start) {
  const double width = k.integral(start, start + kTablePiece);
  return std::pow(width, 4) / 384 * std::pow(k.b, 3) * (k.a + k.b * (start + kTablePiece));
}
// The nodes' integrals carry the 4-point Gauss-Lobatto rule's error from
// TBASE up: per piece of half-width h, 8.466E-5 h^7 |k^(6)| (Abramowitz and
// Stegun, Lobatto integration), with k^(6) = 720 b^6 / (a + b T)^7, largest at its start.
double quadrature_bound(const Phonon& k, double TBASE, double end) {
  double sum = 0;
  for (double T = TBASE; T < end; T += kTablePiece) {
    sum += 8.466E-5 * std::pow(kTablePiece / 2, 7) * 720 * std::pow(k.b, 6) /
           std::pow(k.a + k.b * T, 7);
  }
  return sum;
}

TEST(ConductivityTable, FollowsTheClosedFormWithinTheCubicsBound) {
  const double TBASE = 600;  // F
  for (const Phonon k : {Phonon{0.05, 2.4E-4}, Phonon{0.3, 1.0E-4}}) {
    ConductivityTable table(k, TBASE);
    for (double T = TBASE; T < TBASE + 5000; T += 37.3) {
      const double start = TBASE + std::floor((T - TBASE) / kTablePiece) * kTablePiece;
      const double K = k.integral(TBASE, T);
      // Beside the bounds, the rounding of sums of about 100 terms.
      const double nodes = quadrature_bound(k, TBASE, start + kTablePiece) + 1E-13 * K;
      EXPECT_NEAR(*table.integral_to(T), K, integral_bound(k, start) + nodes) << T;
      EXPECT_NEAR(*table.temperature_for(K), T,
                  temperature_bound(k, start) + nodes / k(start + kTablePiece) + 1E-13 * T)
          << T;
    }
  }
}

TEST(ConductivityTable, FindsNothingPastItsEndOrWhereTheConductivityFails) {
  const double TBASE = 600;
  const Phonon k{0.05, 2.4E-4};
  ConductivityTable table(k, TBASE);
  const double top = TBASE + (kTableNodes - 1) * kTablePiece;
  EXPECT_TRUE(table.integral_to(top - 1));
  EXPECT_FALSE(table.integral_to(top));
  EXPECT_FALSE(table.integral_to(TBASE - 1));
  EXPECT_FALSE(table.integral_to(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(table.temperature_for(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(table.temperature_for(k.integral(TBASE, top + 1)));
  EXPECT_FALSE(table.temperature_for(-1));

  // A conductivity that reaches 0 1000 F above the base: the table ends there.
  ConductivityTable failing([](double T) { return 1600 - T; }, TBASE);
  EXPECT_TRUE(failing.integral_to(1500));
  EXPECT_FALSE(failing.integral_to(1650));
}

}  // namespace
}  // namespace rodheat::testing
