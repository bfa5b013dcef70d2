// The calculator for the page: the library's tables of quantities, its unit
// conversions and its solve, bound to JavaScript with embind. Everything the
// page shows about an input or a result comes from here, so a new quantity
// of the library needs no new page code.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <string>
#include <string_view>

#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat::web {
namespace {

using emscripten::val;

// The report's input block, a line per group: each group's title and its
// first input. Inputs follow the table's order, so a new input joins the
// group before it unless a line here starts a new one.
struct InputGroup {
  std::string_view first;
  std::string_view title;
};
constexpr InputGroup kInputGroups[] = {
    {"QLIN", "Heat, coolant and rod"},
    {"XHE", "Gap gas and contact"},
    {"EMFUEL", "Surfaces and contact constants"},
    {"RPEL", "Roughness and gap"},
};

val text(std::string_view value) {
  return val(std::string(value));
}

UnitSystem units_named(const std::string& name) {
  return parse_unit_system(name).value_or(UnitSystem::us);
}

val units_of(QuantityKind kind) {
  val units = val::object();
  units.set("us", text(unit_name(kind, UnitSystem::us)));
  units.set("si", text(unit_name(kind, UnitSystem::si)));
  return units;
}

// The inputs in table order: name, alias, label, units, group, whether it is
// the cladding flag, and the reference rod's value in the model's units.
val input_table() {
  const CaseInput reference;
  val rows = val::array();
  std::string_view group = kInputGroups[0].title;
  for (std::size_t i = 0; i < kInputCount; ++i) {
    const InputQuantity& quantity = kInputQuantities[i];
    for (const InputGroup& start : kInputGroups) {
      if (start.first == quantity.name) group = start.title;
    }
    val row = val::object();
    row.set("name", text(quantity.name));
    row.set("alias", text(quantity.alias));
    row.set("label", text(quantity.label));
    row.set("units", units_of(quantity.kind));
    row.set("group", text(group));
    row.set("flag", quantity.kind == QuantityKind::flag);
    row.set("reference", input_value(reference, i));
    rows.call<void>("push", row);
  }
  return rows;
}

val result_table() {
  val rows = val::array();
  for (const ResultColumn& column : kResultColumns) {
    val row = val::object();
    row.set("name", text(column.name));
    row.set("label", text(column.label));
    row.set("units", units_of(column.kind));
    // TS and HGAP repeat a model's own column, so a table by model leaves them out.
    row.set("repeats", repeats_block_value(column.name));
    rows.call<void>("push", row);
  }
  return rows;
}

val model_table() {
  val rows = val::array();
  for (const GapModel model : kGapModels) {
    val row = val::object();
    row.set("name", text(model_name(model)));
    row.set("title", text(model_title(model)));
    rows.call<void>("push", row);
  }
  return rows;
}

val choice(std::string_view name, std::string_view label, val choices) {
  val option = val::object();
  option.set("name", text(name));
  option.set("label", text(label));
  option.set("choices", choices);
  return option;
}

// The opt-in physics, each with its choices, the classic one first.
val physics_table() {
  val interior = val::array();
  interior.call<void>("push", text(interior_name(InteriorMethod::classic)));
  interior.call<void>("push", text(interior_name(InteriorMethod::integral)));
  val radiation = val::array();
  radiation.call<void>("push", text(radiation_name(RadiationForm::classic)));
  radiation.call<void>("push", text(radiation_name(RadiationForm::grey_body)));
  val rows = val::array();
  rows.call<void>("push", choice("interior", "pellet interior temperatures", interior));
  rows.call<void>("push", choice("radiation", "gap radiation conductance", radiation));
  return rows;
}

// An input's value in another unit system, as the float the model would hold
// shown there: the page converts what is typed when the units change.
double converted_input(const std::string& name, double value, const std::string& from,
                       const std::string& to) {
  const auto index = find_input(name);
  if (!index) return NAN;
  const QuantityKind kind = kInputQuantities[*index].kind;
  const auto model_value = static_cast<float>(from_units(kind, value, units_named(from)));
  return shown_value(kind, model_value, units_named(to));
}

// The case of a request {units, values: {NAME: number}, physics: {NAME:
// choice}}; an input the request leaves out keeps the reference rod's value.
CaseInput case_of(const val& request, UnitSystem units) {
  CaseInput input;
  const val values = request["values"];
  for (std::size_t i = 0; i < kInputCount; ++i) {
    const val value = values[std::string(kInputQuantities[i].name)];
    if (value.isUndefined()) continue;
    const double number = value.as<double>();
    set_input_value(input, i, from_units(kInputQuantities[i].kind, number, units));
  }
  const val physics = request["physics"];
  if (!physics.isUndefined()) {
    const val interior = physics["interior"];
    const val radiation = physics["radiation"];
    if (!interior.isUndefined()) {
      input.physics.interior =
          parse_interior(interior.as<std::string>()).value_or(InteriorMethod::classic);
    }
    if (!radiation.isUndefined()) {
      input.physics.radiation =
          parse_radiation(radiation.as<std::string>()).value_or(RadiationForm::classic);
    }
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

// Each gap model's row: whether the case has one, each result column's value
// shown in the units (null where it does not apply or was not reached), and
// the warnings of the row as the commands' CSV words them.
val model_rows(const CaseInput& input, const CaseResult& result, UnitSystem units) {
  val rows = val::array();
  for (const GapModel model : kGapModels) {
    const auto row = result_row(result, model);
    val values = val::object();
    for (std::size_t c = 0; c < kResultColumnCount; ++c) {
      values.set(std::string(kResultColumns[c].name),
                 row[c] ? val(shown_value(kResultColumns[c].kind, *row[c], units)) : val::null());
    }
    val entry = val::object();
    entry.set("name", text(model_name(model)));
    entry.set("applies", has_model_row(input, model));
    entry.set("values", values);
    entry.set("warningsLine", warnings_line(result.warnings, model));
    rows.call<void>("push", entry);
  }
  return rows;
}

// Solves a request as the commands do (checked) or the model alone on any
// input (unchecked): {error, warnings, warningsLine, models}.
val solve_request(const val& request, bool checked) {
  const val units_value = request["units"];
  const UnitSystem units =
      units_value.isUndefined() ? UnitSystem::us : units_named(units_value.as<std::string>());
  const CaseInput input = case_of(request, units);
  const CaseResult result = checked ? solve_checked(input) : solve(input);
  val warnings = val::array();
  for (const CaseWarning& warning : result.warnings) {
    warnings.call<void>("push", warning.text);
  }
  val answer = val::object();
  answer.set("error", error_of(result));
  answer.set("warnings", warnings);
  answer.set("warningsLine", warnings_line(result.warnings));
  answer.set("models", model_rows(input, result, units));
  return answer;
}

}  // namespace

EMSCRIPTEN_BINDINGS(rodheat) {
  emscripten::function("inputs", &input_table);
  emscripten::function("results", &result_table);
  emscripten::function("models", &model_table);
  emscripten::function("physics", &physics_table);
  emscripten::function("convertInput", &converted_input);
  emscripten::function("solve", &solve_request);
}

}  // namespace rodheat::web
