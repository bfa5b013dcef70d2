// The model stages and report writes of one case, in their fixed order.
#pragma once

#include "model/working_store.hpp"
#include "records/units.hpp"

namespace rodheat {

void run_case(Units& units, WorkingStore& store);

}  // namespace rodheat
