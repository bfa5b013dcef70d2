#include "library/decimal_text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace rodheat {

#if defined(__cpp_lib_to_chars)

char* write_shortest_text(char* first, float value) {
  return std::to_chars(first, first + kShortestTextRoom, value).ptr;
}

std::optional<double> parse_double(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

#else

// The fewest significant digits that read back to the float, in the form
// to_chars writes them: fixed where that is no longer than with an exponent
// ("50", "0.001", "123456792"), with the exponent otherwise ("1e+05",
// "1.5e-05"); "inf" and "nan" as they are.
char* write_shortest_text(char* first, float value) {
  const double wide = value;
  std::array<char, kShortestTextRoom> scientific;
  int digits = 0;
  int size = 0;
  do {
    ++digits;
    size = std::snprintf(scientific.data(), scientific.size(), "%.*e", digits - 1, wide);
  } while (std::strtof(scientific.data(), nullptr) != value && digits < 9);
  if (const char* mark = std::strchr(scientific.data(), 'e')) {
    // The longest fixed text, -1e-45's, has 48 characters.
    std::array<char, 64> fixed;
    const int decimals = std::max(0, digits - 1 - std::atoi(mark + 1));
    const int fixed_size = std::snprintf(fixed.data(), fixed.size(), "%.*f", decimals, wide);
    if (fixed_size <= size) return std::copy_n(fixed.data(), fixed_size, first);
  }
  return std::copy_n(scientific.data(), size, first);
}

std::optional<double> parse_double(std::string_view text) {
  // from_chars takes no leading '+' or space, which strtod would.
  if (text.empty() || text.front() == '+' || text.front() == ' ') return std::nullopt;
  const std::string whole(text);
  char* end = nullptr;
  const double value = std::strtod(whole.c_str(), &end);
  if (end != whole.c_str() + whole.size()) return std::nullopt;
  return value;
}

#endif

std::string shortest_text(float value) {
  char text[kShortestTextRoom];
  return std::string(text, write_shortest_text(text, value));
}

double shortest_text_value(std::string_view shortest) {
  // A finite float's shortest text: a sign, at most nine significant digits
  // around one point, and an exponent ("-612.5", "1.5e-05", "3e+38").
  const bool negative = !shortest.empty() && shortest.front() == '-';
  std::uint64_t digits = 0;
  int exponent = 0;
  bool after_point = false;
  std::size_t at = negative ? 1 : 0;
  for (; at < shortest.size() && shortest[at] != 'e'; ++at) {
    if (shortest[at] == '.') {
      after_point = true;
      continue;
    }
    digits = digits * 10 + static_cast<std::uint64_t>(shortest[at] - '0');
    if (after_point) --exponent;
  }
  if (at < shortest.size()) {
    int written = 0;
    std::from_chars(shortest.data() + at + 1 + (shortest[at + 1] == '+' ? 1 : 0),
                    shortest.data() + shortest.size(), written);
    exponent += written;
  }
  const double magnitude = decimal_value(digits, exponent);
  return negative ? -magnitude : magnitude;
}

double decimal_value(std::uint64_t digits, int exponent) {
  static constexpr std::array<double, 23> kExactPowers = {
      1E0,  1E1,  1E2,  1E3,  1E4,  1E5,  1E6,  1E7,  1E8,  1E9,  1E10, 1E11,
      1E12, 1E13, 1E14, 1E15, 1E16, 1E17, 1E18, 1E19, 1E20, 1E21, 1E22};
  constexpr std::uint64_t kExactDigits = std::uint64_t{1} << 53;
  const int places = exponent < 0 ? -exponent : exponent;
  if (digits < kExactDigits && places < static_cast<int>(kExactPowers.size())) {
    const double whole = static_cast<double>(digits);
    return exponent < 0 ? whole / kExactPowers[places] : whole * kExactPowers[places];
  }
  char text[48];
  std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(digits), exponent);
  return std::strtod(text, nullptr);
}

}  // namespace rodheat
