// The rod as CSV (LF line ends): a row per slice and gap model, slice, z,
// QLIN, TBULK, BURNUP, model, every result column, the fuel columns and, for a
// rod entered as fabricated, the hot gap's, then the slice's warnings (joined
// by "; ") and error; or the summary alone, a row per gap model.
#include <span>

#include "cli/number_text.hpp"
#include "cli/quoted_text.hpp"
#include "cli/rod_document.hpp"
#include "cli/row_numbers.hpp"

namespace rodheat::cli {
namespace {

std::string summary_csv(const RodDocument& document) {
  const bool hot_gap = shows_hot_gap(document.rod);
  std::string out = "model";
  for (const RodColumn& column : kSummaryColumns) (out += ',') += column.name;
  if (hot_gap) {
    for (const RodColumn& column : kSummaryHotGapColumns) (out += ',') += column.name;
  }
  out += '\n';
  for (const RodSummary& summary : document.result.summary) {
    out += model_name(summary.model);
    append_csv_numbers(out, summary_numbers(summary, document.units));
    if (hot_gap) append_csv_numbers(out, summary_hot_gap_numbers(summary, document.units));
    out += '\n';
  }
  return out;
}

}  // namespace

std::string rod_csv(const RodDocument& document) {
  if (document.summary_only) return summary_csv(document);
  const bool hot_gap = shows_hot_gap(document.rod);
  const auto columns = slice_number_columns();
  std::string out = "slice";
  for (std::size_t c = 0; c < kSliceNumberCount; ++c) {
    if (c == kSliceLeadCount) out += ",model";
    (out += ',') += columns[c].name;
  }
  if (hot_gap) {
    for (const ResultColumn& column : kHotGapColumns) (out += ',') += column.name;
  }
  out += ",warnings,error\n";
  for (const RodSlice& slice : document.result.slices) {
    for (const GapModel model : kGapModels) {
      if (!has_model_row(slice.input, model)) continue;
      const auto numbers = slice_numbers(slice, model, document.units);
      out += std::to_string(slice.number);
      append_csv_numbers(out, std::span(numbers).first(kSliceLeadCount));
      (out += ',') += model_name(model);
      append_csv_numbers(out, std::span(numbers).subspan(kSliceLeadCount));
      if (hot_gap) append_csv_numbers(out, slice_hot_gap(slice, model, document.units));
      out += ',';
      append_csv_cell(out, warnings_line(slice.result.warnings, model));
      out += ',';
      if (slice.result.error) append_csv_cell(out, error_line(*slice.result.error));
      out += '\n';
    }
  }
  return out;
}

}  // namespace rodheat::cli
