#include "library/decimal_text.hpp"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace rodheat {

#if defined(__cpp_lib_to_chars)

std::string shortest_text(float value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

double shortest_text_value(float value) {
  char text[32];
  char* const end = std::to_chars(text, text + sizeof text, value).ptr;
  double read = 0;
  std::from_chars(text, end, read);
  return read;
}

std::optional<double> parse_double(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

#else

std::string shortest_text(float value) {
  char text[32];
  for (int digits = 1;; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value || digits == 9) return text;
  }
}

double shortest_text_value(float value) {
  return std::strtod(shortest_text(value).c_str(), nullptr);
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
