#include "cli/message_summary.hpp"

namespace rodheat::cli {
namespace {

// The cases whose lines are shown before only counts are kept.
constexpr std::size_t kCasesShown = 10;

// By WarningKind.
constexpr std::array<const char*, 7> kKindNames = {
    "non-convergence",       "wide gap",     "melting",      "unusual input",
    "input beyond validity", "unused input", "absent output"};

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

// "rodheat: of 30 cases, 16 warned of melting, 5 of unusual input, 0 failed;
// the first 10 cases with warnings or errors are shown above and the output
// holds them all".
std::string MessageSummary::closing(std::size_t cases) const {
  if (withheld_cases_ == 0 || (quiet_ && failed_ == 0)) return "";
  std::string line = "rodheat: of " + std::to_string(cases) + " cases, ";
  const char* verb = "warned of ";
  for (std::size_t kind = 0; kind < kKindCount; ++kind) {
    if (quiet_ || warned_[kind] == 0) continue;
    line += std::to_string(warned_[kind]) + " " + verb + kKindNames[kind] + ", ";
    verb = "of ";
  }
  line += std::to_string(failed_) + " failed; ";
  if (!quiet_) {
    line += "the first " + std::to_string(kCasesShown) +
            " cases with warnings or errors are shown above and ";
  }
  return line + "the output holds them all\n";
}

}  // namespace rodheat::cli
