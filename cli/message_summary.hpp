// A command's warnings and errors on standard error: the lines of the first
// few cases that have any, then one closing line that counts them all by
// kind, so that a large sweep stays readable. The output keeps every one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "rodheat/rodheat.hpp"

namespace rodheat::cli {

// The kinds of a case's warnings as bits (1 << WarningKind).
using WarningKinds = std::uint8_t;
WarningKinds warning_kinds(const CaseResult& result);

class MessageSummary {
 public:
  // quiet: no lines of single cases, and only the count of failed cases.
  explicit MessageSummary(bool quiet) : quiet_(quiet) {}

  // Counts a written case and appends its lines while few have been shown.
  void add(const std::string& lines, WarningKinds kinds, bool failed, std::string& shown);
  // The closing line, or empty when every line was shown.
  std::string closing(std::size_t cases) const;

 private:
  static constexpr std::size_t kKindCount = 7;
  bool quiet_;
  std::size_t shown_cases_ = 0;
  std::size_t withheld_cases_ = 0;
  std::size_t failed_ = 0;
  std::array<std::size_t, kKindCount> warned_{};
};

}  // namespace rodheat::cli
