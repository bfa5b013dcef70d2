#include <cmath>
#include <limits>
#include <string>

#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"
#include "texts/fixed_texts.hpp"

namespace rodheat {

namespace {

void problem(std::vector<CaseError>& problems, std::string_view quantity, std::string_view text) {
  problems.push_back({0, std::string(quantity), std::string(quantity) + " " + std::string(text)});
}

}  // namespace

std::vector<CaseError> impossible_inputs(const CaseInput& input) {
  std::vector<CaseError> problems;
  for (std::size_t i = 0; i < kInputCount; ++i) {
    if (!std::isfinite(input_value(input, i)))
      problem(problems, kInputQuantities[i].name, kNotFinite);
  }
  if (!problems.empty()) return problems;

  if (input.HFILM <= 0) problem(problems, "HFILM", kNotPositive);
  if (input.DPEL <= 0) problem(problems, "DPEL", kNotPositive);
  if (input.DROD <= 0) problem(problems, "DROD", kNotPositive);
  if (input.CLTHK <= 0) problem(problems, "CLTHK", kNotPositive);
  // A closed gap may be entered as 0; no gap is narrower.
  if (input.GAP < 0) problem(problems, "GAP", kNegative);
  // The geometry is judged in double precision, as the model would combine it.
  const double DROD = input.DROD;
  const double CLTHK = input.CLTHK;
  if (input.CLTHK > 0 && CLTHK >= DROD / 2) problem(problems, "CLTHK", kCladdingTooThick);
  if (input.DPEL > 0 && CLTHK < DROD / 2 && input.DPEL >= DROD - 2 * CLTHK) {
    problem(problems, "DPEL", kPelletTooLarge);
  }
  if (input.XHE < 0 || input.XHE > 1) problem(problems, "XHE", kFractionOutOfRange);
  if (input.XXE < 0 || input.XXE > 1) problem(problems, "XXE", kFractionOutOfRange);
  if (input.EMFUEL <= 0 || input.EMFUEL > 1) problem(problems, "EMFUEL", kEmissivityOutOfRange);
  if (input.EMCLAD <= 0 || input.EMCLAD > 1) problem(problems, "EMCLAD", kEmissivityOutOfRange);
  if (input.ISS != 0 && input.ISS != 1) problem(problems, "ISS", kCladdingFlag);
  return problems;
}

namespace {

template <typename Block>
std::optional<float> centre_temperature(const std::optional<Block>& block) {
  return block ? std::optional(block->TO) : std::nullopt;
}

void warn_if_melting(CaseResult& result, GapModel model, std::optional<float> TO) {
  if (!TO || *TO < kFuelMeltingTemperature) return;
  result.warnings.push_back({WarningKind::melting, std::string(model_title(model)) + ": " +
                                                       std::string(kMeltingWarning)});
}

}  // namespace

CaseResult solve_checked(const CaseInput& input) {
  const std::vector<CaseError> problems = impossible_inputs(input);
  if (!problems.empty()) {
    CaseResult refused;
    refused.error = problems.front();
    refused.record = input;
    return refused;
  }
  CaseResult result = solve(input);
  // A GAP written as exactly the rod's gap must not warn: each of the four
  // floats lies within half a float epsilon of its decimal, so the gap is
  // wider only beyond the sum of those roundings.
  const double geometric_gap = double(input.DROD) - 2 * double(input.CLTHK) - input.DPEL;
  const double rounding = std::numeric_limits<float>::epsilon() / 2 *
                          (double(input.DROD) + 2 * double(input.CLTHK) + input.DPEL + input.GAP);
  if (input.GAP > geometric_gap + rounding) {
    result.warnings.push_back({WarningKind::wide_gap, std::string(kWideGapWarning)});
  }
  warn_if_melting(result, GapModel::dean, centre_temperature(result.dean));
  warn_if_melting(result, GapModel::ross_stoute, centre_temperature(result.ross_stoute));
  warn_if_melting(result, GapModel::weisman_mcdonald, centre_temperature(result.weisman_mcdonald));
  return result;
}

}  // namespace rodheat
