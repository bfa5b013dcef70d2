#include "records/free_form_values.hpp"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cstddef>
#include <cstdint>

#include "errors/floating_point.hpp"

namespace rodheat {

namespace {

constexpr int kInvalidReal = 6103;
constexpr int kBeyondDouble = 6102;
constexpr int kBeyondFloat = 6104;
constexpr int kInvalidInteger = 6101;
constexpr int kIntegerOverflow = 6100;
constexpr int kSecondRadixMark = 6302;
constexpr int kRadixOutOfRange = 6303;

constexpr int kConsideredDigits = 24;
constexpr long kExponentLimit = 5200;
// Larger written exponents are all alike: beyond the limit.
constexpr long kExponentCap = 100000;
constexpr std::uint64_t kLargestMagnitude = 2147483647;
constexpr char kRadixMark = '#';
constexpr int kDefaultRadix = 16;
constexpr int kSmallestRadix = 2;
constexpr int kLargestRadix = 36;

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

bool is_exponent_letter(char c) {
  return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

// A real number as 0.d1d2... x 10^scale times 10^written_exponent, d1 not
// zero; no digits at all for zero.
struct DecimalNumber {
  bool negative = false;
  std::array<char, kConsideredDigits + 1> digits{};  // the 25th only rounds
  int count = 0;
  long scale = 0;
  long written_exponent = 0;
};

// An optionally signed integer exponent using the whole text.
bool parse_exponent(std::string_view text, long& exponent) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  long magnitude = 0;
  for (const char c : text) {
    if (!is_digit(c)) return false;
    magnitude = std::min(magnitude * 10 + (c - '0'), kExponentCap);
  }
  exponent = negative ? -magnitude : magnitude;
  return true;
}

// Parses the whole text as a real number; false when it is not one.
bool parse_real(std::string_view text, DecimalNumber& number) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.negative = text[i++] == '-';
  bool any_digit = false;
  bool point = false;
  // Counted in locals: a digit stored into the number might otherwise be
  // taken to change them, and they would be read back after every digit.
  int count = 0;
  long scale = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.') {
      if (point) return false;
      point = true;
      continue;
    }
    if (!is_digit(c)) break;
    any_digit = true;
    if (count == 0 && c == '0') {
      // Zeros before the first significant digit only place the point.
      if (point) --scale;
      continue;
    }
    if (!point) ++scale;
    if (count < static_cast<int>(number.digits.size())) number.digits[count++] = c;
  }
  number.count = count;
  number.scale = scale;
  if (!any_digit) return false;
  if (i == text.size()) return true;
  // The exponent: a letter and a signed integer, or a sign and an integer.
  if (is_exponent_letter(text[i]))
    ++i;
  else if (text[i] != '+' && text[i] != '-')
    return false;
  return parse_exponent(text.substr(i), number.written_exponent);
}

// Keeps 24 significant digits, the 25th rounding the 24th half up.
void round_to_considered_digits(DecimalNumber& number) {
  if (number.count <= kConsideredDigits) return;
  number.count = kConsideredDigits;
  if (number.digits[kConsideredDigits] < '5') return;
  for (int i = kConsideredDigits - 1; i >= 0; --i) {
    if (number.digits[i] != '9') {
      ++number.digits[i];
      return;
    }
    number.digits[i] = '0';
  }
  number.digits[0] = '1';
  number.count = 1;
  ++number.scale;
}

// Up to 15 digits with a power of ten up to 22 either way: the digits as an
// integer and the power are both exact doubles, so one multiplication or
// division, rounded to nearest, gives the nearest double itself. Most values
// of a case file take this way; false for the others.
bool nearest_double_at_once(const DecimalNumber& number, double& magnitude) {
  constexpr int kExactDigits = 15;
  constexpr long kExactPower = 22;
  static constexpr std::array<double, kExactPower + 1> kPowersOfTen = {
      1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (number.count > kExactDigits) return false;
  const long power = number.scale + number.written_exponent - number.count;
  if (power < -kExactPower || power > kExactPower) return false;
  std::int64_t digits = 0;
  for (int i = 0; i < number.count; ++i) digits = digits * 10 + (number.digits[i] - '0');
  const double whole = static_cast<double>(digits);
  magnitude = power >= 0 ? whole * kPowersOfTen[static_cast<std::size_t>(power)]
                         : whole / kPowersOfTen[static_cast<std::size_t>(-power)];
  return true;
}

// The nearest double of the digits, or kBeyondDouble. Values too small for
// double precision become 0.
int nearest_double(const DecimalNumber& number, double& magnitude) {
  if (nearest_double_at_once(number, magnitude)) return 0;
  // The library conversion may raise flags of its own; the exact arithmetic
  // above raises none that matter.
  const FloatingFlagsKept flags;
  // "0.<digits>e<exponent>", composed without any locale.
  std::array<char, 64> text{};
  char* end = text.data();
  *end++ = '0';
  *end++ = '.';
  for (int i = 0; i < number.count; ++i) *end++ = number.digits[i];
  *end++ = 'e';
  end = std::to_chars(end, text.data() + text.size(), number.scale + number.written_exponent).ptr;
  const auto result = std::from_chars(text.data(), end, magnitude);
  if (result.ec == std::errc::result_out_of_range) {
    if (number.scale + number.written_exponent > 0) return kBeyondDouble;
    magnitude = 0.0;
  }
  return 0;
}

int digit_value(char c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  return kLargestRadix;  // no digit in any radix
}

// The radix of a radix form from its decimal text before "#".
int parse_radix(std::string_view text, int& radix) {
  if (text.empty()) {
    radix = kDefaultRadix;
    return 0;
  }
  radix = 0;
  for (const char c : text) {
    if (!is_digit(c)) return kInvalidInteger;
    radix = std::min(radix * 10 + (c - '0'), kLargestRadix + 1);
  }
  return radix < kSmallestRadix || radix > kLargestRadix ? kRadixOutOfRange : 0;
}

}  // namespace

RealValue convert_real(std::string_view text) {
  DecimalNumber number;
  if (!parse_real(text, number)) return {0.0f, kInvalidReal};
  if (number.written_exponent > kExponentLimit) return {0.0f, kBeyondDouble};
  double magnitude = 0.0;
  if (number.count > 0 && number.written_exponent >= -kExponentLimit) {
    round_to_considered_digits(number);
    if (nearest_double(number, magnitude) != 0) return {0.0f, kBeyondDouble};
  }
  if (magnitude > FLT_MAX) return {0.0f, kBeyondFloat};
  const float value = static_cast<float>(magnitude);
  return {number.negative ? -value : value, 0};
}

IntegerValue convert_integer(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int radix = 10;
  if (const std::size_t mark = text.find(kRadixMark); mark != std::string_view::npos) {
    if (const int error = parse_radix(text.substr(0, mark), radix); error != 0) return {0, error};
    text.remove_prefix(mark + 1);
  }
  if (text.empty()) return {0, kInvalidInteger};
  std::uint64_t magnitude = 0;
  for (const char c : text) {
    if (c == kRadixMark) return {0, kSecondRadixMark};
    const int digit = digit_value(c);
    if (digit >= radix) return {0, kInvalidInteger};
    // Saturates just above the largest magnitude, so nothing wraps.
    magnitude = std::min<std::uint64_t>(magnitude * radix + digit, kLargestMagnitude + 2);
  }
  if (magnitude > kLargestMagnitude + (negative ? 1 : 0)) return {0, kIntegerOverflow};
  const auto signed_magnitude = static_cast<std::int64_t>(magnitude);
  return {static_cast<std::int32_t>(negative ? -signed_magnitude : signed_magnitude), 0};
}

}  // namespace rodheat
