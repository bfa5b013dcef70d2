// The table for reading on a terminal: per case, its inputs with labels and
// units, then one row per result quantity with a column per gap model.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/aligned_text.hpp"
#include "cli/case_format.hpp"
#include "cli/case_messages.hpp"
#include "cli/number_text.hpp"
#include "cli/physics_text.hpp"
#include "cli/quoted_text.hpp"

namespace rodheat::cli {
namespace {

constexpr std::size_t kNameWidth = 8;
constexpr std::size_t kLabelWidth = 40;
constexpr std::size_t kValueWidth = 18;
constexpr std::string_view kIndent = "    ";

// "    QLIN    local linear heat rate        " : the start of a quantity's row.
// A name as wide as its column or wider keeps one space before its label.
void append_row_start(std::string& out, std::string_view name, std::string_view label) {
  out += kIndent;
  append_left(out, name, kNameWidth);
  if (name.size() >= kNameWidth) out += ' ';
  append_left(out, label, kLabelWidth);
}

void append_unit(std::string& out, std::string_view unit) {
  if (!unit.empty()) (out += "  ") += unit;
  out += '\n';
}

class TableFormat final : public CaseFormat {
 public:
  TableFormat(UnitSystem units, ColumnSet columns)
      : units_(units), columns_(columns), fuel_columns_(columns != ColumnSet::classic) {}

  void begin(std::string&) const override {}

  void add_case(std::string& out, const CaseOutcome& outcome) const override {
    if (outcome.number > 1) out += '\n';
    out += case_name(outcome.number, outcome.title);
    if (outcome.source) out += "\n  from " + one_line_text(*outcome.source);
    out += "\n  inputs\n";
    append_inputs(out, outcome.input);
    append_results(out, outcome);
    for (const CaseWarning& warning : outcome.result.warnings) {
      out += "  warning: " + warning.text + '\n';
    }
    if (outcome.result.error) out += "  error: " + error_line(*outcome.result.error) + '\n';
  }

  void end(std::string&) const override {}

 private:
  void append_inputs(std::string& out, const CaseInput& input) const {
    std::string value;
    const std::size_t inputs = shown_input_count(columns_);
    for (std::size_t i = 0; i < inputs; ++i) {
      const InputQuantity& quantity = input_quantity(i);
      append_row_start(out, quantity.name, quantity.label);
      value.clear();
      append_input(value, input, i, units_);
      append_right(out, value, kValueWidth);
      append_unit(out, unit_name(quantity.kind, units_));
    }
    out += kIndent;
    out += "physics: " + physics_text(input.physics, shown_option_count(columns_)) + '\n';
  }

  void append_results(std::string& out, const CaseOutcome& outcome) const {
    std::vector<GapModel> models;
    std::vector<std::vector<std::optional<float>>> rows;
    std::vector<ResultColumn> columns(kResultColumns.begin(), kResultColumns.end());
    if (fuel_columns_) columns.insert(columns.end(), kFuelColumns.begin(), kFuelColumns.end());
    if (columns_ >= ColumnSet::built) {
      columns.insert(columns.end(), kHotGapColumns.begin(), kHotGapColumns.end());
    }
    for (const GapModel model : kGapModels) {
      if (!has_model_row(outcome.input, model)) continue;
      models.push_back(model);
      const auto row = result_row(outcome.result, model);
      rows.emplace_back(row.begin(), row.end());
      if (fuel_columns_) {
        const auto fuel = fuel_row(outcome.result, model);
        rows.back().insert(rows.back().end(), fuel.begin(), fuel.end());
      }
      if (columns_ >= ColumnSet::built) {
        const auto gap = hot_gap_row(outcome.result, model);
        rows.back().insert(rows.back().end(), gap.begin(), gap.end());
      }
    }
    auto has_value = [&rows](std::size_t c) {
      return std::any_of(rows.begin(), rows.end(), [c](const auto& row) { return row[c]; });
    };
    bool heading_written = false;
    std::string value;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      if (!has_value(c)) continue;
      if (!heading_written) {
        append_left(out, "  results", kIndent.size() + kNameWidth + kLabelWidth);
        for (const GapModel model : models) append_right(out, model_title(model), kValueWidth);
        out += '\n';
        heading_written = true;
      }
      const ResultColumn& column = columns[c];
      append_row_start(out, column.name, column.label);
      for (const auto& row : rows) {
        value.clear();
        if (row[c]) append_float(value, shown_value(column.kind, *row[c], units_));
        append_right(out, value, kValueWidth);
      }
      append_unit(out, unit_name(column.kind, units_));
    }
  }

  UnitSystem units_;
  ColumnSet columns_;
  bool fuel_columns_;
};

}  // namespace

std::unique_ptr<CaseFormat> make_table_format(UnitSystem units, ColumnSet columns) {
  return std::make_unique<TableFormat>(units, columns);
}

}  // namespace rodheat::cli
