// Runs the calculator as a user would: in a fresh working directory, with
// given keyboard input and, optionally, a case file and a report file already
// there (or in a directory the test prepared itself); captures what it writes
// to standard output and standard error, its exit status and the two files it
// leaves.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>

namespace rodheat::testing {

struct BinaryInput {
  BinaryInput(std::string stdin_text = {}, std::optional<std::string> case_file = std::nullopt,
              std::optional<std::string> report_file = std::nullopt)
      : stdin_bytes(std::move(stdin_text)),
        case_file_before(std::move(case_file)),
        report_file_before(std::move(report_file)) {}

  std::string stdin_bytes;
  std::optional<std::string> case_file_before;    // rodheat.in before the run
  std::optional<std::string> report_file_before;  // rodheat.out before the run
  // An existing directory to run in instead of a fresh one; the test that
  // prepares it (links, mounts, attributes) also cleans it up.
  std::optional<std::string> work_dir;
};

struct BinaryOutcome {
  std::string stdout_bytes;
  std::string stderr_bytes;
  int exit_status = -1;    // the exit code; -1 when the process did not exit by itself
  int signal = 0;          // the signal that ended the process, if any
  bool timed_out = false;  // killed after the time limit
  // rodheat.in and rodheat.out after the run, if present as regular files (a
  // link to a device such as /dev/full is not read).
  std::optional<std::string> case_file;
  std::optional<std::string> report_file;
};

inline constexpr std::chrono::seconds kDefaultRunLimit{20};

// Runs the binary (RODHEAT_BINARY by default) without arguments in a new
// temporary directory, which is removed afterwards, or in input.work_dir.
// Standard input is a file holding stdin_bytes, so the run sees no terminal.
// A run still going at the time limit is killed and reported as timed out.
BinaryOutcome run_binary(const BinaryInput& input,
                         std::chrono::milliseconds limit = kDefaultRunLimit,
                         const std::string& binary = RODHEAT_BINARY);

}  // namespace rodheat::testing
