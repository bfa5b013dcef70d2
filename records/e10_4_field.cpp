#include "records/e10_4_field.hpp"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>

namespace rodheat {
namespace {

__extension__ typedef unsigned __int128 Wide;

// A float's magnitude as an exact binary product, significand * 2^exponent,
// and its sign.
struct BinaryValue {
  std::uint32_t significand;
  int exponent;
  bool negative;
};

BinaryValue binary_value(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const std::uint32_t fraction = bits & 0x7FFFFFu;
  const int biased_exponent = static_cast<int>((bits >> 23) & 0xFFu);
  const bool negative = (bits >> 31) != 0;
  if (biased_exponent == 0) return {fraction, -149, negative};  // subnormal or zero
  return {fraction | 0x800000u, biased_exponent - 150, negative};
}

// 5^0 to 5^55, the powers of five that the digit search below asks for.
constexpr std::array<Wide, 56> kPowersOfFive = [] {
  std::array<Wide, 56> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 5;
  return powers;
}();

// floor(value * 10^scale), exactly. With value = m * 2^e the product is
// m * 2^(e+scale) * 5^scale; the powers of two and five are split between
// numerator and denominator so that both stay within 128 bits for every
// float and every scale that the digit search below asks for. A denominator
// that is a power of two is a shift; a quotient within 64 bits is a 64-bit
// division.
std::uint64_t scaled_floor(BinaryValue value, int scale) {
  const int twos = value.exponent + scale;
  Wide numerator = value.significand;
  Wide denominator = 1;
  if (scale >= 0) {
    numerator *= kPowersOfFive[static_cast<std::size_t>(scale)];
  } else {
    denominator = kPowersOfFive[static_cast<std::size_t>(-scale)];
  }
  if (twos >= 0) {
    numerator <<= twos;
  } else if (denominator == 1) {
    return static_cast<std::uint64_t>(numerator >> -twos);
  } else {
    denominator <<= -twos;
  }
  if ((numerator >> 64) == 0 && (denominator >> 64) == 0) {
    return static_cast<std::uint64_t>(numerator) / static_cast<std::uint64_t>(denominator);
  }
  return static_cast<std::uint64_t>(numerator / denominator);
}

// The first five significant decimal digits of a non-zero value, truncated,
// and its decimal exponent q: value = 0.d1d2d3d4d5... * 10^q.
struct LeadingDigits {
  std::uint64_t five_digits;  // 10000 to 99999
  int exponent;
};

LeadingDigits leading_digits(BinaryValue value) {
  // 2^top <= value < 2^(top+1). With 1233/4096 just below log10(2), q lies
  // between this estimate and two above it, so the digits taken at the
  // estimate number five to seven, and cutting them to five truncates the
  // exact value all the same.
  const int top = value.exponent + std::bit_width(value.significand) - 1;
  int exponent = (top * 1233) >> 12;
  std::uint64_t digits = scaled_floor(value, 5 - exponent);
  while (digits >= 100000) {
    digits /= 10;
    ++exponent;
  }
  return {digits, exponent};
}

}  // namespace

void put_e10_4_field(float value, std::span<char, kE10_4Width> field) {
  const BinaryValue magnitude = binary_value(value);
  int digits = 0;
  int exponent = 0;
  if (magnitude.significand != 0) {
    const LeadingDigits leading = leading_digits(magnitude);
    digits = static_cast<int>(leading.five_digits / 10);
    exponent = leading.exponent;
    if (leading.five_digits % 10 >= 5) ++digits;  // a half goes away from zero
    if (digits == 10000) {                        // carry out of the first digit
      digits = 1000;
      ++exponent;
    }
  }
  const bool negative = magnitude.negative && magnitude.significand != 0;
  const int exponent_size = std::abs(exponent);
  field[0] = negative ? '-' : ' ';
  field[1] = '.';
  field[2] = static_cast<char>('0' + digits / 1000);
  field[3] = static_cast<char>('0' + digits / 100 % 10);
  field[4] = static_cast<char>('0' + digits / 10 % 10);
  field[5] = static_cast<char>('0' + digits % 10);
  field[6] = 'E';
  field[7] = exponent < 0 ? '-' : '+';
  field[8] = static_cast<char>('0' + exponent_size / 10);
  field[9] = static_cast<char>('0' + exponent_size % 10);
}

}  // namespace rodheat
