// The rod's free volume and its parts at their temperatures: the gap, the
// pellet's cracks and hole in every slice, and the plenum with everything
// else of the cold free volume.
#pragma once

#include <vector>

#include "life/rod_gas.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat {

// The cold gap and hole of a slice of `length` in (in3).
double cold_gap_volume(const CaseInput& input, double length);

// FRAPI's default plenum: 6.3386 in at the cladding's inner diameter, less a
// spring of 30 turns of 0.0394 in wire on a 0.3 in coil (FRAPCON-4
// frap/driver.f90, driver_deft; fuel-life-equations §8) (in3).
double default_plenum_volume(const CaseInput& input);

// The hot free volume of a slice of `length` in, solved, from its gapcon
// block, the model that drives the rod's state (fuel-life-equations §4,
// frap/void.f90, volume):
// - the thermal gap, pi L (d_ci^2 - (d_ci - t)^2) / 4 with the hot inner
//   diameter d_ci and the diametral thermal gap t, at (TCI + TS) / 2;
// - the cracks the relocation opened beyond it, up to the mechanical gap,
//   at the pellet's average temperature (FRAPCON-4 takes the average of the
//   surface and the innermost ring below 0.8 of the sintering temperature);
// - the hole, at the centre temperature.
// Volumes in m3, temperatures in K.
void add_slice_volumes(const CaseInput& input, const CaseResult& result, double length,
                       std::vector<GasVolume>& volumes);

}  // namespace rodheat
