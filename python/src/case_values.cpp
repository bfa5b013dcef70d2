#include "case_values.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace rodheat::python {

namespace {

constexpr std::size_t kIssIndex = 10;

}  // namespace

PhysicsOptions physics_of(const PhysicsChoice& choice) {
  const auto& [interior, radiation, fuel, cladding, gas, conductance, gap, models] = choice;
  return {interior, radiation, fuel, cladding, gas, conductance, gap, models};
}

CaseInput case_input(const InputValues& values, const PhysicsChoice& physics,
                     std::size_t profile_points, UnitSystem warning_units) {
  CaseInput input;
  for (std::size_t i = 0; i < kEveryInputCount; ++i) {
    set_input_value(input, i, model_input(i, values[i], UnitSystem::us));
  }
  input.physics = physics_of(physics);
  input.profile_points = profile_points;
  input.warning_units = warning_units;
  return input;
}

double model_input(std::size_t index, double value, UnitSystem units) {
  return from_units(input_quantity(index).kind, value, units);
}

double shown_input(std::size_t index, double model_value, UnitSystem units) {
  if (index == kIssIndex) return model_value;
  const float value = static_cast<float>(to_units(input_quantity(index).kind, model_value, units));
  std::array<char, 32> text;
  const char* end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  double decimal = value;  // infinities and NaN are read back as they are
  std::from_chars(text.data(), end, decimal);
  return decimal;
}

std::string error_text(const CaseResult& result) {
  return result.error ? error_line(*result.error) : std::string();
}

}  // namespace rodheat::python
