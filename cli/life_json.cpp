// A life as one JSON document: {"title", "units", "steps": [...],
// "gap_closure_days", "warnings", "error"}. Each step holds "step" (from 1)
// and the rod's numbers by name; a single-slice life's step also the slice's
// own and "models", an object per gap model with every output column of its
// row (TS and HGAP as the cases' blocks name them: gapcon's TSG and HGAPM4);
// a rod's life's step "slices", each with "slice" (from 1), "z", its own
// numbers and "models". "gap_closure_days" is null for a gap that stays
// open, "error" null for a life that ran to its end.
#include "cli/life_document.hpp"
#include "cli/life_rows.hpp"
#include "cli/quoted_text.hpp"
#include "cli/row_numbers.hpp"

namespace rodheat::cli {
namespace {

void append_unit(std::string& out, std::string_view name, QuantityKind kind, UnitSystem units) {
  out += ',';
  append_json_key(out, name);
  append_json_string(out, unit_name(kind, units));
}

void append_units(std::string& out, UnitSystem units) {
  append_json_key(out, "units");
  out += '{';
  append_json_key(out, "z");
  append_json_string(out, unit_name(QuantityKind::length, units));
  for (const LifeColumn& column : kLifeColumns) append_unit(out, column.name, column.kind, units);
  for (std::size_t c = 0; c < kOutputColumnCount; ++c) {
    const ResultColumn& column = output_column(c);
    if (!repeats_block_value(column.name)) append_unit(out, column.name, column.kind, units);
  }
  out += "},";
}

void append_models(std::string& out, const LifeSlice& slice, UnitSystem units) {
  out += ',';
  append_json_key(out, "models");
  out += '{';
  for (const GapModel model : kGapModels) {
    if (!has_model_row(slice.input, model)) continue;
    if (out.back() != '{') out += ',';
    append_json_key(out, model_name(model));
    out += '{';
    const auto numbers = model_numbers(slice, model, units);
    for (std::size_t c = 0; c < kOutputColumnCount; ++c) {
      const auto name = block_column_name(model, output_column(c).name);
      if (!numbers[c] || !name) continue;
      if (out.back() != '{') out += ',';
      append_json_key(out, *name);
      append_json_float(out, *numbers[c]);
    }
    out += '}';
  }
  out += '}';
}

void append_rod_slices(std::string& out, const LifeStep& step, UnitSystem units) {
  out += ',';
  append_json_key(out, "slices");
  out += '[';
  for (std::size_t s = 0; s < step.slices.size(); ++s) {
    const LifeSlice& slice = step.slices[s];
    out += s == 0 ? "\n{" : ",\n{";
    append_json_key(out, "slice");
    out += std::to_string(s + 1) + ',';
    append_json_key(out, "z");
    append_json_float(out, slice_height(slice, units));
    append_json_numbers(out, kLifeColumns, slice_numbers(slice, units));
    append_models(out, slice, units);
    out += '}';
  }
  out += "\n]";
}

void append_step(std::string& out, const LifeDocument& document, std::size_t index) {
  const LifeStep& step = document.result.steps[index];
  out += index == 0 ? "\n{" : ",\n{";
  append_json_key(out, "step");
  out += std::to_string(index + 1);
  if (document.rod) {
    append_json_numbers(out, kLifeColumns, step_numbers(step, document.units));
    append_rod_slices(out, step, document.units);
  } else {
    const LifeSlice& slice = step.slices.front();
    append_json_numbers(out, kLifeColumns, row_numbers(step, slice, document.units));
    append_models(out, slice, document.units);
  }
  out += '}';
}

}  // namespace

std::string life_json(const LifeDocument& document) {
  std::string out = "{";
  append_json_key(out, "title");
  append_json_string(out, document.title);
  out += ',';
  append_units(out, document.units);
  append_json_key(out, "steps");
  out += '[';
  for (std::size_t s = 0; s < document.result.steps.size(); ++s) append_step(out, document, s);
  out += "\n],";
  append_json_key(out, "gap_closure_days");
  if (const std::optional<double> closure = gap_closure_time(document.result)) {
    append_json_float(out, static_cast<float>(*closure));
  } else {
    out += "null";
  }
  out += ',';
  append_json_key(out, "warnings");
  out += '[';
  for (const std::string& line : life_warning_lines(document.result)) {
    if (out.back() != '[') out += ',';
    append_json_string(out, line);
  }
  out += "],";
  append_json_key(out, "error");
  if (document.result.error) {
    append_json_string(out, error_line(*document.result.error));
  } else {
    out += "null";
  }
  out += "}\n";
  return out;
}

}  // namespace rodheat::cli
