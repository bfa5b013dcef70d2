// The case loop: mode answer, case record by dialogue or from the case file,
// the model stages and report writes of the case, until the answer 0.
#pragma once

#include "records/units.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat {

// Runs passes on the case record, which starts as every field zero and keeps
// what each case left in it, until the answer 0 stops the run (stop_run) or an error ends it.
[[noreturn]] void run_case_loop(Units& units, CaseInput& record);

}  // namespace rodheat
