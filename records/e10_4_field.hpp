// The E10.4 number field of the report: a single-precision value in exponent
// form, ten columns wide, four significant digits after the point.
#pragma once

#include <cstddef>
#include <span>

namespace rodheat {

inline constexpr int kE10_4Width = 10;

// Writes the ten characters of the field, right-justified, in place: " .1234E+03",
// "-.1234E+03", " .0000E+00" for zero of either sign. The exact value of the
// float is rounded to four significant digits, an exact half away from zero.
void put_e10_4_field(float value, std::span<char, kE10_4Width> field);

}  // namespace rodheat
