#include "errors/floating_point.hpp"

#include <cfenv>
#include <cmath>

#include "errors/run_end.hpp"
#include "errors/stored_value_faults.hpp"
#include "texts/fixed_texts.hpp"

namespace rodheat {

namespace {

[[noreturn]] void arithmetic_error(int number, std::string_view text) {
  clear_arithmetic_faults();
  fatal_error(number, StatementKind::Math, "", text);
}

// Ends the run with the fault numbered (6101, 6103 or 6104); 0 is no fault.
void report_fault(int number) {
  if (number == 0) return;
  if (number == 6103) arithmetic_error(6103, kFloatingDivideByZero);
  if (number == 6104) arithmetic_error(6104, kFloatingOverflow);
  arithmetic_error(6101, kFloatingInvalid);
}

#if RODHEAT_FAULT_FLAGS

bool careful() {
  return thread_fault_check == FaultCheck::careful;
}

constexpr int kTrappedFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

#if defined(__x86_64__) && defined(__GNUC__)
// On x86-64 every operation of the model, the real power and the logarithm
// included, is SSE arithmetic in double or single precision (nothing is
// computed in long double), so the SSE control and status register holds
// every flag the model can raise. It is read and written directly, without
// the library's calls: the test runs after every stored quantity.
unsigned int sse_status() {
  unsigned int status;
  __asm__ volatile("stmxcsr %0" : "=m"(status) : : "memory");
  return status;
}
#endif

// The trapped flags now raised.
int raised_faults() {
#if defined(__x86_64__) && defined(__GNUC__)
  return static_cast<int>(sse_status()) & kTrappedFaults;
#else
  return std::fetestexcept(kTrappedFaults);
#endif
}

// The fault of the flags raised since they were last cleared. An infinity
// made by a division by zero or an overflow can only turn into an invalid
// operation later in the same expression, so those come first.
int flagged_fault() {
  const int raised = raised_faults();
  if (raised == 0) return 0;
  if (raised & FE_DIVBYZERO) return 6103;
  if (raised & FE_OVERFLOW) return 6104;
  return 6101;
}

void optimistic_checkpoint() {
  if (!careful() && raised_faults() != 0) throw FaultSuspected{};
}

// Before a computation judged by its value hands it on: carefully, the flags
// its arithmetic raised on the way are cleared; optimistically they cannot be
// told from those of the stores before it, so they are a checkpoint's.
void set_aside_faults() {
  if (careful()) {
    std::feclearexcept(kTrappedFaults);
  } else {
    optimistic_checkpoint();
  }
}

// The flags raised by the expressions of a power's or logarithm's arguments;
// optimistically they wait for the next checkpoint.
void check_operands(double, double) {
  if (careful()) report_fault(flagged_fault());
}
void check_operand(double) {
  if (careful()) report_fault(flagged_fault());
}

#else

void check_operand(double value) {
  report_fault(operand_fault(value));
}

void check_operands(double x, double y) {
  check_operand(x);
  check_operand(y);
}

void set_aside_faults() {}

void optimistic_checkpoint() {}

#endif

}  // namespace

#if RODHEAT_FAULT_FLAGS
constinit thread_local FaultCheck thread_fault_check = FaultCheck::careful;
#endif

constinit thread_local RecentPowers recent_powers;

FaultCheckScope::FaultCheckScope(FaultCheck check) {
#if RODHEAT_FAULT_FLAGS
  outer_ = thread_fault_check;
  thread_fault_check = check;
#else
  outer_ = check;
#endif
}

FaultCheckScope::~FaultCheckScope() {
#if RODHEAT_FAULT_FLAGS
  thread_fault_check = outer_;
#endif
}

void fault_checkpoint() {
  optimistic_checkpoint();
}

void clear_arithmetic_faults() {
#if RODHEAT_FAULT_FLAGS && defined(__x86_64__) && defined(__GNUC__)
  // As feclearexcept(FE_ALL_EXCEPT), without its save and reload of the
  // whole x87 environment (4 % of a sweep's time): every x87 flag cleared at
  // once, and the SSE flags, which the tests read, in their register.
  __asm__ volatile("fnclex" : : : "memory");
  const unsigned int cleared = sse_status() & ~static_cast<unsigned int>(FE_ALL_EXCEPT);
  __asm__ volatile("ldmxcsr %0" : : "m"(cleared) : "memory");
#elif RODHEAT_FAULT_FLAGS
  std::feclearexcept(FE_ALL_EXCEPT);
#endif
}

#if RODHEAT_FAULT_FLAGS
float checked_store(double value) {
  const float stored = rounded_before_flag_test(value);
  report_fault(flagged_fault());
  return stored;
}
#else
float checked_store(double value) {
  const float stored = static_cast<float>(value);
  report_fault(stored_value_fault(value, stored));
  return stored;
}
#endif

double checked_part(double value) {
  check_operand(value);
  return value;
}

#if RODHEAT_FAULT_FLAGS
FloatingFlagsKept::FloatingFlagsKept() : before_(raised_faults()) {}

FloatingFlagsKept::~FloatingFlagsKept() {
  // Testing is cheap; clearing only happens when a flag was raised.
  const int raised = raised_faults() & ~before_;
  if (raised != 0) std::feclearexcept(raised);
}
#else
FloatingFlagsKept::FloatingFlagsKept() : before_(0) {}

FloatingFlagsKept::~FloatingFlagsKept() = default;
#endif

double judged_by_value(double value) {
  set_aside_faults();
  report_fault(operand_fault(value));
  return value;
}

double computed_power(double x, double y) {
  if (x < 0 && std::trunc(y) != y) arithmetic_error(6201, kPowerDomain);
  if (x == 0 && y < 0) arithmetic_error(6202, kPowerSingularity);
  if (y == 0) return 1.0;
  if (x == 0) return 0.0;
  const double result = std::pow(x, y);
  if (std::isinf(result)) arithmetic_error(6203, kPowerOverflow);
  recent_powers.keep(x, y, result);
  return result;
}

double checked_power(double x, double y) {
  check_operands(x, y);
  // A kept power passed every test of computed_power when it was kept, and
  // those tests depend on its arguments alone. (A zero base is never kept.)
  if (x != 0) {
    if (const double* kept = recent_powers.find(x, y)) return *kept;
  }
  return computed_power(x, y);
}

double natural_log(double x) {
  check_operand(x);
  if (x < 0) arithmetic_error(6201, kLogDomain);
  if (x == 0) arithmetic_error(6202, kLogSingularity);
  return std::log(x);
}

}  // namespace rodheat
