// CSV, one row per case and gap model (RFC 4180 quoting, LF line ends):
// case, title, model, every input, the physics, every result column, then the
// warnings (joined by "; ") and the error. With the opt-in columns, the
// correlation choices and opt-in inputs follow the physics, and kFuelColumns
// the result columns. A cell stays empty where a quantity
// does not apply to the model or its block was not finished.
#include <cmath>
#include <string_view>

#include "cli/case_format.hpp"
#include "cli/case_messages.hpp"
#include "cli/column_numbers.hpp"
#include "cli/number_text.hpp"
#include "cli/quoted_text.hpp"

namespace rodheat::cli {
namespace {

class CsvFormat final : public CaseFormat {
 public:
  CsvFormat(UnitSystem units, bool with_source, ColumnSet columns)
      : units_(units),
        with_source_(with_source),
        columns_(columns),
        fuel_columns_(columns != ColumnSet::classic) {}

  void begin(std::string& out) const override {
    out += with_source_ ? "case,title,source,model" : "case,title,model";
    for (const InputQuantity& quantity : kInputQuantities) (out += ',') += quantity.name;
    out += ",interior,radiation";
    if (fuel_columns_) {
      for (std::size_t option = kFirstCorrelationOption; option < shown_option_count(columns_);
           ++option) {
        (out += ',') += kPhysicsOptions[option].name;
      }
      for (std::size_t i = kInputCount; i < shown_input_count(columns_); ++i) {
        (out += ',') += input_quantity(i).name;
      }
    }
    for (const ResultColumn& column : kResultColumns) (out += ',') += column.name;
    if (fuel_columns_) {
      for (const ResultColumn& column : kFuelColumns) (out += ',') += column.name;
    }
    for (std::size_t c = 0; columns_ >= ColumnSet::built && c < shown_hot_gap_count(columns_);
         ++c) {
      (out += ',') += kHotGapColumns[c].name;
    }
    out += ",warnings,error\n";
  }

  void add_case(std::string& out, const CaseOutcome& outcome) const override {
    // The cells every row of the case shares, made once per case.
    thread_local std::string inputs;
    thread_local std::string remarks;
    thread_local ColumnNumbers numbers;
    inputs.clear();
    for (std::size_t i = 0; i < kInputCount; ++i) {
      inputs += ',';
      if (kInputQuantities[i].kind == QuantityKind::flag) {
        append_input(inputs, outcome.input, i, units_);
      } else {
        numbers.append(inputs, i, kInputQuantities[i].kind, model_input(outcome.input, i), units_);
      }
    }
    ((inputs += ',') += interior_name(outcome.input.physics.interior)) += ',';
    inputs += radiation_name(outcome.input.physics.radiation);
    if (fuel_columns_) append_fuel_inputs(inputs, outcome.input, numbers);

    const std::string case_cell = std::to_string(outcome.number);
    for (const GapModel model : kGapModels) {
      if (!has_model_row(outcome.input, model)) continue;
      out += case_cell;
      out += ',';
      append_csv_cell(out, outcome.title);
      if (with_source_) {
        out += ',';
        append_csv_cell(out, outcome.source.value_or(""));
      }
      (out += ',') += model_name(model);
      out += inputs;
      const auto row = result_row(outcome.result, model);
      for (std::size_t c = 0; c < kResultColumnCount; ++c) {
        out += ',';
        if (row[c]) numbers.append(out, kInputCount + c, kResultColumns[c].kind, *row[c], units_);
      }
      if (fuel_columns_) append_fuel_results(out, fuel_row(outcome.result, model), numbers);
      if (columns_ >= ColumnSet::built) {
        append_hot_gap(out, hot_gap_row(outcome.result, model), numbers);
      }
      remarks.clear();
      append_remarks(remarks, outcome.result, model);
      out += remarks;
      out += '\n';
    }
  }

  void end(std::string&) const override {}

 private:
  void append_fuel_inputs(std::string& out, const CaseInput& input, ColumnNumbers& numbers) const {
    for (std::size_t option = kFirstCorrelationOption; option < shown_option_count(columns_);
         ++option) {
      (out += ',') += physics_choice(input.physics, option);
    }
    for (std::size_t i = kInputCount; i < shown_input_count(columns_); ++i) {
      out += ',';
      const float value = model_input(input, i);
      if (!std::isnan(value)) {  // empty: TWALL not given
        numbers.append(out, input_column(i), input_quantity(i).kind, value, units_);
      }
    }
  }

  void append_fuel_results(std::string& out,
                           const std::array<std::optional<float>, kFuelColumnCount>& row,
                           ColumnNumbers& numbers) const {
    for (std::size_t c = 0; c < kFuelColumnCount; ++c) {
      out += ',';
      if (row[c]) {
        numbers.append(out, fuel_column(c), kFuelColumns[c].kind, *row[c], units_);
      }
    }
  }

  void append_hot_gap(std::string& out,
                      const std::array<std::optional<float>, kHotGapColumnCount>& row,
                      ColumnNumbers& numbers) const {
    for (std::size_t c = 0; c < shown_hot_gap_count(columns_); ++c) {
      out += ',';
      if (row[c]) {
        numbers.append(out, hot_gap_column(c), kHotGapColumns[c].kind, *row[c], units_);
      }
    }
  }

  // The warnings of the row's gap model and those of the whole case, and the error.
  static void append_remarks(std::string& out, const CaseResult& result, GapModel model) {
    out += ',';
    append_csv_cell(out, warnings_line(result.warnings, model));
    out += ',';
    if (result.error) append_csv_cell(out, error_line(*result.error));
  }

  UnitSystem units_;
  bool with_source_;
  ColumnSet columns_;
  bool fuel_columns_;
};

}  // namespace

std::unique_ptr<CaseFormat> make_csv_format(UnitSystem units, bool with_source, ColumnSet columns) {
  return std::make_unique<CsvFormat>(units, with_source, columns);
}

}  // namespace rodheat::cli
