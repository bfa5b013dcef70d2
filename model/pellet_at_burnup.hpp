// The pellet's change of size with burnup, as FRAPCON-4 evaluates it: its
// densification, the swelling of its solid fission products and, at high
// burnup and temperature, the swelling of its fission gas. Plain double
// arithmetic; burnup in MWd/kgU (GWd/tU), densities in kg/m3, strains as
// linear fractions (negative: the pellet shrinks).
#pragma once

namespace rodheat {

// The theoretical density of UO2 (kg/m3), against which DENSITY is a fraction.
inline constexpr double kUraniaTheoreticalDensity = 10960;

// The largest linear densification (%) of a fuel of density rho (kg/m3)
// whose resintering test gains `resintering` (kg/m3): D1 = 100 RSNTR / (3 rho).
double largest_densification(double resintering, double rho);
// FRAPCON gives no densification where the root of its curve does not exist,
// D1 of 3 % and more.
inline constexpr double kDensificationWithoutRoot = 3;

// Densification's linear strain at a burnup; 0 for D1 of 3 % and more.
double densification_strain(double burnup, double largest);

// The solid fission products' linear swelling strain at a burnup, summed
// from zero, capped at 0.05/3; with gadolinia from zero burnup at its own rate.
double solid_swelling_strain(double burnup, double rho, bool gadolinia);

// The fission gas's linear swelling strain of a ring at T (C) and a burnup.
double gaseous_swelling_strain(double T_celsius, double burnup);

}  // namespace rodheat
