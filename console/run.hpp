// One run of the calculator, from start to the stop or a fatal error.
#pragma once

#include "records/units.hpp"

namespace rodheat {

// Runs the case loop on the given console streams and returns the exit
// status: 0 after the stop, 1 after a fatal error report.
int run_calculator(ConsoleStreams streams = {});

}  // namespace rodheat
