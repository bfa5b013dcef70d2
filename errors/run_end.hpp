// The two ways a run ends: the orderly stop after the answer 0, and a fatal
// run-time error. Both unwind to the top of the run (driver/run), which writes
// the stop message or the error report and then does the end-of-run processing.
#pragma once

#include <string>
#include <string_view>

namespace rodheat {

// The kind of statement that raised an error; it selects the report heading.
enum class StatementKind { Open, Read, Write, Close, Math };

// Thrown by stop_run: the answer 0 ended the run in order.
struct RunStopped {};

// Thrown by fatal_error: everything needed to write the three-line report.
struct RunError {
  int number;                // four digits, 6000 to 6999
  StatementKind kind;        // selects the letter (M for Math, F otherwise)
  std::string designator;    // connection name; empty for Math
  std::string text;          // one-line message
};

// The orderly stop; never returns.
[[noreturn]] void stop_run();

// Ends the run with a fatal error report; never returns.
[[noreturn]] void fatal_error(int number, StatementKind kind, std::string_view designator,
                              std::string_view text);

// A fatal input/output error whose message text comes from the error text table.
[[noreturn]] void io_error(int number, StatementKind kind, std::string_view designator);

// The bytes of the report: CR LF, heading line, message line.
std::string error_report(const RunError& error);

// Writes to standard error; a failure is ignored, since nothing is left to
// report it to.
void write_standard_error(std::string_view bytes);

}  // namespace rodheat
