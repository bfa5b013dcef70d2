// The textbook gap: every gap model takes the given conductance HGAP_FIXED
// (times GAP_H_FACTOR), with no loop, no radiation, gas or contact term, no
// contact fraction and no conductivity factor:
//
//   TS = TCI + FDF q' / (2 pi R HGAP_FIXED).
#pragma once

#include "model/single.hpp"
#include "model/working_store.hpp"

namespace rodheat {

// Writes the gap model's surface temperature TS and conductance HGAP; the
// parts the fixed conductance has none of (HGAPR, HSOLID, HGAS, FCON, XKMIX)
// are 0, and FAC is 1.
void fixed_gap_stage(WorkingStore& w, Single& TS, Single& HGAP);

}  // namespace rodheat
