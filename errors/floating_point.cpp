#include "errors/floating_point.hpp"

#include <array>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>

#include "errors/run_end.hpp"
#include "texts/fixed_texts.hpp"

namespace rodheat {

namespace {

constexpr int kTrappedFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// The trapped flags now raised. On x86-64 every operation of the model, the
// real power and the logarithm included, is SSE arithmetic in double or single
// precision (nothing is computed in long double), so the SSE status register
// holds every flag the model can raise; it is read directly, without the
// library call, since the test runs after every stored quantity.
int raised_faults() {
#if defined(__x86_64__) && defined(__GNUC__)
  unsigned int sse_status;
  __asm__ volatile("stmxcsr %0" : "=m"(sse_status) : : "memory");
  return static_cast<int>(sse_status) & kTrappedFaults;
#else
  return std::fetestexcept(kTrappedFaults);
#endif
}

// Rounds to single precision so that the rounding, which raises the overflow
// flag, is done before the flags are next read. On x86-64 an empty statement
// that takes the rounded value keeps the order; elsewhere a volatile store.
float rounded_before_flag_test(double value) {
#if defined(__x86_64__) && defined(__GNUC__)
  float rounded = static_cast<float>(value);
  __asm__ volatile("" : "+x"(rounded));
  return rounded;
#else
  volatile float rounded = static_cast<float>(value);
  return rounded;
#endif
}

[[noreturn]] void arithmetic_error(int number, std::string_view text) {
  std::feclearexcept(FE_ALL_EXCEPT);
  fatal_error(number, StatementKind::Math, "", text);
}

// The powers computed lately, so that a power asked for again with the same
// base and exponent (a constant of a correlation, the pellet diameter of the
// case) is not computed again. A power is a function of its two arguments
// alone, so a kept result is the very double that computing it would give.
class RecentPowers {
 public:
  const double* find(double x, double y) const {
    const Entry& entry = entries_[slot(x, y)];
    if (entry.x != std::bit_cast<std::uint64_t>(x) || entry.y != std::bit_cast<std::uint64_t>(y)) {
      return nullptr;
    }
    return &entry.result;
  }

  void keep(double x, double y, double result) {
    entries_[slot(x, y)] = {std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(y),
                            result};
  }

 private:
  static constexpr int kSlotBits = 8;

  // An empty slot holds a zero base, which is never looked up: a power of
  // zero is settled before the table is consulted.
  struct Entry {
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    double result = 0;
  };

  static std::size_t slot(double x, double y) {
    const std::uint64_t key =
        std::bit_cast<std::uint64_t>(x) ^ std::rotl(std::bit_cast<std::uint64_t>(y), 29);
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> (64 - kSlotBits));
  }

  std::array<Entry, std::size_t{1} << kSlotBits> entries_{};
};

// Each thread keeps its own, so cases may be solved on many threads at once.
thread_local RecentPowers recent_powers;

}  // namespace

void clear_arithmetic_faults() {
  std::feclearexcept(FE_ALL_EXCEPT);
}

void check_arithmetic_faults() {
  const int raised = raised_faults();
  if (raised == 0) return;
  // An infinity made by a division by zero or an overflow can only turn into
  // an invalid operation later in the same expression, so those come first.
  if (raised & FE_DIVBYZERO) arithmetic_error(6103, kFloatingDivideByZero);
  if (raised & FE_OVERFLOW) arithmetic_error(6104, kFloatingOverflow);
  arithmetic_error(6101, kFloatingInvalid);
}

float store_single(double value) {
  const float stored = rounded_before_flag_test(value);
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
  if (const double* kept = recent_powers.find(x, y)) return *kept;
  const double result = std::pow(x, y);
  if (std::isinf(result)) arithmetic_error(6203, kPowerOverflow);
  recent_powers.keep(x, y, result);
  return result;
}

double natural_log(double x) {
  check_arithmetic_faults();
  if (x < 0) arithmetic_error(6201, kLogDomain);
  if (x == 0) arithmetic_error(6202, kLogSingularity);
  return std::log(x);
}

}  // namespace rodheat
