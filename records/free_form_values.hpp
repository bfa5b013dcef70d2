// The conversion of the text of one free-form value to the type of its
// target. A text that does not form a valid value of that type gives the
// number of its input error instead.
#pragma once

#include <cstdint>
#include <string_view>

namespace rodheat {

struct RealValue {
  float value;
  int error;  // 0 when the text is a valid real
};

struct IntegerValue {
  std::int32_t value;
  int error;  // 0 when the text is a valid integer
};

// An optional sign; digits with an optional point, at least one digit; an
// optional exponent, either E, e, D or d and an optionally signed integer, or
// a sign and an integer ("2.5-2" is 0.025). The nearest double of the first
// 24 significant digits (the 25th rounding the 24th) is rounded to the
// nearest float. Errors: 6103 not a number, 6102 exponent beyond 5200 or
// magnitude beyond double precision, 6104 magnitude above the float maximum.
// Values too small become 0 or a subnormal.
RealValue convert_real(std::string_view text);

// An optional sign and decimal digits, or an optional sign and a radix form
// "r#digits" (radix 2 to 36, digits 0-9 then letters) or "#digits" (radix
// 16). Errors: 6101 any other character, 6100 magnitude above 2147483647
// (-2147483648 is taken), 6303 radix outside 2 to 36, 6302 a second "#".
IntegerValue convert_integer(std::string_view text);

}  // namespace rodheat
