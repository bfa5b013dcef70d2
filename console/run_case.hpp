// The model and report writes of one case, in their fixed order.
#pragma once

#include "records/units.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat {

// Solves the case held in the record and writes, model by model, the
// warnings that arose to the console and the finished result block to the
// report; a fault ends the run after the blocks finished before it. The
// record then holds the case as the model left it.
void run_case(Units& units, CaseInput& record);

}  // namespace rodheat
