#include "case_request.hpp"

#include <cmath>

namespace rodheat::web {

namespace {

// Each result column's value of a gap model's row, shown in the units.
template <std::size_t N>
void set_columns(val& values, const std::array<ResultColumn, N>& columns,
                 const std::array<std::optional<float>, N>& row, UnitSystem units) {
  for (std::size_t c = 0; c < N; ++c) {
    values.set(std::string(columns[c].name), shown_or_null(columns[c].kind, row[c], units));
  }
}

val profile_of(const CaseResult& result, GapModel model, UnitSystem units) {
  const auto& pellet = result.pellet[static_cast<std::size_t>(model)];
  if (!pellet || pellet->profile.empty()) return val::null();
  return array_of(pellet->profile,
                  [units](float T) { return shown_value(QuantityKind::temperature, T, units); });
}

val model_rows(const CaseInput& input, const CaseResult& result, UnitSystem units) {
  return array_of(kGapModels, [&](GapModel model) {
    val values = val::object();
    set_columns(values, kResultColumns, result_row(result, model), units);
    set_columns(values, kFuelColumns, fuel_row(result, model), units);
    set_columns(values, kHotGapColumns, hot_gap_row(result, model), units);
    val entry = val::object();
    entry.set("name", text(model_name(model)));
    entry.set("applies", has_model_row(input, model));
    entry.set("values", values);
    entry.set("warningsLine", warnings_line(result.warnings, model));
    entry.set("profile", profile_of(result, model, units));
    return entry;
  });
}

}  // namespace

CaseInput case_of(const val& request) {
  const UnitSystem units = units_of_request(request);
  CaseInput input;
  input.warning_units = units;
  const val values = request["values"];
  for (std::size_t i = 0; i < kEveryInputCount; ++i) {
    const val value = values[std::string(input_quantity(i).name)];
    if (value.isUndefined()) continue;
    set_input_value(input, i, from_units(input_quantity(i).kind, value.as<double>(), units));
  }
  const val physics = request["physics"];
  if (physics.isUndefined()) return input;
  for (std::size_t i = 0; i < kPhysicsOptionCount; ++i) {
    const val choice = physics[std::string(kPhysicsOptions[i].name)];
    if (!choice.isUndefined()) set_physics_choice(input.physics, i, choice.as<std::string>());
  }
  return input;
}

val error_of(const CaseResult& result) {
  if (!result.error) return val::null();
  val error = val::object();
  error.set("number", result.error->number);
  error.set("quantity", text(result.error->quantity));
  error.set("line", error_line(*result.error));
  return error;
}

val solve_request(const val& request, bool checked) {
  const UnitSystem units = units_of_request(request);
  const CaseInput input = case_of(request);
  const CaseResult result = checked ? solve_checked(input) : solve(input);
  val answer = val::object();
  answer.set("error", error_of(result));
  answer.set("warnings",
             array_of(result.warnings, [](const CaseWarning& w) { return text(w.text); }));
  answer.set("warningsLine", warnings_line(result.warnings));
  answer.set("fuelPhysics", uses_fuel_physics(input));
  answer.set("models", model_rows(input, result, units));
  return answer;
}

double converted_input(const std::string& name, double value, const std::string& from,
                       const std::string& to) {
  const auto index = find_input(name);
  const auto to_system = parse_unit_system(to);
  if (!index || !to_system) return NAN;
  // The float the model would hold, shown as the outputs show it.
  const QuantityKind kind = input_quantity(*index).kind;
  const auto model_value = static_cast<float>(converted_value(kind, value, from, "us"));
  return shown_value(kind, model_value, *to_system);
}

}  // namespace rodheat::web
