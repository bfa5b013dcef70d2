// A life for reading on a terminal: a line per step (and slice, for a rod's
// life) with the time, the burnup, the heat rate, the release, the rod's
// pressure and helium fraction, the creep strain, and each gap model's
// centre temperature and gap at power; then when gapcon's gap closes, the
// warnings and the error that ended the life early.
#include <algorithm>
#include <array>
#include <vector>

#include "cli/aligned_text.hpp"
#include "cli/life_document.hpp"
#include "cli/life_rows.hpp"
#include "cli/quoted_text.hpp"

namespace rodheat::cli {
namespace {

constexpr std::size_t kNameWidth = 8;
constexpr std::size_t kValueWidth = 15;  // -1.2345678e-05 and a blank
// A gap in inches takes up to 13 characters (0.00093655405), with blanks before.
constexpr std::size_t kGapWidth = 16;

// The rod's numbers a line shows.
constexpr std::array<std::size_t, 7> kShown = {life_column("time_days"),    life_column("BURNUP"),
                                               life_column("QLIN"),         life_column("FGR"),
                                               life_column("ROD_PRESSURE"), life_column("XHE"),
                                               life_column("CREEP_STRAIN")};
constexpr std::size_t kTime = 0;  // in kShown

// A column of a gap model's output, its heading and width.
struct ModelColumn {
  GapModel model;
  std::size_t output;  // position of output_column
  std::string heading;
  std::size_t width;
};

std::size_t column_width(std::string_view heading, std::size_t least) {
  return std::max(least, heading.size() + 2);
}

// TO and GAP_HOT of each gap model of the first slice's rows.
std::vector<ModelColumn> model_columns(const LifeResult& result) {
  std::vector<ModelColumn> columns;
  if (result.steps.empty()) return columns;
  for (const GapModel model : kGapModels) {
    if (!has_model_row(result.steps.front().slices.front().input, model)) continue;
    const std::string title(model_title(model));
    columns.push_back(
        {model, result_column("TO"), "TO " + title, column_width("TO " + title, kValueWidth)});
    columns.push_back({model, kResultColumnCount + kFuelColumnCount, "GAP_HOT " + title,
                       column_width("GAP_HOT " + title, kGapWidth)});
  }
  return columns;
}

void append_heading(std::string& out, bool rod, const std::vector<ModelColumn>& columns) {
  out += "  step";
  out.append(kNameWidth - 2, ' ');
  for (std::size_t i = 0; i < kShown.size(); ++i) {
    const std::string_view name = kLifeColumns[kShown[i]].name;
    append_right(out, name, column_width(name, kValueWidth));
    if (i == kTime && rod) {
      append_right(out, "slice", kNameWidth);
      append_right(out, "z", kValueWidth);
    }
  }
  for (const ModelColumn& column : columns) append_right(out, column.heading, column.width);
  out += '\n';
}

void append_line(std::string& out, const LifeDocument& document, std::size_t index, std::size_t s,
                 const std::vector<ModelColumn>& columns) {
  const LifeStep& step = document.result.steps[index];
  const LifeSlice& slice = step.slices[s];
  out += "    ";
  append_left(out, std::to_string(index + 1), kNameWidth);
  const LifeNumbers numbers = row_numbers(step, slice, document.units);
  for (std::size_t i = 0; i < kShown.size(); ++i) {
    append_number_cell(out, numbers[kShown[i]],
                       column_width(kLifeColumns[kShown[i]].name, kValueWidth));
    if (i == kTime && document.rod) {
      append_right(out, std::to_string(s + 1), kNameWidth);
      append_number_cell(out, slice_height(slice, document.units), kValueWidth);
    }
  }
  for (const ModelColumn& column : columns) {
    append_number_cell(out, model_numbers(slice, column.model, document.units)[column.output],
                       column.width);
  }
  out += '\n';
}

void append_units(std::string& out, UnitSystem units) {
  const auto unit = [units](QuantityKind kind) { return std::string(unit_name(kind, units)); };
  out += "    (times in days, BURNUP " + unit(QuantityKind::burnup) + ", QLIN " +
         unit(QuantityKind::heat_rate) + ", ROD_PRESSURE " + unit(QuantityKind::pressure) +
         ", temperatures " + unit(QuantityKind::temperature) + ", z and gaps " +
         unit(QuantityKind::length) + ")\n";
}

}  // namespace

std::string life_table(const LifeDocument& document) {
  const LifeResult& result = document.result;
  std::string out = "life";
  if (!document.title.empty()) out += " (" + one_line_text(document.title) + ")";
  out += '\n';
  const std::vector<ModelColumn> columns = model_columns(result);
  append_heading(out, document.rod, columns);
  for (std::size_t index = 0; index < result.steps.size(); ++index) {
    for (std::size_t s = 0; s < result.steps[index].slices.size(); ++s) {
      append_line(out, document, index, s, columns);
    }
  }
  append_units(out, document.units);
  out += "  " + gap_closure_line(result) + '\n';
  for (const std::string& line : life_warning_lines(result)) out += "  warning: " + line + '\n';
  if (result.error) out += "  error: " + error_line(*result.error) + '\n';
  return out;
}

}  // namespace rodheat::cli
