// The rod as CSV (LF line ends): a row per slice and gap model, slice, z,
// QLIN, TBULK, model, every result column, then the slice's warnings (joined
// by "; ") and error; or the summary alone, a row per gap model.
#include "cli/number_text.hpp"
#include "cli/quoted_text.hpp"
#include "cli/rod_document.hpp"

namespace rodheat::cli {
namespace {

template <typename Numbers>
void append_numbers(std::string& out, const Numbers& numbers, std::size_t first, std::size_t last) {
  for (std::size_t c = first; c < last; ++c) {
    out += ',';
    if (numbers[c]) append_float(out, *numbers[c]);
  }
}

std::string summary_csv(const RodDocument& document) {
  std::string out = "model";
  for (const RodColumn& column : kSummaryColumns) (out += ',') += column.name;
  out += '\n';
  for (const RodSummary& summary : document.result.summary) {
    out += model_name(summary.model);
    append_numbers(out, summary_numbers(summary, document.units), 0, kSummaryNumberCount);
    out += '\n';
  }
  return out;
}

}  // namespace

std::string rod_csv(const RodDocument& document) {
  if (document.summary_only) return summary_csv(document);
  const auto columns = slice_number_columns();
  std::string out = "slice";
  for (std::size_t c = 0; c < kSliceNumberCount; ++c) {
    if (c == kSliceLeadCount) out += ",model";
    (out += ',') += columns[c].name;
  }
  out += ",warnings,error\n";
  for (const RodSlice& slice : document.result.slices) {
    for (const GapModel model : kGapModels) {
      if (!has_model_row(slice.input, model)) continue;
      const auto numbers = slice_numbers(slice, model, document.units);
      out += std::to_string(slice.number);
      append_numbers(out, numbers, 0, kSliceLeadCount);
      (out += ',') += model_name(model);
      append_numbers(out, numbers, kSliceLeadCount, kSliceNumberCount);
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
