#include "errors/run_end.hpp"

#include <unistd.h>

#include <cerrno>

#include "texts/fixed_texts.hpp"

namespace rodheat {

void stop_run() { throw RunStopped{}; }

void fatal_error(int number, StatementKind kind, std::string_view designator,
                 std::string_view text) {
  throw RunError{number, kind, std::string(designator), std::string(text)};
}

void io_error(int number, StatementKind kind, std::string_view designator) {
  fatal_error(number, kind, designator, io_error_text(number));
}

namespace {

std::string_view kind_name(StatementKind kind) {
  switch (kind) {
    case StatementKind::Open:
      return "OPEN";
    case StatementKind::Read:
      return "READ";
    case StatementKind::Write:
      return "WRITE";
    case StatementKind::Close:
      return "CLOSE";
    case StatementKind::Math:
      return "MATH";
  }
  return "MATH";
}

}  // namespace

std::string error_report(const RunError& error) {
  std::string report = "\r\nrun-time error ";
  report += error.kind == StatementKind::Math ? 'M' : 'F';
  report += std::to_string(error.number);
  report += ": ";
  report += kind_name(error.kind);
  if (error.kind != StatementKind::Math) {
    report += '(';
    report += error.designator;
    report += ')';
  }
  report += "\r\n- ";
  report += error.text;
  report += "\r\n";
  return report;
}

void write_standard_error(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(2, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace rodheat
