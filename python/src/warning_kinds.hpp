// The kinds of a case's warnings by name, as the Python package tells them
// apart: each has its own warning category there.
#pragma once

#include <cstddef>
#include <string_view>

#include "rodheat/rodheat.hpp"

namespace rodheat::python {

inline constexpr std::size_t kWarningKindCount = 7;

constexpr std::string_view warning_kind_name(WarningKind kind) {
  switch (kind) {
    case WarningKind::non_convergence:
      return "non_convergence";
    case WarningKind::wide_gap:
      return "wide_gap";
    case WarningKind::melting:
      return "melting";
    case WarningKind::unusual_input:
      return "unusual_input";
    case WarningKind::outside_validity:
      return "outside_validity";
    case WarningKind::unused_input:
      return "unused_input";
    case WarningKind::absent_output:
      return "absent_output";
  }
  return "non_convergence";
}

}  // namespace rodheat::python
