#include "js_values.hpp"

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

}  // namespace rodheat::web
