// Decimal text of numbers, exact both ways: with the standard library's
// floating-point to_chars and from_chars where it has them, and with printf
// and strtod otherwise (as on WebAssembly), which round exactly too, so the
// numbers are the same on every target.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rodheat {

// The shortest decimal that reads back to the float: "612.5", "0.1".
std::string shortest_text(float value);

// Writes that decimal at `first`, which has room for kShortestTextRoom
// characters; returns the end of what it wrote.
inline constexpr int kShortestTextRoom = 32;
char* write_shortest_text(char* first, float value);

// The double that the decimal `digits` times ten to the `exponent` spells,
// exactly as reading its text gives it: by one exact multiplication or
// division where the digits and the power of ten are both exact doubles.
double decimal_value(std::uint64_t digits, int exponent);

// The double that a finite float's shortest text reads as: its digits and
// exponent read from the text, then decimal_value.
double shortest_text_value(std::string_view shortest);

// The double a whole text spells (as from_chars reads it: no sign '+', no
// spaces); nullopt for anything else.
std::optional<double> parse_double(std::string_view text);

}  // namespace rodheat
