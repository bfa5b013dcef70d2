#include <csignal>

#include "cli/commands.hpp"
#include "console/run.hpp"

// With no arguments, the classic console; with arguments, the commands.
int main(int argc, char** argv) {
  // A closed pipe on standard output is reported as a write error, not a signal.
  std::signal(SIGPIPE, SIG_IGN);
  if (argc > 1) return rodheat::cli::run_commands(argc, argv);
  return rodheat::run_calculator();
}
