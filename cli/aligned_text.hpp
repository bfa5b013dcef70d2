// The cells of the tables for reading: a text padded with blanks to the
// width of its column.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rodheat::cli {

// The text, then blanks up to `width` (none after a text as wide or wider).
void append_left(std::string& out, std::string_view text, std::size_t width);

// Blanks up to `width`, then the text.
void append_right(std::string& out, std::string_view text, std::size_t width);

// The shortest decimal of the value (blanks for none) at the right of its column.
void append_number_cell(std::string& out, std::optional<float> value, std::size_t width);

}  // namespace rodheat::cli
