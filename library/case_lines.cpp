#include <string>

#include "rodheat/rodheat.hpp"

namespace rodheat {

std::string error_line(const CaseError& error) {
  if (error.number == 0) return error.text;
  // Every fault a case can meet is an arithmetic one.
  return "M" + std::to_string(error.number) + ": " + error.text;
}

std::string warnings_line(const std::vector<CaseWarning>& warnings, std::optional<GapModel> row) {
  std::string line;
  for (const CaseWarning& warning : warnings) {
    if (row && warning.model && warning.model != row) continue;
    if (!line.empty()) line += "; ";
    line += warning.text;
  }
  return line;
}

}  // namespace rodheat
