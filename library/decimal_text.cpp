#include "library/decimal_text.hpp"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace rodheat {

#if defined(__cpp_lib_to_chars)

std::string shortest_text(float value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

float to_digits(double value, int digits) {
  char text[40];
  char* const end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits).ptr;
  float rounded = 0;
  std::from_chars(text, end, rounded);
  return rounded;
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

float to_digits(double value, int digits) {
  char text[40];
  std::snprintf(text, sizeof text, "%.*g", digits, value);
  return std::strtof(text, nullptr);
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

}  // namespace rodheat
