// The rod as one JSON document: {"title": ..., "units": {...}, "rod": {...},
// "case": {...}, "physics": {...}, "summary": [...], "slices": [...],
// "warnings": [...]}. The rod's quantities with its shape ("flat", "cosine"
// or [[z/L, power], ...]); the inputs of the base case that every slice
// shares, and the physics options by name; a summary object
// per gap model; a slice object per slice and gap model with the numbers that
// apply to the model (the hot gap's of a rod entered as fabricated among
// them, and in its summary), its warnings and its error (null, or {"number": 6103,
// "text": ...}). "slices" is left out with the summary alone.
#include <cmath>

#include "cli/number_text.hpp"
#include "cli/quoted_text.hpp"
#include "cli/rod_document.hpp"
#include "cli/row_numbers.hpp"

namespace rodheat::cli {
namespace {

void append_unit(std::string& out, std::string_view name, QuantityKind kind, UnitSystem units) {
  append_json_key(out, name);
  append_json_string(out, unit_name(kind, units));
  out += ',';
}

void append_units(std::string& out, const RodInput& rod, UnitSystem units) {
  append_json_key(out, "units");
  out += '{';
  for (const InputQuantity& quantity : kRodQuantities) {
    append_unit(out, quantity.name, quantity.kind, units);
  }
  for (std::size_t i = 0; i < kEveryInputCount; ++i) {
    const InputQuantity& quantity = input_quantity(i);
    if (quantity.name != "QLIN" && quantity.name != "TBULK" && quantity.name != "BURNUP") {
      append_unit(out, quantity.name, quantity.kind, units);
    }
  }
  for (const RodColumn& column : slice_number_columns()) {
    append_unit(out, column.name, column.kind, units);
  }
  for (const RodColumn& column : kSummaryColumns) append_unit(out, column.name, column.kind, units);
  if (shows_hot_gap(rod)) {
    for (const ResultColumn& column : kHotGapColumns) {
      append_unit(out, column.name, column.kind, units);
    }
    for (const RodColumn& column : kSummaryHotGapColumns) {
      append_unit(out, column.name, column.kind, units);
    }
  }
  out.back() = '}';
  out += ',';
}

void append_rod(std::string& out, const RodInput& rod, UnitSystem units) {
  append_json_key(out, "rod");
  out += '{';
  for (std::size_t i = 0; i < kRodQuantityCount; ++i) {
    const std::optional<double> value = rod_value(rod, i);
    if (!value) continue;
    append_json_key(out, kRodQuantities[i].name);
    append_json_float(out, shown_rod_quantity(kRodQuantities[i].kind, *value, units));
    out += ',';
  }
  append_json_key(out, "shape");
  if (rod.shape.kind != ShapeKind::table) {
    append_json_string(out, shape_name(rod.shape.kind));
  } else {
    out += '[';
    for (const auto& [x, power] : rod.shape.table) {
      if (out.back() != '[') out += ',';
      out += '[';
      append_json_float(out, static_cast<float>(x));
      out += ',';
      append_json_float(out, static_cast<float>(power));
      out += ']';
    }
    out += ']';
  }
  out += "},";
}

void append_base_case(std::string& out, const RodInput& rod, UnitSystem units) {
  append_json_key(out, "case");
  out += '{';
  for (const std::size_t i : base_case_inputs(rod)) {
    if (out.back() != '{') out += ',';
    append_json_key(out, input_quantity(i).name);
    if (std::isnan(model_input(rod.slice, i))) {
      out += "null";  // TWALL not given
    } else {
      append_input(out, rod.slice, i, units);
    }
  }
  out += "},";
  append_json_key(out, "physics");
  out += '{';
  for (std::size_t o = 0; o < shown_option_count(column_set(rod.slice)); ++o) {
    if (o > 0) out += ',';
    append_json_key(out, kPhysicsOptions[o].name);
    append_json_string(out, physics_choice(rod.slice.physics, o));
  }
  out += "},";
}

void append_summary(std::string& out, const RodDocument& document) {
  append_json_key(out, "summary");
  out += '[';
  for (const RodSummary& summary : document.result.summary) {
    out += out.back() == '[' ? "\n{" : ",\n{";
    append_json_key(out, "model");
    append_json_string(out, model_name(summary.model));
    append_json_numbers(out, kSummaryColumns, summary_numbers(summary, document.units));
    append_json_numbers(out, kSummaryHotGapColumns,
                        summary_hot_gap_numbers(summary, document.units));
    out += '}';
  }
  out += "\n],";
}

void append_slice(std::string& out, const RodSlice& slice, GapModel model, UnitSystem units) {
  out += out.back() == '[' ? "\n{" : ",\n{";
  append_json_key(out, "slice");
  out += std::to_string(slice.number);
  out += ',';
  append_json_key(out, "model");
  append_json_string(out, model_name(model));
  append_json_numbers(out, slice_number_columns(), slice_numbers(slice, model, units));
  append_json_numbers(out, kHotGapColumns, slice_hot_gap(slice, model, units));
  out += ',';
  append_json_key(out, "warnings");
  out += '[';
  for (const CaseWarning& warning : slice.result.warnings) {
    if (warning.model && warning.model != model) continue;
    if (out.back() != '[') out += ',';
    append_json_string(out, warning.text);
  }
  out += "],";
  // As the cases' JSON has it; a slice fails by an arithmetic fault only,
  // its inputs having been checked with the rod's.
  append_json_key(out, "error");
  if (slice.result.error) {
    out += '{';
    append_json_key(out, "number");
    out += std::to_string(slice.result.error->number) + ',';
    append_json_key(out, "text");
    append_json_string(out, slice.result.error->text);
    out += '}';
  } else {
    out += "null";
  }
  out += '}';
}

void append_slices(std::string& out, const RodDocument& document) {
  append_json_key(out, "slices");
  out += '[';
  for (const RodSlice& slice : document.result.slices) {
    for (const GapModel model : kGapModels) {
      if (has_model_row(slice.input, model)) append_slice(out, slice, model, document.units);
    }
  }
  out += "\n],";
}

}  // namespace

std::string rod_json(const RodDocument& document) {
  std::string out = "{";
  append_json_key(out, "title");
  append_json_string(out, document.title);
  out += ',';
  append_units(out, document.rod, document.units);
  append_rod(out, document.rod, document.units);
  append_base_case(out, document.rod, document.units);
  append_summary(out, document);
  if (!document.summary_only) append_slices(out, document);
  append_json_key(out, "warnings");
  out += '[';
  for (const std::string& line : rod_warning_lines(document.result, document.units)) {
    if (out.back() != '[') out += ',';
    append_json_string(out, line);
  }
  out += "]}\n";
  return out;
}

}  // namespace rodheat::cli
