// The real powers a thread computed lately, so that a power asked for again
// with the same base and exponent (a constant of a correlation, the pellet
// diameter of the case) is not computed again. A power is a function of its
// two arguments alone, so a kept result is the very double that computing it
// would give. Found inline by real_power (errors/floating_point.hpp).
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace rodheat {

class RecentPowers {
 public:
  // The kept result of x**y, or null. A zero base is never kept, and an empty
  // slot holds a zero base, so it must not be asked for.
  const double* find(double x, double y) const {
    const Entry& entry = entries_[slot(x, y)];
    if (entry.x != bits_of(x) || entry.y != bits_of(y)) {
      return nullptr;
    }
    return &entry.result;
  }

  void keep(double x, double y, double result) {
    entries_[slot(x, y)] = {bits_of(x), bits_of(y), result};
  }

 private:
  static constexpr int kSlotBits = 8;

  // The bits of a double (the WebAssembly target's library has no std::bit_cast).
  static std::uint64_t bits_of(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
  }

  struct Entry {
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    double result = 0;
  };

  static std::size_t slot(double x, double y) {
    const std::uint64_t key = bits_of(x) ^ std::rotl(bits_of(y), 29);
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> (64 - kSlotBits));
  }

  std::array<Entry, std::size_t{1} << kSlotBits> entries_{};
};

// Each thread keeps its own, so cases may be solved on many threads at once.
extern constinit thread_local RecentPowers recent_powers;

}  // namespace rodheat
