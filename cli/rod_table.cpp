// The rod for reading on a terminal: its quantities, the inputs of the base
// case and the physics, the summary per gap model, then a line per slice with
// its burnup and melting point, the coolant, the cladding and each gap model's
// pellet surface and centre temperatures (and its gap at power, for a rod
// entered as fabricated), and the warnings.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "cli/aligned_text.hpp"
#include "cli/number_text.hpp"
#include "cli/quoted_text.hpp"
#include "cli/rod_document.hpp"

namespace rodheat::cli {
namespace {

constexpr std::size_t kNameWidth = 8;
constexpr std::size_t kQuantityWidth = 14;  // FUEL_K_FACTOR and a blank
constexpr std::size_t kLabelWidth = 47;
constexpr std::size_t kValueWidth = 12;

// Positions in the numbers of a slice row.
constexpr std::size_t kZ = 0;
constexpr std::size_t kQLIN = 1;
constexpr std::size_t kTBULK = 2;
constexpr std::size_t kBURNUP = 3;
constexpr std::size_t kTMELT = kSliceLeadCount + kResultColumnCount;
constexpr std::size_t kTCO = kSliceLeadCount + result_column("TCO");
constexpr std::size_t kTCI = kSliceLeadCount + result_column("TCI");
constexpr std::size_t kTS = kSliceLeadCount + result_column("TS");
constexpr std::size_t kTO = kSliceLeadCount + result_column("TO");
constexpr std::size_t kGAP_HOT = 0;  // in kHotGapColumns

void append_number(std::string& out, std::optional<float> value, std::size_t width = kValueWidth) {
  append_number_cell(out, value, width);
}

// A column as wide as its values, or wider by two blanks than its name.
std::size_t column_width(std::string_view name) {
  return std::max(kValueWidth, name.size() + 2);
}

// A column of the hot gap, whose lengths in inches take up to 13 characters
// (0.00093655405), with two blanks before them.
std::size_t hot_gap_width(std::string_view name) {
  return std::max(kValueWidth + 3, name.size() + 2);
}

// A quantity's line: its name, label, value as shown in `units` and unit.
void append_quantity(std::string& out, const InputQuantity& quantity, std::string_view shown,
                     UnitSystem units) {
  out += "    ";
  append_left(out, quantity.name, kQuantityWidth);
  append_left(out, quantity.label, kLabelWidth);
  append_right(out, shown, kValueWidth);
  const std::string_view unit = unit_name(quantity.kind, units);
  if (!unit.empty()) (out += "  ") += unit;
  out += '\n';
}

void append_rod(std::string& out, const RodInput& rod, UnitSystem units) {
  out += "  rod\n";
  for (std::size_t i = 0; i < kRodQuantityCount; ++i) {
    const std::optional<double> value = rod_value(rod, i);
    const InputQuantity& quantity = kRodQuantities[i];
    if (!value || (quantity.name == "PEAKING" && rod.shape.kind != ShapeKind::cosine)) continue;
    std::string shown;
    append_float(shown, shown_rod_quantity(quantity.kind, *value, units));
    append_quantity(out, quantity, shown, units);
  }
  out += "    ";
  append_left(out, "shape", kQuantityWidth);
  out += std::string(shape_name(rod.shape.kind)) + '\n';
}

// The inputs every slice shares, then the physics they are solved with.
void append_base_case(std::string& out, const RodInput& rod, UnitSystem units) {
  out += "  base case (every slice)\n";
  for (const std::size_t i : base_case_inputs(rod)) {
    if (input_quantity(i).kind == QuantityKind::flag) {
      out += "    ";
      append_left(out, input_quantity(i).name, kQuantityWidth);
      append_left(out, input_quantity(i).label, kLabelWidth);
      append_right(out, std::to_string(rod.slice.ISS), kValueWidth);
      out += '\n';
      continue;
    }
    // As solve shows an input: TWALL not given is none.
    std::string shown;
    append_input(shown, rod.slice, i, units);
    append_quantity(out, input_quantity(i), shown, units);
  }
  out += "  physics\n";
  for (std::size_t o = 0; o < shown_option_count(column_set(rod.slice)); ++o) {
    out += "    ";
    append_left(out, kPhysicsOptions[o].name, kQuantityWidth + kLabelWidth - kValueWidth);
    out += std::string(physics_choice(rod.slice.physics, o)) + '\n';
  }
}

void append_summary(std::string& out, const RodDocument& document) {
  const RodResult& result = document.result;
  const UnitSystem units = document.units;
  const bool hot_gap = shows_hot_gap(document.rod);
  out += "  summary";
  out.append(kNameWidth + 2 + 16 - 9, ' ');
  for (const RodColumn& column : kSummaryColumns) {
    append_right(out, column.name, column_width(column.name));
  }
  for (const RodColumn& column : kSummaryHotGapColumns) {
    if (hot_gap) append_right(out, column.name, hot_gap_width(column.name));
  }
  out += '\n';
  for (const RodSummary& summary : result.summary) {
    out += "    ";
    append_left(out, model_title(summary.model), kNameWidth + 16 - 2);
    const auto numbers = summary_numbers(summary, units);
    for (std::size_t c = 0; c < kSummaryNumberCount; ++c) {
      append_number(out, numbers[c], column_width(kSummaryColumns[c].name));
    }
    const auto gap = summary_hot_gap_numbers(summary, units);
    for (std::size_t c = 0; c < kSummaryHotGapCount && hot_gap; ++c) {
      append_number(out, gap[c], hot_gap_width(kSummaryHotGapColumns[c].name));
    }
    out += '\n';
  }
  const std::string length(unit_name(QuantityKind::length, units));
  out += "    (temperatures " + std::string(unit_name(QuantityKind::temperature, units)) +
         ", heights " + length + (hot_gap ? ", gaps " + length : "") + ")\n";
}

void append_slices(std::string& out, const RodDocument& document) {
  const RodResult& result = document.result;
  const UnitSystem units = document.units;
  const bool hot_gap = shows_hot_gap(document.rod);
  out += "  slices";
  const auto columns = slice_number_columns();
  constexpr std::array<std::size_t, 7> kShared = {kZ, kQLIN, kTBULK, kBURNUP, kTMELT, kTCO, kTCI};
  out.append(kNameWidth - 6 + 4, ' ');
  for (const std::size_t c : kShared) append_right(out, columns[c].name, kValueWidth);
  std::vector<std::pair<std::string, std::size_t>> model_columns;  // name, width
  for (const RodSummary& summary : result.summary) {
    const std::string title(model_title(summary.model));
    for (const std::string& name : {"TS " + title, "TO " + title}) {
      model_columns.emplace_back(name, column_width(name));
    }
    const std::string gap = "GAP_HOT " + title;
    if (hot_gap) model_columns.emplace_back(gap, hot_gap_width(gap));
  }
  for (const auto& [name, width] : model_columns) append_right(out, name, width);
  out += '\n';
  for (const RodSlice& slice : result.slices) {
    out += "    ";
    append_left(out, std::to_string(slice.number), kNameWidth);
    const auto shared = slice_numbers(slice, GapModel::dean, units);
    for (const std::size_t c : kShared) append_number(out, shared[c]);
    std::size_t k = 0;
    for (const RodSummary& summary : result.summary) {
      const auto numbers = slice_numbers(slice, summary.model, units);
      append_number(out, numbers[kTS], model_columns[k++].second);
      append_number(out, numbers[kTO], model_columns[k++].second);
      if (hot_gap) {
        const auto gap = slice_hot_gap(slice, summary.model, units);
        append_number(out, gap[kGAP_HOT], model_columns[k++].second);
      }
    }
    out += '\n';
  }
}

}  // namespace

std::string rod_table(const RodDocument& document) {
  std::string out = "rod";
  if (!document.title.empty()) out += " (" + one_line_text(document.title) + ")";
  out += '\n';
  append_rod(out, document.rod, document.units);
  append_base_case(out, document.rod, document.units);
  append_summary(out, document);
  if (!document.summary_only) append_slices(out, document);
  for (const std::string& line : rod_warning_lines(document.result, document.units)) {
    out += "  warning: " + line + '\n';
  }
  for (const RodSlice& slice : document.result.slices) {
    if (slice.result.error) {
      out += "  error: slice " + std::to_string(slice.number) + ": " +
             error_line(*slice.result.error) + '\n';
    }
  }
  return out;
}

}  // namespace rodheat::cli
