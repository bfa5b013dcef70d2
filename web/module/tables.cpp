#include "tables.hpp"

#include <cmath>
#include <string_view>

namespace rodheat::web {

namespace {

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
    {"BURNUP", "Fuel at burnup and correlation factors"},
    {"HOLE", "The rod as built and the textbook modes"},
    {"RESINTERING", "The pellet at burnup and the cladding under pressure"},
};

// The table a result column comes from: the results of every case, the fuel
// columns the fuel physics shows, or the hot gap of a case entered as
// fabricated.
enum class ColumnGroup { result, fuel, hot_gap };

val column_row(const ResultColumn& column, ColumnGroup group) {
  val row = val::object();
  row.set("name", text(column.name));
  row.set("label", text(column.label));
  row.set("units", units_of(column.kind));
  // TS and HGAP repeat a model's own column, so a table by model leaves them out.
  row.set("repeats", repeats_block_value(column.name));
  row.set("fuel", group == ColumnGroup::fuel);
  row.set("hotGap", group == ColumnGroup::hot_gap);
  row.set("temperature", column.kind == QuantityKind::temperature);
  return row;
}

}  // namespace

val input_table() {
  const CaseInput reference;
  val rows = val::array();
  std::string_view group = kInputGroups[0].title;
  for (std::size_t i = 0; i < kEveryInputCount; ++i) {
    const InputQuantity& quantity = input_quantity(i);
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
    // TWALL has no reference value (NaN): its field starts empty, which is none.
    const double value = input_value(reference, i);
    row.set("reference", std::isnan(value) ? val::null() : val(value));
    rows.call<void>("push", row);
  }
  return rows;
}

val result_table() {
  val rows = array_of(kResultColumns,
                      [](const ResultColumn& c) { return column_row(c, ColumnGroup::result); });
  for (const ResultColumn& column : kFuelColumns) {
    rows.call<void>("push", column_row(column, ColumnGroup::fuel));
  }
  for (const ResultColumn& column : kHotGapColumns) {
    rows.call<void>("push", column_row(column, ColumnGroup::hot_gap));
  }
  return rows;
}

val model_table() {
  return array_of(kGapModels, [](GapModel model) {
    val row = val::object();
    row.set("name", text(model_name(model)));
    row.set("title", text(model_title(model)));
    // The classic three are always shown; gapcon only where a case has its row.
    row.set("classic", model != GapModel::gapcon);
    return row;
  });
}

val physics_table() {
  val rows = val::array();
  for (std::size_t i = 0; i < kPhysicsOptionCount; ++i) {
    val row = val::object();
    row.set("name", text(kPhysicsOptions[i].name));
    row.set("label", text(kPhysicsOptions[i].label));
    row.set("choices", array_of(physics_choices(i), text));
    rows.call<void>("push", row);
  }
  return rows;
}

val preset_choices(const std::string& name, int ISS) {
  const auto preset = parse_physics_preset(name, ISS);
  if (!preset) return val::null();
  val choices = val::object();
  for (std::size_t i = 0; i < kPhysicsOptionCount; ++i) {
    choices.set(std::string(kPhysicsOptions[i].name), text(physics_choice(*preset, i)));
  }
  return choices;
}

}  // namespace rodheat::web
