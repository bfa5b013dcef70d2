// The fission gas of one slice: its pellet's Forsberg–Massih rings over the
// temperature profile of the model that drives the rod's state.
#pragma once

#include <vector>

#include "life/forsberg_massih.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat {

struct SliceGas {
  std::vector<MassihRing> rings;  // innermost first
  std::vector<double> radii;      // each ring's r/R
  std::vector<double> power;      // each ring's power over the pellet's average
};

// The rings of a fresh pellet of the case: equal areas between the hole and
// the surface, their power uniform or shaped as I0(KAPPA r).
SliceGas fresh_slice_gas(const CaseInput& input);

// The conditions of the slice over a step.
struct SliceStep {
  double seconds;       // the step's length
  double burnup_gain;   // the slice's, MWd/tU
  double pressure;      // the rod's gas, Pa
  double grain_radius;  // m
};

// Advances the rings over the step at the temperatures of the profile (F,
// equally spaced in r from the hole or centre to the surface).
void advance_slice_gas(SliceGas& gas, const CaseInput& input, const std::vector<float>& profile,
                       const SliceStep& step);

// The fraction of the slice's fission gas released at its burnup (MWd/tU).
double slice_release_fraction(const SliceGas& gas, double burnup);

}  // namespace rodheat
