// The cases of one step of a life: the base case with the step's inputs,
// and the slices it makes (one slice of the stack, or the rod's slices
// under its axial shape), with what each slice's pellet holds.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "rodheat/life.hpp"

namespace rodheat {

struct StepCases {
  std::vector<CaseInput> slices;  // bottom up
  std::vector<double> z;          // each slice's mid-height, in
  double length;                  // each slice's length, in
  double QLIN;                    // the step's heat rate: the slice's, or the rod average
  std::optional<CaseError> error;
};

// The cases of step `step` (from 0), before the rod's state is set on them.
StepCases step_cases(const LifeInput& life, std::size_t step);

// The uranium of a slice's pellet per unit length, kg/m: its UO2 at DENSITY
// of 10960 kg/m3, 0.88 of it uranium (FRAPCON-4 totgas; fuel-life-equations §1).
double uranium_per_metre(const CaseInput& input);

// The uranium of a slice of `length` in, tU.
double slice_uranium(const CaseInput& input, double length);

// The burnup (MWd/tU) a slice gains at QLIN (kW/ft) over `days`.
double burnup_gain(const CaseInput& input, double days);

// The fast flux of a slice (n/m2-s) at step `step` of heat rate QLIN: the
// given list's (the rod average, in proportion to the slice's power), or
// FLUX_FACTOR (by default FRAPCON-4's 0.221E17 n/m2-s per W/g of fuel,
// TimeStep.f90, frpcon; §0) times the slice's heat rate.
double fast_flux(const LifeInput& life, const CaseInput& slice, double QLIN, std::size_t step);

}  // namespace rodheat
