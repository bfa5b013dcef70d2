// Decimal text of numbers, exact both ways: with the standard library's
// floating-point to_chars and from_chars where it has them, and with printf
// and strtod otherwise (as on WebAssembly), which round exactly too, so the
// numbers are the same on every target.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rodheat {

// The shortest decimal that reads back to the float: "612.5", "0.1".
std::string shortest_text(float value);

// The float of a value rounded to `digits` significant decimal digits, as
// "%.*g" writes it.
float to_digits(double value, int digits);

// The double a whole text spells (as from_chars reads it: no sign '+', no
// spaces); nullopt for anything else.
std::optional<double> parse_double(std::string_view text);

}  // namespace rodheat
