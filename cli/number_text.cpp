#include "cli/number_text.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace rodheat::cli {

void append_float(std::string& out, float value) {
  std::array<char, 32> text;
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  out.append(text.data(), end);
}

void append_json_float(std::string& out, float value) {
  if (std::isfinite(value)) {
    append_float(out, value);
  } else {
    out += "null";
  }
}

float model_input(const CaseInput& input, std::size_t index) {
  return static_cast<float>(input_value(input, index));
}

float input_in_units(const CaseInput& input, std::size_t index, UnitSystem units) {
  return shown_value(input_quantity(index).kind, model_input(input, index), units);
}

void append_input(std::string& out, const CaseInput& input, std::size_t index, UnitSystem units) {
  if (input_quantity(index).kind == QuantityKind::flag) {
    std::array<char, 16> text;
    const auto end = std::to_chars(text.data(), text.data() + text.size(), input.ISS).ptr;
    out.append(text.data(), end);
    return;
  }
  const float value = input_in_units(input, index, units);
  if (std::isnan(value)) {
    out += "none";  // TWALL not given
  } else {
    append_float(out, value);
  }
}

}  // namespace rodheat::cli
