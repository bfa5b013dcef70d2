// The whole rod checked: the coolant's energy balance, the chopped cosine's
// closed form for the coolant temperature, a flat shape's heat rates, and the
// slices against solve_checked on their own inputs. The rod is the reference
// rod of rodheat rod: 144 in, 24 slices, 5.5 kW/ft, peaking 1.4, 550 F inlet,
// 2400 lbm/hr, 1.3 BTU/lbm-F, with the reference slice.
#pragma once

#include "verification/rows.hpp"

namespace rodheat::verification {

// The cosine, the flat shape and a table: TOUTLET - TINLET and the sum of
// the slices' powers against the rod's power over FLOW CP.
CheckedTable rod_energy_balance_table();
// Every slice's TBULK against TINLET + q0 Le/(pi FLOW CP) [sin(pi (z - L/2)/Le)
// + sin(pi L/(2 Le))], Le found apart from the library.
CheckedTable chopped_cosine_table();
// The flat shape: the lowest and highest slice QLIN against QAVG.
CheckedTable flat_shape_table();
// The count of result floats of the slices that differ from solve_checked on
// the slice's own inputs, built apart from the rod.
CheckedTable slice_results_table();

// The four, in the order above.
std::vector<CheckedTable> rod_tables();

}  // namespace rodheat::verification
