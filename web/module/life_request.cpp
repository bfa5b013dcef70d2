#include "life_request.hpp"

#include <emscripten/bind.h>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "case_request.hpp"
#include "rodheat/life.hpp"
#include "rodheat/rod_rows.hpp"

namespace rodheat::web {

namespace {

// The fast flux's factor, given apart from kLifeQuantities as the life's
// files give it.
constexpr InputQuantity kFluxFactor{"FAST_FLUX", "fast-flux", QuantityKind::flux_factor,
                                    "fast flux per unit heat rate"};

constexpr std::size_t kCentre = result_column("TO");
constexpr std::size_t kGapAtPower = 0;  // GAP_HOT in kHotGapColumns

// A column of a step's row: the life's own numbers, then gapcon's centre
// temperature and gap at power, then the creep strain the step was solved
// with.
struct StepColumn {
  ResultColumn quantity;
  bool gapcon;  // a column of gapcon's row of the step's case
};
constexpr std::size_t kStepColumnCount = 9;
constexpr std::array<StepColumn, kStepColumnCount> kStepColumns = {{
    {{"time", QuantityKind::time, "the step's end"}, false},
    {{"BURNUP", QuantityKind::burnup, "burnup at the step's end"}, false},
    {{"QLIN", QuantityKind::heat_rate, "local linear heat rate over the step"}, false},
    {{"FGR", QuantityKind::ratio, "fission gas released, a fraction of that produced"}, false},
    {{"ROD_PRESSURE", QuantityKind::pressure, "the rod's hot gas pressure"}, false},
    {{"XHE", QuantityKind::ratio, "helium mole fraction of the gap gas"}, false},
    {kResultColumns[kCentre], true},
    {kHotGapColumns[kGapAtPower], true},
    {{"CREEP_STRAIN", QuantityKind::ratio, "cladding hoop creep strain of the steps before"},
     false},
}};

using StepNumbers = std::array<std::optional<float>, kStepColumnCount>;

std::optional<float> shown_float(QuantityKind kind, const std::optional<float>& model_value,
                                 UnitSystem units) {
  if (!model_value) return std::nullopt;
  return shown_value(kind, *model_value, units);
}

// A step's numbers as the life's outputs show them: the step's doubles
// converted then rounded, the slice's floats shown as the model's are.
StepNumbers step_numbers(const LifeStep& step, UnitSystem units) {
  const LifeSlice& slice = step.slices.front();
  return {shown_double(QuantityKind::time, step.time_days, units),
          shown_value(QuantityKind::burnup, slice.input.fuel.BURNUP, units),
          shown_value(QuantityKind::heat_rate, slice.input.QLIN, units),
          static_cast<float>(slice.FGR),
          shown_double(QuantityKind::pressure, step.ROD_PRESSURE, units),
          shown_double(QuantityKind::ratio, step.XHE, units),
          shown_float(QuantityKind::temperature,
                      result_row(slice.result, GapModel::gapcon)[kCentre], units),
          shown_float(QuantityKind::length,
                      hot_gap_row(slice.result, GapModel::gapcon)[kGapAtPower], units),
          static_cast<float>(slice.CREEP_STRAIN)};
}

const InputQuantity* life_quantity(const std::string& name) {
  if (const auto index = find_life_quantity(name)) return &kLifeQuantities[*index];
  return is_named(kFluxFactor, name) ? &kFluxFactor : nullptr;
}

val quantity_row(const InputQuantity& quantity, const std::optional<double>& reference) {
  val row = val::object();
  row.set("name", text(quantity.name));
  row.set("alias", text(quantity.alias));
  row.set("label", text(quantity.label));
  row.set("units", units_of(quantity.kind));
  row.set("optional", !reference.has_value());
  row.set("reference", reference ? val(*reference) : val::null());
  return row;
}

std::vector<double> numbers_of(const val& array) {
  return emscripten::vecFromJSArray<double>(array);
}

// The history's lists of case inputs, in the model's units.
std::vector<StepValues> step_inputs_of(const val& inputs, UnitSystem units) {
  std::vector<StepValues> lists;
  for (std::size_t i = 0; i < kEveryInputCount; ++i) {
    const val given = inputs[std::string(input_quantity(i).name)];
    if (given.isUndefined()) continue;
    std::vector<double> values = numbers_of(given);
    for (double& value : values) value = from_units(input_quantity(i).kind, value, units);
    lists.push_back({i, std::move(values)});
  }
  return lists;
}

LifeInput life_of(const val& request, const val& life_request) {
  const UnitSystem units = units_of_request(request);
  LifeInput life;
  life.base = case_of(request);
  life.times = numbers_of(life_request["times"]);  // days in both unit systems
  life.step_inputs = step_inputs_of(life_request["inputs"], units);
  const val values = life_request["values"];
  for (std::size_t i = 0; i < kLifeQuantityCount; ++i) {
    const val value = values[std::string(kLifeQuantities[i].name)];
    if (value.isUndefined()) continue;
    set_life_value(life, i, from_units(kLifeQuantities[i].kind, value.as<double>(), units));
  }
  const val factor = values[std::string(kFluxFactor.name)];
  if (!factor.isUndefined()) life.FLUX_FACTOR = factor.as<double>();
  return life;
}

val columns_of(const LifeResult& result, UnitSystem units) {
  val columns = val::object();
  for (const StepColumn& column : kStepColumns) {
    columns.set(std::string(column.quantity.name), val::array());
  }
  for (const LifeStep& step : result.steps) {
    const StepNumbers numbers = step_numbers(step, units);
    for (std::size_t c = 0; c < kStepColumnCount; ++c) {
      columns[std::string(kStepColumns[c].quantity.name)].call<void>(
          "push", numbers[c] ? val(*numbers[c]) : val::null());
    }
  }
  return columns;
}

}  // namespace

val life_table() {
  const LifeInput defaults;
  val rows = val::array();
  for (std::size_t i = 0; i < kLifeQuantityCount; ++i) {
    rows.call<void>("push", quantity_row(kLifeQuantities[i], life_value(defaults, i)));
  }
  rows.call<void>("push", quantity_row(kFluxFactor, defaults.FLUX_FACTOR));
  return rows;
}

val life_column_table() {
  return array_of(kStepColumns, [](const StepColumn& step_column) {
    const ResultColumn& quantity = step_column.quantity;
    val column = val::object();
    column.set("name", text(quantity.name));
    column.set("label", text(quantity.label));
    column.set("units", units_of(quantity.kind));
    column.set("model", step_column.gapcon ? text(model_name(GapModel::gapcon)) : val::null());
    return column;
  });
}

double converted_life_value(const std::string& name, double value, const std::string& from,
                            const std::string& to) {
  const InputQuantity* quantity = life_quantity(name);
  return quantity ? converted_value(quantity->kind, value, from, to) : NAN;
}

val run_life_request(const val& request, const val& life_request) {
  const UnitSystem units = units_of_request(request);
  const LifeResult result = run_life(life_of(request, life_request), 1);
  val answer = val::object();
  answer.set("error", result.error ? val(error_line(*result.error)) : val::null());
  answer.set("errorQuantity", text(result.error ? result.error->quantity : ""));
  answer.set("warnings", array_of(life_warning_lines(result), text));
  const std::optional<double> closure = gap_closure_time(result);
  answer.set("closure",
             closure ? val(shown_double(QuantityKind::time, *closure, units)) : val::null());
  answer.set("columns", columns_of(result, units));
  return answer;
}

}  // namespace rodheat::web
