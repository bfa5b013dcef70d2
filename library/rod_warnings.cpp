#include "library/decimal_text.hpp"
#include "rodheat/rod.hpp"

namespace rodheat {

namespace {

// "612.5 F": a value of the model's units shown in `units`, as the single
// precision value the outputs write.
std::string shown(QuantityKind kind, double model_value, UnitSystem units) {
  const auto value = static_cast<float>(to_units(kind, model_value, units));
  return shortest_text(value) + " " + std::string(unit_name(kind, units));
}

}  // namespace

std::vector<std::string> rod_warning_lines(const RodResult& result, UnitSystem units) {
  std::vector<std::string> lines;
  if (result.z_saturation) {
    lines.push_back("the coolant reaches TSAT at z = " +
                    shown(QuantityKind::length, *result.z_saturation, units) + " (TOUTLET " +
                    shown(QuantityKind::temperature, result.TOUTLET, units) + ")");
  }
  for (const RodSlice& slice : result.slices) {
    for (const CaseWarning& warning : slice.result.warnings) {
      lines.push_back("slice " + std::to_string(slice.number) + ": " + warning.text);
    }
  }
  return lines;
}

}  // namespace rodheat
