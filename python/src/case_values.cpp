#include "case_values.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace rodheat::python {

namespace {

constexpr std::size_t kIssIndex = 10;

bool fits_flag(double value) {
  return std::isfinite(value) && value > std::numeric_limits<std::int32_t>::min() - 1.0 &&
         value < std::numeric_limits<std::int32_t>::max() + 1.0;
}

}  // namespace

CaseInput case_input(const InputValues& values, const PhysicsOptions& physics) {
  CaseInput input;
  for (std::size_t i = 0; i < kInputCount; ++i) {
    set_input_value(input, i, model_input(i, values[i], UnitSystem::us));
  }
  input.physics = physics;
  return input;
}

double model_input(std::size_t index, double value, UnitSystem units) {
  if (index == kIssIndex && !fits_flag(value)) return std::numeric_limits<std::int32_t>::min();
  return from_units(kInputQuantities[index].kind, value, units);
}

double shown(QuantityKind kind, double model_value, UnitSystem units) {
  return static_cast<float>(to_units(kind, model_value, units));
}

double shown_input(std::size_t index, double model_value, UnitSystem units) {
  if (index == kIssIndex) return model_value;
  const float value = static_cast<float>(shown(kInputQuantities[index].kind, model_value, units));
  std::array<char, 32> text;
  const char* end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  double decimal = value;  // infinities and NaN are read back as they are
  std::from_chars(text.data(), end, decimal);
  return decimal;
}

std::string warnings_line(const std::vector<CaseWarning>& warnings) {
  std::string line;
  for (const CaseWarning& warning : warnings) {
    if (!line.empty()) line += "; ";
    line += warning.text;
  }
  return line;
}

std::string error_line(const CaseResult& result) {
  if (!result.error) return "";
  if (result.error->number == 0) return result.error->text;
  // Every fault a case can meet is an arithmetic one, lettered M as in the
  // classic run's error report.
  std::string line = "M";
  line += std::to_string(result.error->number);
  line += ": ";
  line += result.error->text;
  return line;
}

}  // namespace rodheat::python
