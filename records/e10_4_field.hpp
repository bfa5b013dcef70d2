// The E10.4 number field of the report: a single-precision value in exponent
// form, ten columns wide, four significant digits after the point.
#pragma once

#include <array>

namespace rodheat {

inline constexpr int kE10_4Width = 10;

// The ten characters of the field, right-justified: " .1234E+03",
// "-.1234E+03", " .0000E+00" for zero of either sign. The exact value of the
// float is rounded to four significant digits, an exact half away from zero.
std::array<char, kE10_4Width> e10_4_field(float value);

}  // namespace rodheat
