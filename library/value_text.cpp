#include "library/value_text.hpp"

#include <cstdio>

namespace rodheat {

std::string quantity_text(QuantityKind kind, double model_value, UnitSystem units) {
  char value[32];
  std::snprintf(value, sizeof value, "%.6g",
                double(shown_value(kind, static_cast<float>(model_value), units)));
  std::string text = value;
  const std::string_view unit = unit_name(kind, units);
  if (!unit.empty()) (text += " ") += unit;
  return text;
}

std::string value_text(std::string_view name, QuantityKind kind, double model_value,
                       UnitSystem units) {
  return std::string(name) + " " + quantity_text(kind, model_value, units);
}

}  // namespace rodheat
