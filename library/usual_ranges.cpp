#include <vector>

#include "rodheat/rodheat.hpp"

namespace rodheat {

// Ranges wide enough for light-water and fast-reactor rods of any size in
// use (coolant from freezing water to sodium near 540 C), in the model's units (in, micro-inch,
// kW/ft, F, BTU/hr-ft2-F). The quantities entered in the engineer's own units (PCON, ALPHA, EMPC,
// HMEYER) and those whose checks already bound them have none.
const std::vector<UsualRange>& usual_ranges() {
  static const std::vector<UsualRange> ranges = {
      {"QLIN", 0.1, 25},
      {"HFILM", 100, 100000},
      {"TBULK", 32, 1000},
      {"DPEL", 0.1, 1},
      {"DROD", 0.15, 1.2},
      {"CLTHK", 0.005, 0.1},
      {"FDF", 0.5, 1},
      {"RPEL", 1, 1000},
      {"RCLAD", 1, 1000},
      {"GAP", 0, 0.03},
      // An annular pellet's hole up to 5 mm; a cladding surface from
      // freezing water to sodium near 700 C; a fuel conductivity from 1 to 10
      // W/mK; a gap conductance from 300 to 200000 W/m2K; a gap gas pressure
      // from 0.1 to 20 MPa.
      {"HOLE", 0, 0.2},
      {"TWALL", 32, 1300},
      {"FUEL_K", 0.55, 5.8},
      {"HGAP_FIXED", 50, 35000},
      {"GAS_PRESSURE", 14.5, 2900},
  };
  return ranges;
}

}  // namespace rodheat
