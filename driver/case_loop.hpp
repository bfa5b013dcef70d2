// The case loop: mode answer, case record by dialogue or from the case file,
// the model stages and report writes of the case, until the answer 0.
#pragma once

#include "model/working_store.hpp"
#include "records/units.hpp"

namespace rodheat {

// Runs passes until the answer 0 stops the run (stop_run) or an error ends it.
[[noreturn]] void run_case_loop(Units& units, WorkingStore& store);

}  // namespace rodheat
