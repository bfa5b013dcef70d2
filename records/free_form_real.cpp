#include "records/free_form_real.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "errors/floating_point.hpp"

namespace rodheat {

namespace {

constexpr int kWidenedDigits = 17;
constexpr int kShownDigits = 7;
constexpr int kDecimals = 6;
constexpr int kLargestFixedExponent = 7;

// A positive value as 0.d1d2... x 10^exponent, d1 not zero.
struct DecimalDigits {
  std::array<char, kWidenedDigits + 1> digits;
  int exponent;
};

// The first eighteen significant digits of the exact decimal expansion of a
// positive value widened to double precision. A float has at most 112
// significant decimal digits, so printing 121 leaves nothing to rounding.
DecimalDigits exact_digits(float magnitude) {
  std::array<char, 160> text{};
  {
    const FloatingFlagsKept flags;
    std::to_chars(text.data(), text.data() + text.size(), static_cast<double>(magnitude),
                  std::chars_format::scientific, 120);
  }
  DecimalDigits decimal{};
  std::size_t next = 0;
  const char* position = text.data();
  for (; *position != 'e'; ++position) {
    // Every digit before the exponent letter; the point between them is skipped.
    if (*position >= '0' && *position <= '9' && next < decimal.digits.size()) {
      decimal.digits[next++] = *position;
    }
  }
  decimal.exponent = std::atoi(position + 1) + 1;
  return decimal;
}

// Rounds the digit string to its first `keep` digits, half up at the next
// one; a carry out of the first digit gives 100... and a higher exponent.
void round_half_up(DecimalDigits& decimal, int keep) {
  const bool up = decimal.digits[keep] >= '5';
  for (std::size_t i = keep; i < decimal.digits.size(); ++i) decimal.digits[i] = '0';
  if (!up) return;
  for (int i = keep - 1; i >= 0; --i) {
    if (decimal.digits[i] != '9') {
      ++decimal.digits[i];
      return;
    }
    decimal.digits[i] = '0';
  }
  decimal.digits[0] = '1';
  ++decimal.exponent;
}

// Digit i of the shown value; digits beyond the seventh are written as 0.
char shown_digit(const DecimalDigits& decimal, int i) {
  return i < kShownDigits ? decimal.digits[i] : '0';
}

void append_fixed_form(std::string& text, const DecimalDigits& decimal) {
  for (int i = 0; i < decimal.exponent; ++i) text += shown_digit(decimal, i);
  text += '.';
  for (int i = 0; i < kDecimals; ++i) text += shown_digit(decimal, decimal.exponent + i);
}

void append_exponent_form(std::string& text, const DecimalDigits& decimal, int exponent) {
  text += decimal.digits[0];
  text += '.';
  for (int i = 1; i < kShownDigits; ++i) text += decimal.digits[i];
  text += 'E';
  text += exponent < 0 ? '-' : '+';
  const int magnitude = std::abs(exponent);
  text += static_cast<char>('0' + magnitude / 10);
  text += static_cast<char>('0' + magnitude % 10);
}

}  // namespace

std::string free_form_real(float value) {
  std::string text;
  if (value == 0.0f) {
    DecimalDigits zero{};
    zero.digits.fill('0');
    append_exponent_form(text, zero, 0);
    return text;
  }
  if (value < 0.0f) text += '-';
  DecimalDigits decimal = exact_digits(std::fabs(value));
  const bool fixed = decimal.exponent >= 1 && decimal.exponent <= kLargestFixedExponent;
  // Seventeen digits of the widened value first, then the seven shown.
  round_half_up(decimal, kWidenedDigits);
  round_half_up(decimal, kShownDigits);
  if (fixed) {
    append_fixed_form(text, decimal);
  } else {
    append_exponent_form(text, decimal, decimal.exponent - 1);
  }
  return text;
}

}  // namespace rodheat
