// Keeps the floating-point flags that end the run (invalid operation,
// division by zero, overflow) as they were across a number conversion. The
// library routines behind a conversion might raise one of their own, which
// would otherwise be taken for a fault of the model's next statement.
// Underflow and inexact flags pass silently in the model and are left alone.
#pragma once

#include <cfenv>

namespace rodheat {

class FloatingFlagsKept {
 public:
  FloatingFlagsKept() : before_(std::fetestexcept(kTrapped)) {}
  ~FloatingFlagsKept() {
    // Testing is cheap; clearing only happens when a flag was raised.
    const int raised = std::fetestexcept(kTrapped) & ~before_;
    if (raised != 0) std::feclearexcept(raised);
  }
  FloatingFlagsKept(const FloatingFlagsKept&) = delete;
  FloatingFlagsKept& operator=(const FloatingFlagsKept&) = delete;

 private:
  static constexpr int kTrapped = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
  int before_;
};

}  // namespace rodheat
