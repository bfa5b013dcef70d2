// The Forsberg–Massih fission gas release of one ring of the pellet, as
// FRAPCON-4 codes it (frap/FissionGas.f90, massih; fuel-life-equations §2):
// the gas produced in the grains diffuses to the grain boundaries (Forsberg
// and Massih, JNM 135 (1985) 140, with production constant over each step),
// part of what arrives is re-solved into the grains, and the boundary gas is
// released all at once when it passes the saturation of the boundaries.
// Plain double arithmetic, SI units unless said; burnup in MWd/tU.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace rodheat {

// The grain radius (m) of the 10 µm grain diameter FRAPCON-4 forces whatever
// its input (fuel-life-equations §2).
inline constexpr double kMassihGrainRadius = 5E-6;

// The effective diffusion coefficient of fission gas in UO2 (m2/s) at T (K)
// and the ring's burnup (MWd/tU): D = 12 max(D1, D2) as coded, with neither
// the MOX factor nor a bias.
double massih_diffusion_coefficient(double T, double burnup);

// The grain-boundary saturation concentration G_s (mol/m3) at T (K), rod gas
// pressure (Pa) and grain radius a (m).
double massih_saturation(double T, double pressure, double grain_radius);

// The state of one ring kept between steps.
struct MassihRing {
  std::array<double, 4> g{};  // the four kernel terms of the in-grain solution
  double in_grain = 0;        // gas in the grains, mol/m3
  double boundary = 0;        // gas on the grain boundaries, mol/m3
  double resolved = 0;        // gas re-solved from the boundaries (the R pool), mol/m3
  double released = 0;        // gas released so far (C_rel), mol/m3
  double produced = 0;        // gas produced so far (G_k), mol/m3
  double burnup = 0;          // the ring's burnup (Bu_k), MWd/tU
  double temperature = 0;     // K, at the last committed step (0: none yet)
};

// One step of a ring.
struct MassihStep {
  double temperature;   // K, the ring's temperature over the step
  double seconds;       // the step's length, s
  double produced;      // gas produced in the ring over the step, mol/m3 (dG N w_k)
  double burnup;        // the ring's burnup gained over the step, MWd/tU (dBu N w_k)
  double pressure;      // rod gas pressure, Pa
  double grain_radius;  // m
  double heat_rate;     // the slice's linear heat rate, kW/ft
};

// Advances the ring over the step and commits it. The ring first gains the
// step's burnup and production; the gas diffuses in the grains at the
// diffusion coefficient of the ring's new burnup, and what arrives at the
// boundaries is shared between them and the re-solved pool. Re-solution is
// on whatever the step's length (FRAPCON-4 switches it off for steps under a
// day, which makes its release depend on how the history is cut into steps).
// When the boundary gas passes the saturation, it and the re-solved pool are
// all released. The saturation is halved for rapid heating: the ring hotter
// by more than 300 K than at its last committed step (none for a ring without
// one), over 9 kW/ft and a step under 0.17 d.
// A step of zero length only sets the ring's temperature: it gains no burnup,
// so it produces nothing.
void advance_massih_ring(MassihRing& ring, const MassihStep& step);

// The ring's release fraction: released over produced, floored at the
// athermal release; 0 for a ring that produced nothing.
double massih_ring_fraction(const MassihRing& ring);

// The fraction released from a pellet of rings at the pellet's burnup
// node_burnup (MWd/tU), with FRAPCON-4's addition at high burnup; 0 at zero
// burnup.
double massih_pellet_fraction(const std::vector<MassihRing>& rings, double node_burnup);

// The radius, as a fraction of the pellet's, at which ring k of `rings`
// equal-area rings between the hole (radius fraction hole_fraction) and the
// pellet's surface is evaluated. Ring 0 is the innermost.
double massih_ring_radius(std::size_t k, std::size_t rings, double hole_fraction);

// FRAPCON-4's default number of rings.
inline constexpr std::size_t kMassihRings = 45;

}  // namespace rodheat
