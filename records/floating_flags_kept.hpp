// Keeps the floating-point exception flags as they were across a number
// conversion. The library routines behind a conversion may raise flags of
// their own, which would otherwise be taken for a fault of the model's next
// statement.
#pragma once

#include <cfenv>

namespace rodheat {

class FloatingFlagsKept {
 public:
  FloatingFlagsKept() { std::fegetexceptflag(&saved_, FE_ALL_EXCEPT); }
  ~FloatingFlagsKept() { std::fesetexceptflag(&saved_, FE_ALL_EXCEPT); }
  FloatingFlagsKept(const FloatingFlagsKept&) = delete;
  FloatingFlagsKept& operator=(const FloatingFlagsKept&) = delete;

 private:
  std::fexcept_t saved_{};
};

}  // namespace rodheat
