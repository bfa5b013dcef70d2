#include "cli/interrupt.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>

namespace rodheat::cli {
namespace {

// What the handler needs, in the one place a signal handler can reach: the
// process's own state, written before the handler may read it.
struct InterruptState {
  char unfinished_file[PATH_MAX] = {};
  std::atomic<bool> has_unfinished_file = false;
  std::atomic<bool> progress_line_open = false;
};

InterruptState& interrupt_state() {
  static InterruptState state;
  return state;
}

extern "C" void on_interrupt(int signal_number) {
  InterruptState& state = interrupt_state();
  if (state.has_unfinished_file) ::unlink(state.unfinished_file);
  if (state.progress_line_open) {
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, "\n", 1);
  }
  ::_exit(128 + signal_number);
}

}  // namespace

void install_interrupt_handlers() {
  interrupt_state();
  struct sigaction action {};
  action.sa_handler = on_interrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}

void set_unfinished_file(const std::string& path) {
  InterruptState& state = interrupt_state();
  state.has_unfinished_file = false;
  const std::size_t length = std::min(path.size(), sizeof state.unfinished_file - 1);
  std::memcpy(state.unfinished_file, path.data(), length);
  state.unfinished_file[length] = '\0';
  state.has_unfinished_file = true;
}

void clear_unfinished_file() {
  interrupt_state().has_unfinished_file = false;
}

void set_progress_line_open(bool open) {
  interrupt_state().progress_line_open = open;
}

}  // namespace rodheat::cli
