// A life as CSV (LF line ends): a row per step, slice and gap model:
// time_days, then slice and z for a rod's life, BURNUP, QLIN, FGR (the
// slice's own), ROD_PRESSURE, XHE, XXE, XKR (the rod's), CREEP_STRAIN (the
// slice's), PLENUM_TEMPERATURE, ITERATIONS, model, and every output column
// of a case's row (result, fuel and hot gap columns). The gap's closing, the
// warnings and the error go to standard error.
#include <span>

#include "cli/life_document.hpp"
#include "cli/life_rows.hpp"
#include "cli/number_text.hpp"
#include "cli/row_numbers.hpp"

namespace rodheat::cli {
namespace {

// The first of kLifeColumns after time_days, before which a rod's life
// names the slice and its z.
constexpr std::size_t kAfterTime = 1;

std::string header(bool rod) {
  std::string out(kLifeColumns[0].name);
  if (rod) out += ",slice,z";
  for (std::size_t c = kAfterTime; c < kLifeColumnCount; ++c) (out += ',') += kLifeColumns[c].name;
  out += ",model";
  for (std::size_t c = 0; c < kOutputColumnCount; ++c) (out += ',') += output_column(c).name;
  return out + '\n';
}

void append_slice_rows(std::string& out, const LifeDocument& document, const LifeStep& step,
                       std::size_t s) {
  const LifeSlice& slice = step.slices[s];
  const LifeNumbers numbers = row_numbers(step, slice, document.units);
  std::string lead;
  append_float(lead, *numbers[0]);
  if (document.rod) {
    (lead += ',') += std::to_string(s + 1);
    lead += ',';
    append_float(lead, slice_height(slice, document.units));
  }
  append_csv_numbers(lead, std::span(numbers).subspan(kAfterTime));
  for (const GapModel model : kGapModels) {
    if (!has_model_row(slice.input, model)) continue;
    (out += lead) += ',';
    out += model_name(model);
    append_csv_numbers(out, model_numbers(slice, model, document.units));
    out += '\n';
  }
}

}  // namespace

std::string life_csv(const LifeDocument& document) {
  std::string out = header(document.rod);
  for (const LifeStep& step : document.result.steps) {
    for (std::size_t s = 0; s < step.slices.size(); ++s) {
      append_slice_rows(out, document, step, s);
    }
  }
  return out;
}

}  // namespace rodheat::cli
