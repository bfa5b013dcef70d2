#include "errors/floating_point.hpp"

#include <cfenv>
#include <cmath>

#include "errors/run_end.hpp"
#include "records/fixed_texts.hpp"

namespace rodheat {

namespace {

constexpr int kTrappedFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

[[noreturn]] void arithmetic_error(int number, std::string_view text) {
  std::feclearexcept(FE_ALL_EXCEPT);
  fatal_error(number, StatementKind::Math, "", text);
}

}  // namespace

void clear_arithmetic_faults() { std::feclearexcept(FE_ALL_EXCEPT); }

void check_arithmetic_faults() {
  const int raised = std::fetestexcept(kTrappedFaults);
  if (raised == 0) return;
  // An infinity made by a division by zero or an overflow can only turn into
  // an invalid operation later in the same expression, so those come first.
  if (raised & FE_DIVBYZERO) arithmetic_error(6103, kFloatingDivideByZero);
  if (raised & FE_OVERFLOW) arithmetic_error(6104, kFloatingOverflow);
  arithmetic_error(6101, kFloatingInvalid);
}

float store_single(double value) {
  // volatile keeps the rounding (which raises the overflow flag) before the test.
  volatile float stored = static_cast<float>(value);
  check_arithmetic_faults();
  return stored;
}

double real_power(double x, double y) {
  check_arithmetic_faults();
  const bool whole_exponent = std::trunc(y) == y;
  if (x < 0 && !whole_exponent) arithmetic_error(6201, kPowerDomain);
  if (x == 0 && y < 0) arithmetic_error(6202, kPowerSingularity);
  if (y == 0) return 1.0;
  if (x == 0) return 0.0;
  const double result = std::pow(x, y);
  if (std::isinf(result)) arithmetic_error(6203, kPowerOverflow);
  return result;
}

double natural_log(double x) {
  check_arithmetic_faults();
  if (x < 0) arithmetic_error(6201, kLogDomain);
  if (x == 0) arithmetic_error(6202, kLogSingularity);
  return std::log(x);
}

}  // namespace rodheat
