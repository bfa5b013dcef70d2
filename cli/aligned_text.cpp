#include "cli/aligned_text.hpp"

#include "cli/number_text.hpp"

namespace rodheat::cli {

void append_left(std::string& out, std::string_view text, std::size_t width) {
  out += text;
  if (text.size() < width) out.append(width - text.size(), ' ');
}

void append_right(std::string& out, std::string_view text, std::size_t width) {
  if (text.size() < width) out.append(width - text.size(), ' ');
  out += text;
}

void append_number_cell(std::string& out, std::optional<float> value, std::size_t width) {
  std::string text;
  if (value) append_float(text, *value);
  append_right(out, text, width);
}

}  // namespace rodheat::cli
