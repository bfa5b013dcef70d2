// One JSON document, {"units": {...}, "cases": [...]}, written case by case.
// Each case: case, title, inputs, physics, cladding, dean, ross_stoute,
// weisman_mcdonald (null for a closed gap or a block not finished), gapcon
// with gap_models = all (its TS and HGAP as TSG and HGAPM4), warnings
// and error, keyed by the report's quantity names. A value that is not finite
// (only an impossible input can be) is null. With the opt-in columns, the
// inputs hold the opt-in inputs too, the physics the correlation choices, the
// case its TMELT, and each gap model TAVG, TEFF, MARGIN and, with the
// integral interior, "profile": {"r_over_R": [...], "T": [...]}.
#include <cmath>
#include <string_view>
#include <vector>

#include "cli/case_format.hpp"
#include "cli/column_numbers.hpp"
#include "cli/number_text.hpp"
#include "cli/quoted_text.hpp"

namespace rodheat::cli {
namespace {

// The first two result columns, TCO and TCI, belong to the cladding block.
constexpr std::size_t kTCO = 0;
constexpr std::size_t kTCI = 1;
// TS and HGAP, which a CSV row carries for its own gap model, are the
// blocks' own TSD, HGAPM1 ... here (block_column_name).
constexpr std::size_t kFirstGapModelColumn = 2;

// Values are written through the thread's ColumnNumbers (column: the input's
// position, or kInputCount plus the result column's).
void append_number(std::string& out, std::size_t column, QuantityKind kind, float model_value,
                   UnitSystem units) {
  thread_local ColumnNumbers numbers;
  const ShownNumber& shown = numbers.shown(column, kind, model_value, units);
  if (std::isfinite(shown.value)) {
    out += shown.text_view();
  } else {
    out += "null";
  }
}

bool block_finished(const CaseResult& result, GapModel model) {
  switch (model) {
    case GapModel::dean:
      return result.dean.has_value();
    case GapModel::ross_stoute:
      return result.ross_stoute.has_value();
    case GapModel::weisman_mcdonald:
      return result.weisman_mcdonald.has_value();
    case GapModel::gapcon:
      return result.gapcon.has_value();
  }
  return false;
}

class JsonFormat final : public CaseFormat {
 public:
  JsonFormat(UnitSystem units, ColumnSet columns)
      : units_(units), columns_(columns), fuel_columns_(columns != ColumnSet::classic) {}

  void begin(std::string& out) const override {
    out += "{\"units\":{";
    for (const InputQuantity& quantity : kInputQuantities) {
      append_json_key(out, quantity.name);
      append_json_string(out, unit_name(quantity.kind, units_));
      out += ',';
    }
    for (const ResultColumn& column : kResultColumns) {
      if (repeats_block_value(column.name)) continue;
      append_json_key(out, column.name);
      append_json_string(out, unit_name(column.kind, units_));
      out += ',';
    }
    if (fuel_columns_) append_fuel_units(out);
    out.back() = '}';
    out += ",\"cases\":[";
  }

  void add_case(std::string& out, const CaseOutcome& outcome) const override {
    out += outcome.number == 1 ? "\n{" : ",\n{";
    append_json_key(out, "case");
    out += std::to_string(outcome.number);
    out += ',';
    append_json_key(out, "title");
    append_json_string(out, outcome.title);
    out += ',';
    if (outcome.source) {
      append_json_key(out, "source");
      append_json_string(out, *outcome.source);
      out += ',';
    }
    append_inputs(out, outcome.input);
    if (fuel_columns_) {
      append_json_key(out, "TMELT");
      if (outcome.result.TMELT) {
        append_number(out, fuel_column(0), QuantityKind::temperature, *outcome.result.TMELT,
                      units_);
      } else {
        out += "null";
      }
      out += ',';
    }
    append_cladding(out, outcome.result);
    for (const GapModel model : kGapModels) {
      if (model != GapModel::gapcon || has_model_row(outcome.input, model)) {
        append_gap_model(out, outcome.result, model);
      }
    }
    append_warnings(out, outcome.result);
    append_error(out, outcome.result);
    out += '}';
  }

  void end(std::string& out) const override { out += "\n]}\n"; }
  bool shows_profile() const override { return true; }

 private:
  void append_inputs(std::string& out, const CaseInput& input) const {
    append_json_key(out, "inputs");
    out += '{';
    for (std::size_t i = 0; i < kInputCount; ++i) {
      if (i > 0) out += ',';
      append_json_key(out, kInputQuantities[i].name);
      if (kInputQuantities[i].kind == QuantityKind::flag) {
        append_input(out, input, i, units_);
      } else {
        append_number(out, i, kInputQuantities[i].kind, model_input(input, i), units_);
      }
    }
    if (fuel_columns_) append_opt_in_inputs(out, input);
    out += "},";
    append_json_key(out, "physics");
    out += '{';
    append_json_key(out, "interior");
    append_json_string(out, interior_name(input.physics.interior));
    out += ',';
    append_json_key(out, "radiation");
    append_json_string(out, radiation_name(input.physics.radiation));
    if (fuel_columns_) append_correlations(out, input.physics);
    out += "},";
  }

  // The units of the opt-in inputs and of kFuelColumns, each followed by ','.
  void append_fuel_units(std::string& out) const {
    for (std::size_t i = kInputCount; i < shown_input_count(columns_); ++i) {
      const InputQuantity& quantity = input_quantity(i);
      append_json_key(out, quantity.name);
      append_json_string(out, unit_name(quantity.kind, units_));
      out += ',';
    }
    for (const ResultColumn& column : kFuelColumns) {
      append_json_key(out, column.name);
      append_json_string(out, unit_name(column.kind, units_));
      out += ',';
    }
    if (columns_ < ColumnSet::built) return;
    for (std::size_t c = 0; c < shown_hot_gap_count(columns_); ++c) {
      append_json_key(out, kHotGapColumns[c].name);
      append_json_string(out, unit_name(kHotGapColumns[c].kind, units_));
      out += ',';
    }
  }

  void append_opt_in_inputs(std::string& out, const CaseInput& input) const {
    for (std::size_t i = kInputCount; i < shown_input_count(columns_); ++i) {
      out += ',';
      append_json_key(out, input_quantity(i).name);
      append_number(out, input_column(i), input_quantity(i).kind, model_input(input, i), units_);
    }
  }

  void append_correlations(std::string& out, const PhysicsOptions& physics) const {
    for (std::size_t option = kFirstCorrelationOption; option < shown_option_count(columns_);
         ++option) {
      out += ',';
      append_json_key(out, kPhysicsOptions[option].name);
      append_json_string(out, physics_choice(physics, option));
    }
  }

  // GAP_HOT, its parts and GAP_CLOSED of a gap model's block, when it has them.
  void append_hot_gap(std::string& out, const CaseResult& result, GapModel model) const {
    const auto row = hot_gap_row(result, model);
    for (std::size_t c = 0; c < kHotGapColumnCount; ++c) {
      if (!row[c]) continue;
      out += ',';
      append_json_key(out, kHotGapColumns[c].name);
      append_number(out, hot_gap_column(c), kHotGapColumns[c].kind, *row[c], units_);
    }
  }

  // TAVG, TEFF, MARGIN and the profile of a gap model's finished block.
  void append_pellet(std::string& out, const CaseResult& result, GapModel model) const {
    const auto row = fuel_row(result, model);
    for (std::size_t c = 1; c < kFuelColumnCount; ++c) {
      out += ',';
      append_json_key(out, kFuelColumns[c].name);
      append_number(out, fuel_column(c), kFuelColumns[c].kind, *row[c], units_);
    }
    const std::vector<float>& profile = result.pellet[static_cast<std::size_t>(model)]->profile;
    if (profile.empty()) return;
    out += ',';
    append_json_key(out, "profile");
    out += '{';
    append_json_key(out, "r_over_R");
    out += '[';
    for (std::size_t i = 0; i < profile.size(); ++i) {
      if (i > 0) out += ',';
      append_json_float(out,
                        static_cast<float>(profile_fraction(result.record, i, profile.size())));
    }
    out += "],";
    append_json_key(out, "T");
    out += '[';
    for (std::size_t i = 0; i < profile.size(); ++i) {
      if (i > 0) out += ',';
      append_json_float(out, shown_value(QuantityKind::temperature, profile[i], units_));
    }
    out += "]}";
  }

  void append_cladding(std::string& out, const CaseResult& result) const {
    append_json_key(out, "cladding");
    if (!result.cladding) {
      out += "null,";
      return;
    }
    out += '{';
    append_json_key(out, "TCO");
    append_number(out, kInputCount + kTCO, QuantityKind::temperature, result.cladding->TCO, units_);
    out += ',';
    append_json_key(out, "TCI");
    append_number(out, kInputCount + kTCI, QuantityKind::temperature, result.cladding->TCI, units_);
    out += "},";
  }

  void append_gap_model(std::string& out, const CaseResult& result, GapModel model) const {
    append_json_key(out, model_name(model));
    if (!block_finished(result, model)) {
      out += "null,";
      return;
    }
    out += '{';
    const auto row = result_row(result, model);
    bool first = true;
    for (std::size_t c = kFirstGapModelColumn; c < kResultColumnCount; ++c) {
      const auto name = block_column_name(model, kResultColumns[c].name);
      if (!row[c] || !name) continue;
      if (!first) out += ',';
      first = false;
      append_json_key(out, *name);
      append_number(out, kInputCount + c, kResultColumns[c].kind, *row[c], units_);
    }
    if (fuel_columns_) append_pellet(out, result, model);
    if (columns_ >= ColumnSet::built) append_hot_gap(out, result, model);
    out += "},";
  }

  static void append_warnings(std::string& out, const CaseResult& result) {
    append_json_key(out, "warnings");
    out += '[';
    for (std::size_t w = 0; w < result.warnings.size(); ++w) {
      if (w > 0) out += ',';
      append_json_string(out, result.warnings[w].text);
    }
    out += "],";
  }

  static void append_error(std::string& out, const CaseResult& result) {
    append_json_key(out, "error");
    if (!result.error) {
      out += "null";
      return;
    }
    const CaseError& error = *result.error;
    out += '{';
    append_json_key(out, "number");
    if (error.number == 0) {
      out += "null,";
      append_json_key(out, "quantity");
      append_json_string(out, error.quantity);
    } else {
      out += std::to_string(error.number);
    }
    out += ',';
    append_json_key(out, "text");
    append_json_string(out, error.text);
    out += '}';
  }

  UnitSystem units_;
  ColumnSet columns_;
  bool fuel_columns_;
};

}  // namespace

std::unique_ptr<CaseFormat> make_json_format(UnitSystem units, ColumnSet columns) {
  return std::make_unique<JsonFormat>(units, columns);
}

}  // namespace rodheat::cli
