#include "js_values.hpp"

#include <cmath>

namespace rodheat::web {

val units_of(QuantityKind kind) {
  val units = val::object();
  units.set("us", text(unit_name(kind, UnitSystem::us)));
  units.set("si", text(unit_name(kind, UnitSystem::si)));
  return units;
}

UnitSystem units_of_request(const val& request) {
  const val units = request["units"];
  if (units.isUndefined()) return UnitSystem::us;
  return parse_unit_system(units.as<std::string>()).value_or(UnitSystem::us);
}

double converted_value(QuantityKind kind, double value, const std::string& from,
                       const std::string& to) {
  const auto from_system = parse_unit_system(from);
  const auto to_system = parse_unit_system(to);
  if (!from_system || !to_system) return NAN;
  return to_units(kind, from_units(kind, value, *from_system), *to_system);
}

}  // namespace rodheat::web
