#include <csignal>

#include "driver/run.hpp"

int main() {
  // A closed pipe on standard output is reported as a write error, not a signal.
  std::signal(SIGPIPE, SIG_IGN);
  return rodheat::run_calculator();
}
