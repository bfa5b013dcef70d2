// The rod for reading on a terminal: its quantities, the summary per gap
// model, then a line per slice with the coolant, the cladding and each gap
// model's pellet surface and centre temperatures, and the warnings.
#include <array>

#include "cli/number_text.hpp"
#include "cli/rod_document.hpp"

namespace rodheat::cli {
namespace {

constexpr std::size_t kNameWidth = 8;
constexpr std::size_t kLabelWidth = 48;
constexpr std::size_t kValueWidth = 12;

// Positions in the numbers of a slice row.
constexpr std::size_t kZ = 0;
constexpr std::size_t kQLIN = 1;
constexpr std::size_t kTBULK = 2;
constexpr std::size_t kTCO = kSliceLeadCount + result_column("TCO");
constexpr std::size_t kTCI = kSliceLeadCount + result_column("TCI");
constexpr std::size_t kTS = kSliceLeadCount + result_column("TS");
constexpr std::size_t kTO = kSliceLeadCount + result_column("TO");

void append_right(std::string& out, std::string_view text, std::size_t width) {
  if (text.size() < width) out.append(width - text.size(), ' ');
  out += text;
}

void append_left(std::string& out, std::string_view text, std::size_t width) {
  out += text;
  if (text.size() < width) out.append(width - text.size(), ' ');
}

void append_number(std::string& out, std::optional<float> value) {
  std::string text;
  if (value) append_float(text, *value);
  append_right(out, text, kValueWidth);
}

void append_rod(std::string& out, const RodInput& rod, UnitSystem units) {
  out += "  rod\n";
  for (std::size_t i = 0; i < kRodQuantityCount; ++i) {
    const std::optional<double> value = rod_value(rod, i);
    const InputQuantity& quantity = kRodQuantities[i];
    if (!value || (quantity.name == "PEAKING" && rod.shape.kind != ShapeKind::cosine)) continue;
    out += "    ";
    append_left(out, quantity.name, kNameWidth);
    append_left(out, quantity.label, kLabelWidth);
    append_number(out, shown_rod_quantity(quantity.kind, *value, units));
    const std::string_view unit = unit_name(quantity.kind, units);
    if (!unit.empty()) (out += "  ") += unit;
    out += '\n';
  }
  out += "    shape   " + std::string(shape_name(rod.shape.kind)) + '\n';
}

void append_summary(std::string& out, const RodResult& result, UnitSystem units) {
  out += "  summary";
  out.append(kNameWidth + 2 + 16 - 9, ' ');
  for (const RodColumn& column : kSummaryColumns) append_right(out, column.name, kValueWidth);
  out += '\n';
  for (const RodSummary& summary : result.summary) {
    out += "    ";
    append_left(out, model_title(summary.model), kNameWidth + 16 - 2);
    for (const auto& value : summary_numbers(summary, units)) append_number(out, value);
    out += '\n';
  }
  out += "    (temperatures " + std::string(unit_name(QuantityKind::temperature, units)) +
         ", heights " + std::string(unit_name(QuantityKind::length, units)) + ")\n";
}

void append_slices(std::string& out, const RodResult& result, UnitSystem units) {
  out += "  slices";
  const std::array<std::string_view, 5> lead = {"z", "QLIN", "TBULK", "TCO", "TCI"};
  out.append(kNameWidth - 6 + 4, ' ');
  for (const std::string_view name : lead) append_right(out, name, kValueWidth);
  for (const RodSummary& summary : result.summary) {
    const std::string title(model_title(summary.model));
    append_right(out, "TS " + title, kValueWidth + 8);
    append_right(out, "TO " + title, kValueWidth + 8);
  }
  out += '\n';
  for (const RodSlice& slice : result.slices) {
    out += "    ";
    append_left(out, std::to_string(slice.number), kNameWidth);
    const auto shared = slice_numbers(slice, GapModel::dean, units);
    for (const std::size_t c : {kZ, kQLIN, kTBULK, kTCO, kTCI}) append_number(out, shared[c]);
    for (const RodSummary& summary : result.summary) {
      const auto numbers = slice_numbers(slice, summary.model, units);
      out.append(8, ' ');
      append_number(out, numbers[kTS]);
      out.append(8, ' ');
      append_number(out, numbers[kTO]);
    }
    out += '\n';
  }
}

}  // namespace

std::string rod_table(const RodDocument& document) {
  std::string out = "rod";
  if (!document.title.empty()) out += " (" + std::string(document.title) + ")";
  out += '\n';
  append_rod(out, document.rod, document.units);
  append_summary(out, document.result, document.units);
  if (!document.summary_only) append_slices(out, document.result, document.units);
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
