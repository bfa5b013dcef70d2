#include "cli/message_summary.hpp"

namespace rodheat::cli {
namespace {

// The cases whose lines are shown before only counts are kept.
constexpr std::size_t kCasesShown = 10;

constexpr std::array<const char*, 4> kKindNames = {"non-convergence", "wide gap", "melting",
                                                   "unusual input"};

}  // namespace

WarningKinds warning_kinds(const CaseResult& result) {
  WarningKinds kinds = 0;
  for (const CaseWarning& warning : result.warnings) {
    kinds |= static_cast<WarningKinds>(1u << static_cast<unsigned>(warning.kind));
  }
  return kinds;
}

void MessageSummary::add(const std::string& lines, WarningKinds kinds, bool failed,
                         std::string& shown) {
  if (lines.empty()) return;
  failed_ += failed ? 1 : 0;
  for (std::size_t kind = 0; kind < kKindCount; ++kind) warned_[kind] += (kinds >> kind) & 1u;
  if (!quiet_ && shown_cases_ < kCasesShown) {
    shown += lines;
    ++shown_cases_;
  } else {
    ++withheld_cases_;
  }
}

std::string MessageSummary::closing(std::size_t cases) const {
  if (withheld_cases_ == 0 || (quiet_ && failed_ == 0)) return "";
  std::string line = "rodheat: ";
  std::string counts;
  for (std::size_t kind = 0; kind < kKindCount; ++kind) {
    if (quiet_ || warned_[kind] == 0) continue;
    if (!counts.empty()) counts += ", ";
    counts += kKindNames[kind] + std::string(" in ") + std::to_string(warned_[kind]);
  }
  if (!counts.empty()) line += "warnings: " + counts + "; ";
  line += std::to_string(failed_) + " of " + std::to_string(cases) + " cases failed";
  if (!quiet_) line += "; the first " + std::to_string(kCasesShown) + " cases are shown above";
  return line + "; the output holds every warning and error\n";
}

}  // namespace rodheat::cli
