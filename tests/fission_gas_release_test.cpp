// The Forsberg–Massih release of a pellet ring against the worked numbers of
// fuel-life-equations §9 (an independent evaluation of the same equations,
// given to three figures): the diffusion coefficient, the first step's
// arrival at the grain boundaries, the saturation, and the first burst of a
// ring at constant temperature. Then its properties: the burst's burnup
// hardly moves with the step's length, rapid heating halves the saturation,
// and the pellet's fraction and its equal-area rings by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "life/forsberg_massih.hpp"

namespace rodheat::testing {
namespace {

// The sheet's values have three significant figures.
constexpr double kThreeFigures = 5E-3;

constexpr double kSecondsPerDay = 86400;
constexpr double kPressure = 5E6;  // Pa

// Gas produced per MWd/tU in fuel of 95 % theoretical density (mol/m3).
constexpr double kGasPerBurnup = 0.95 * 0.013336;

MassihStep constant_step(double T, double days, double burnup_per_day) {
  const double burnup = burnup_per_day * days;
  return {T, days * kSecondsPerDay, burnup * kGasPerBurnup, burnup, kPressure, kMassihGrainRadius,
          5};
}

// A ring at constant temperature gaining 40 MWd/tU a day, stepped to its
// first burst.
MassihRing ring_at_first_burst(double T, double days) {
  MassihRing ring;
  while (ring.released == 0) advance_massih_ring(ring, constant_step(T, days, 40));
  return ring;
}

struct DiffusionCase {
  double T;
  double burnup;  // MWd/tU
  double D;       // m2/s, the sheet's
};

TEST(FissionGasRelease, DiffusionCoefficientIsTheSheets) {
  const DiffusionCase cases[] = {{1500, 0, 3.20E-19}, {1800, 0, 1.15E-18}, {1500, 60000, 5.50E-18}};
  for (const DiffusionCase& c : cases) {
    EXPECT_NEAR(massih_diffusion_coefficient(c.T, c.burnup), c.D, kThreeFigures * c.D)
        << c.T << " K, " << c.burnup << " MWd/tU";
  }
}

TEST(FissionGasRelease, FirstYearAt1500KBringsTheSheetsShareToTheBoundaries) {
  const double year = 365 * kSecondsPerDay;
  const double a = kMassihGrainRadius;
  const double tau = massih_diffusion_coefficient(1500, 0) * year / (a * a);
  EXPECT_NEAR(tau, 0.404, kThreeFigures * 0.404);
  // With nothing in the grains before, the share of the step's production
  // that reaches the boundaries is S2 / (S2 - S1); a small production stays
  // below saturation, so it is all still on the boundaries or re-solved.
  MassihRing ring;
  advance_massih_ring(ring, {1500, year, 1, 1 / kGasPerBurnup, kPressure, a, 5});
  EXPECT_EQ(ring.released, 0);
  EXPECT_NEAR((ring.boundary + ring.resolved) / ring.produced, 0.840, kThreeFigures * 0.840);
}

TEST(FissionGasRelease, SaturationIsTheSheets) {
  EXPECT_NEAR(massih_saturation(1500, kPressure, kMassihGrainRadius), 8.52, kThreeFigures * 8.52);
}

struct BurstCase {
  double T;
  double burnup;    // MWd/kgU, of the first burst
  double fraction;  // the ring's just after it
};

TEST(FissionGasRelease, FirstBurstAtConstantTemperatureIsTheSheets) {
  // 10-day steps as the sheet's: each adds 0.4 MWd/kgU, so the burst's
  // burnup is known to within a step.
  const BurstCase cases[] = {
      {1400, 37.2, 0.899}, {1500, 22.4, 0.893}, {1600, 14.8, 0.891}, {1700, 10.0, 0.887}};
  for (const BurstCase& c : cases) {
    const MassihRing ring = ring_at_first_burst(c.T, 10);
    EXPECT_NEAR(ring.burnup / 1000, c.burnup, 0.5) << c.T << " K";
    EXPECT_NEAR(massih_ring_fraction(ring), c.fraction, kThreeFigures * c.fraction) << c.T << " K";
    EXPECT_NEAR(ring.in_grain + ring.boundary + ring.resolved + ring.released, ring.produced,
                1E-12 * ring.produced)
        << c.T << " K: gas kept";
  }
}

TEST(FissionGasRelease, FirstBurstHardlyMovesWithTheStepLength) {
  // The sheet: steps of 1 to 25 days move the onset by less than 1 MWd/kgU.
  // Re-solution stays on in steps under a day, so half-day steps keep it too.
  for (const double T : {1400.0, 1500.0, 1600.0, 1700.0}) {
    const double ten_days = ring_at_first_burst(T, 10).burnup / 1000;
    for (const double days : {0.5, 1.0, 5.0, 25.0}) {
      EXPECT_NEAR(ring_at_first_burst(T, days).burnup / 1000, ten_days, 1)
          << T << " K, " << days << "-day steps";
    }
  }
}

struct HeatingCase {
  double committed;  // K, the ring's last committed temperature (0: none)
  double T;          // K
  double hours;
  double heat_rate;  // kW/ft
  bool bursts;
};

TEST(FissionGasRelease, RapidHeatingHalvesTheSaturation) {
  // 5 mol/m3 on the boundaries lies between half the saturation at 1850 K
  // (3.46) and the whole saturation at 1750 K (7.30) (massih_saturation's
  // closed form at 5 MPa).
  const HeatingCase cases[] = {{1500, 1850, 1, 10, true},  {1500, 1850, 1, 9, false},
                               {1500, 1850, 4, 10, true},  {1500, 1850, 4.1, 10, false},
                               {1500, 1750, 1, 10, false}, {0, 1850, 1, 10, false}};
  for (const HeatingCase& c : cases) {
    MassihRing ring;
    ring.boundary = 5;
    ring.temperature = c.committed;
    advance_massih_ring(ring,
                        {c.T, c.hours * 3600, 0, 0, kPressure, kMassihGrainRadius, c.heat_rate});
    EXPECT_EQ(ring.released > 0, c.bursts) << c.committed << " K to " << c.T << " K in " << c.hours
                                           << " h at " << c.heat_rate << " kW/ft";
    EXPECT_EQ(ring.temperature, c.T);
  }
}

MassihRing ring_of(double burnup, double released_share) {
  MassihRing ring;
  ring.burnup = burnup;
  ring.produced = burnup * kGasPerBurnup;
  ring.released = released_share * ring.produced;
  return ring;
}

struct PelletCase {
  std::vector<MassihRing> rings;
  double node_burnup;  // MWd/tU
  double fraction;     // by hand
};

TEST(FissionGasRelease, PelletFractionByHand) {
  // Rings without release keep the athermal 0.7E-7 per MWd/tU: 0.0028 at
  // 40000 and 0.0042 at 60000, so (0.0028 x 40000 + 0.0042 x 60000) / (2 Bu).
  const PelletCase cases[] = {
      {{ring_of(40000, 0), ring_of(60000, 0)}, 40000, 364.0 / 80000},
      {{ring_of(40000, 0), ring_of(60000, 0)}, 50000, 364.0 / 100000 + 0.01},
      {{ring_of(50000, 0.1), ring_of(50000, 0.1)}, 50000, 0.1},
      {{ring_of(60000, 0.2), MassihRing{}}, 60000, 0.1},
      {{MassihRing{}, MassihRing{}}, 0, 0}};
  for (const PelletCase& c : cases) {
    EXPECT_NEAR(massih_pellet_fraction(c.rings, c.node_burnup), c.fraction, 1E-12)
        << c.node_burnup << " MWd/tU";
  }
}

TEST(FissionGasRelease, RingsHaveEqualAreas) {
  // Each ring's outer radius squared is its evaluation radius squared plus
  // half its area (r_k^2 = r_out,k^2 - dA/2): the rings' outer radii must
  // step by dA = (1 - h^2)/N from the hole and reach the surface.
  for (const double hole : {0.0, 0.2}) {
    const double dA = (1 - hole * hole) / kMassihRings;
    double inner_squared = hole * hole;
    for (std::size_t k = 0; k < kMassihRings; ++k) {
      const double r = massih_ring_radius(k, kMassihRings, hole);
      const double outer_squared = r * r + dA / 2;
      EXPECT_NEAR(outer_squared - inner_squared, dA, 1E-12) << "hole " << hole << ", ring " << k;
      inner_squared = outer_squared;
    }
    EXPECT_NEAR(inner_squared, 1, 1E-12) << "hole " << hole;
  }
}

}  // namespace
}  // namespace rodheat::testing
