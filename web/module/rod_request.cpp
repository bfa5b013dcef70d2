#include "rod_request.hpp"

#include <cmath>
#include <string>

#include "case_request.hpp"
#include "rodheat/rod.hpp"
#include "rodheat/rod_rows.hpp"

namespace rodheat::web {

namespace {

constexpr std::size_t kSlicesIndex = 1;
constexpr std::size_t kSaturationIndex = kRodQuantityCount - 1;

val named_units(std::string_view name, QuantityKind kind) {
  val column = val::object();
  column.set("name", text(name));
  column.set("units", units_of(kind));
  return column;
}

RodInput rod_of(const val& request, const val& rod_request) {
  const UnitSystem units = units_of_request(request);
  RodInput rod;
  rod.slice = case_of(request);
  const val values = rod_request["values"];
  for (std::size_t i = 0; i < kRodQuantityCount; ++i) {
    const val value = values[std::string(kRodQuantities[i].name)];
    if (value.isUndefined()) continue;
    const double number = value.as<double>();
    if (i == kSaturationIndex && std::isnan(number)) continue;  // no TSAT given
    set_rod_value(rod, i, from_units(kRodQuantities[i].kind, number, units));
  }
  rod.burnup_follows_power = rod_request["burnupFollowsPower"].as<bool>();
  return rod;
}

// The rod of the request solved, its shape as the commands write it; a shape
// that is none of flat, cosine or a table Z:P,Z:P,... is the rod's error.
RodResult solved_rod(const val& shape, RodInput& rod) {
  if (!shape.isUndefined()) {
    const std::optional<AxialShape> parsed = parse_shape(shape.as<std::string>());
    if (!parsed) {
      RodResult refused;
      refused.error =
          CaseError{0, "shape",
                    "shape must be flat, cosine or a table Z:P,Z:P,... of z/L and relative power"};
      return refused;
    }
    rod.shape = *parsed;
  }
  return solve_rod(rod, 1);
}

val number_of(const std::optional<float>& number) {
  return number ? val(*number) : val::null();
}

// Each column's value of a slice pushed onto the column's array.
template <typename Columns, typename Numbers>
void push_numbers(val& slices, const Columns& columns, const Numbers& numbers) {
  for (std::size_t c = 0; c < columns.size(); ++c) {
    slices[std::string(columns[c].name)].call<void>("push", number_of(numbers[c]));
  }
}

val model_of(const RodInput& rod, const RodResult& result, GapModel model, UnitSystem units) {
  const auto columns = slice_number_columns();
  const bool hot_gap = shows_hot_gap(rod);
  val slices = val::object();
  for (const RodColumn& column : columns) slices.set(std::string(column.name), val::array());
  for (const ResultColumn& column : kHotGapColumns) {
    if (hot_gap) slices.set(std::string(column.name), val::array());
  }
  val errors = val::array();
  for (const RodSlice& slice : result.slices) {
    push_numbers(slices, columns, slice_numbers(slice, model, units));
    if (hot_gap) push_numbers(slices, kHotGapColumns, slice_hot_gap(slice, model, units));
    errors.call<void>("push",
                      slice.result.error ? val(error_line(*slice.result.error)) : val::null());
  }
  val entry = val::object();
  entry.set("name", text(model_name(model)));
  entry.set("applies", has_model_row(rod.slice, model));
  entry.set("summary", val::null());
  for (const RodSummary& summary : result.summary) {
    if (summary.model != model) continue;
    val numbers = array_of(summary_numbers(summary, units), number_of);
    for (const std::optional<float>& number : summary_hot_gap_numbers(summary, units)) {
      if (hot_gap) numbers.call<void>("push", number_of(number));
    }
    entry.set("summary", numbers);
  }
  entry.set("slices", slices);
  entry.set("errors", errors);
  return entry;
}

}  // namespace

val rod_table() {
  const RodInput defaults;
  val rows = val::array();
  for (std::size_t i = 0; i < kRodQuantityCount; ++i) {
    val row = named_units(kRodQuantities[i].name, kRodQuantities[i].kind);
    row.set("label", text(kRodQuantities[i].label));
    row.set("whole", i == kSlicesIndex);
    row.set("optional", i == kSaturationIndex);
    const auto value = rod_value(defaults, i);
    row.set("reference", value ? val(*value) : val::null());
    rows.call<void>("push", row);
  }
  return rows;
}

val rod_column_table() {
  val columns = val::object();
  columns.set("slice", array_of(slice_number_columns(),
                                [](const RodColumn& c) { return named_units(c.name, c.kind); }));
  columns.set("summary", array_of(kSummaryColumns,
                                  [](const RodColumn& c) { return named_units(c.name, c.kind); }));
  columns.set("hotGap", array_of(kHotGapColumns, [](const ResultColumn& c) {
                return named_units(c.name, c.kind);
              }));
  columns.set("hotGapSummary", array_of(kSummaryHotGapColumns, [](const RodColumn& c) {
                return named_units(c.name, c.kind);
              }));
  return columns;
}

double converted_rod_value(const std::string& name, double value, const std::string& from,
                           const std::string& to) {
  const auto index = find_rod_quantity(name);
  return index ? converted_value(kRodQuantities[*index].kind, value, from, to) : NAN;
}

val solve_rod_request(const val& request, const val& rod_request) {
  const UnitSystem units = units_of_request(request);
  RodInput rod = rod_of(request, rod_request);
  const RodResult result = solved_rod(rod_request["shape"], rod);
  val answer = val::object();
  answer.set("error", result.error ? val(error_line(*result.error)) : val::null());
  answer.set("errorQuantity", text(result.error ? result.error->quantity : ""));
  answer.set("warnings", array_of(rod_warning_lines(result, units), text));
  answer.set("hotGap", shows_hot_gap(rod));
  answer.set("models", array_of(kGapModels, [&](GapModel model) {
               return model_of(rod, result, model, units);
             }));
  return answer;
}

}  // namespace rodheat::web
