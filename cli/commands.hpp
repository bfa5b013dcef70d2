// `rodheat COMMAND ...`: the commands that engineers script, on the library
// interface. `rodheat` with no arguments is the classic console instead.
#pragma once

namespace rodheat::cli {

// Parses the command line, runs the command and returns the exit status:
// 0 when every case was computed, 1 when a case failed, 2 for a usage error
// or a file that cannot be read or written.
int run_commands(int argc, char** argv);

}  // namespace rodheat::cli
