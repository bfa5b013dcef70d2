#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "library/fuel_qualification.hpp"
#include "library/pellet_at_burnup_warnings.hpp"
#include "library/pellet_outputs.hpp"
#include "library/result_checks.hpp"
#include "library/solve_with_check.hpp"
#include "library/unused_fuel_inputs.hpp"
#include "model/pellet_at_burnup.hpp"
#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"
#include "texts/fixed_texts.hpp"

namespace rodheat {

namespace {

void problem(std::vector<CaseError>& problems, std::string_view quantity, std::string_view text) {
  problems.push_back({0, std::string(quantity), std::string(quantity) + " " + std::string(text)});
}

// Absolute zero in the units the case's messages speak.
std::string_view below_absolute_zero(const CaseInput& input) {
  return input.warning_units == UnitSystem::si ? kBelowAbsoluteZeroSi : kBelowAbsoluteZero;
}

// The inputs of the opt-in physics and their correlation factors.
void add_opt_in_problems(std::vector<CaseError>& problems, const CaseInput& input) {
  const FuelInputs& fuel = input.fuel;
  if (fuel.BURNUP < 0) problem(problems, "BURNUP", kNegative);
  if (fuel.GADOLINIA < 0) problem(problems, "GADOLINIA", kNegative);
  if (fuel.DENSITY <= 0 || fuel.DENSITY > 1) problem(problems, "DENSITY", kDensityOutOfRange);
  if (fuel.KAPPA < 0) problem(problems, "KAPPA", kNegative);
  if (input.factors.FUEL_K_FACTOR <= 0) problem(problems, "FUEL_K_FACTOR", kNotPositive);
  if (input.factors.CLAD_K_FACTOR <= 0) problem(problems, "CLAD_K_FACTOR", kNotPositive);
  if (input.factors.GAP_H_FACTOR <= 0) problem(problems, "GAP_H_FACTOR", kNotPositive);
}

// The inputs of the pellet at burnup and the cladding under pressure.
void add_burnup_problems(std::vector<CaseError>& problems, const CaseInput& input) {
  const BuiltInputs& built = input.built;
  if (built.RESINTERING < 0) {
    problem(problems, "RESINTERING", kNegative);
  } else if (input.fuel.DENSITY > 0 &&
             largest_densification(built.RESINTERING,
                                   input.fuel.DENSITY * kUraniaTheoreticalDensity) >=
                 kDensificationWithoutRoot) {
    problem(problems, "RESINTERING", kResinteringWithoutRoot);
  }
  const double inner = double(input.DROD) / 2 - input.CLTHK;
  if (built.CREEP_STRAIN <= -1 ||
      (inner > 0 && inner * (1 + double(built.CREEP_STRAIN)) >= double(input.DROD) / 2)) {
    problem(problems, "CREEP_STRAIN", kCreepInvertsCladding);
  }
  if (built.COOLANT_PRESSURE < 0) problem(problems, "COOLANT_PRESSURE", kNegative);
  if (built.P_CONTACT_GIVEN < 0) problem(problems, "P_CONTACT_GIVEN", kNegative);
}

// The hole, the wall temperature and the textbook modes' values.
void add_built_problems(std::vector<CaseError>& problems, const CaseInput& input) {
  const BuiltInputs& built = input.built;
  if (built.HOLE < 0) problem(problems, "HOLE", kNegative);
  if (input.DPEL > 0 && built.HOLE >= input.DPEL) problem(problems, "HOLE", kHoleTooLarge);
  // TWALL's none, NaN, is never compared: an ordered comparison with it
  // raises the invalid flag the model's stores would take for a fault.
  if (has_wall_temperature(built) && built.TWALL <= kAbsoluteZero) {
    problem(problems, "TWALL", below_absolute_zero(input));
  }
  if (built.FUEL_K <= 0) problem(problems, "FUEL_K", kNotPositive);
  if (built.HGAP_FIXED <= 0) problem(problems, "HGAP_FIXED", kNotPositive);
  if (built.GAS_PRESSURE <= 0) problem(problems, "GAS_PRESSURE", kNotPositive);
  add_burnup_problems(problems, input);
}

// Inputs that need an option the case does not choose, and a burnup or
// gadolinia that puts the melting point beyond single precision: no model
// solves them.
void add_needed_options(std::vector<CaseError>& problems, const CaseInput& input) {
  if (!std::isfinite(static_cast<float>(melting_point(input)))) {
    const bool gadolinia = std::fabs(double(input.fuel.GADOLINIA)) > std::fabs(input.fuel.BURNUP);
    problem(problems, gadolinia ? "GADOLINIA" : "BURNUP", kMeltingPointBeyondRange);
  }
  const bool integral = input.physics.interior == InteriorMethod::integral;
  if (input.fuel.KAPPA > 0 && !integral) problem(problems, "KAPPA", kKappaNeedsIntegral);
  // Any hole but none (a negative or NaN one too) has no classic interior.
  if (!(input.built.HOLE == 0) && !integral) problem(problems, "HOLE", kHoleNeedsIntegral);
  if (input.physics.gap_state == GapState::as_fabricated) {
    if (!integral) problem(problems, "GAP", kAsFabricatedNeedsIntegral);
    if (input.ISS == 1) problem(problems, "ISS", kAsFabricatedNeedsZircaloy);
  }
  if (input.ISS == 1 && input.physics.cladding_conductivity == CladdingConductivity::matpro) {
    problem(problems, "ISS", kMatproNeedsZircaloy);
  }
}

// TWALL's none, NaN, is the one value not finite that an input may take.
bool is_given_finite(const CaseInput& input, std::size_t index) {
  const double value = input_value(input, index);
  return std::isfinite(value) || (input_quantity(index).name == "TWALL" && std::isnan(value));
}

}  // namespace

std::vector<CaseError> impossible_inputs(const CaseInput& input) {
  std::vector<CaseError> problems;
  for (std::size_t i = 0; i < kEveryInputCount; ++i) {
    if (!is_given_finite(input, i)) problem(problems, input_quantity(i).name, kNotFinite);
  }
  if (!problems.empty()) return problems;

  if (input.QLIN <= 0) problem(problems, "QLIN", kNotPositive);
  if (input.HFILM <= 0) problem(problems, "HFILM", kNotPositive);
  if (input.TBULK <= kAbsoluteZero) problem(problems, "TBULK", below_absolute_zero(input));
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
  // Two fractions that each round to the nearest float may add up to a hair
  // above 1 (0.6 and 0.4); only a sum beyond that rounding is refused.
  if (double(input.XHE) + input.XXE > 1 + std::numeric_limits<float>::epsilon()) {
    problem(problems, "XXE", kFractionsAboveOne);
  }
  if (input.FDF <= 0) problem(problems, "FDF", kNotPositive);
  if (input.EMFUEL <= 0 || input.EMFUEL > 1) problem(problems, "EMFUEL", kEmissivityOutOfRange);
  if (input.EMCLAD <= 0 || input.EMCLAD > 1) problem(problems, "EMCLAD", kEmissivityOutOfRange);
  if (input.ISS != 0 && input.ISS != 1) problem(problems, "ISS", kCladdingFlag);
  add_opt_in_problems(problems, input);
  add_built_problems(problems, input);
  add_needed_options(problems, input);
  return problems;
}

std::optional<CaseError> unsolvable_options(const CaseInput& input) {
  std::vector<CaseError> problems;
  add_needed_options(problems, input);
  if (problems.empty()) return std::nullopt;
  return problems.front();
}

namespace {

template <typename Block>
std::optional<float> centre_temperature(const std::optional<Block>& block) {
  return block ? std::optional(block->TO) : std::nullopt;
}

// A bound of a usual range as a round number of the run's units: three
// significant figures (0.1 MPa rather than 0.099974, 538 C rather than 537.778).
double round_bound(double value) {
  if (value == 0) return 0;
  const double scale = std::pow(10.0, 2 - std::floor(std::log10(std::fabs(value))));
  return std::round(value * scale) / scale;
}

// "DROD 0.01654 in lies outside its usual range 0.15 to 1.2 in: check the
// units", in the units the warnings speak.
std::string unusual_text(const UsualRange& range, std::size_t index, float value,
                         UnitSystem units) {
  const QuantityKind kind = input_quantity(index).kind;
  const std::string unit(unit_name(kind, units));
  char text[160];
  std::snprintf(
      text, sizeof text, "%s %s %.6g to %.6g %s: %s", input_text(index, value, units).c_str(),
      kUnusualRange.data(), round_bound(to_units(kind, range.low, units)),
      round_bound(to_units(kind, range.high, units)), unit.c_str(), kCheckTheUnits.data());
  return text;
}

// The position of each usual range's input, in the order of usual_ranges(),
// found once: a case's checks do not look its inputs up by name.
const std::vector<std::size_t>& usual_range_positions() {
  static const std::vector<std::size_t> positions = [] {
    std::vector<std::size_t> found;
    for (const UsualRange& range : usual_ranges()) found.push_back(input_position(range.name));
    return found;
  }();
  return positions;
}

void warn_unusual_inputs(const CaseInput& input, CaseResult& result) {
  const std::vector<UsualRange>& ranges = usual_ranges();
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    const std::size_t index = usual_range_positions()[i];
    const float value = input_value(input, index);
    if (std::isnan(value)) continue;  // TWALL not given: no ordered comparison with NaN
    if (value < ranges[i].low || value > ranges[i].high) {
      result.warnings.push_back(
          {WarningKind::unusual_input, unusual_text(ranges[i], index, value, input.warning_units)});
    }
  }
}

// A non-convergence warning in words, after its gap model's title.
void word_non_convergence(CaseWarning& warning) {
  if (warning.kind != WarningKind::non_convergence) return;
  for (const WordedWarning& worded : kWordedWarnings) {
    if (warning.text != worded.classic) continue;
    warning.text = warning.model ? std::string(model_title(*warning.model)) + ": " : "";
    warning.text += worded.words;
    return;
  }
}

// The melting point of fresh fuel keeps the classic warning's text.
void warn_if_melting(CaseResult& result, GapModel model, std::optional<float> TO) {
  const double TMELT = result.TMELT.value_or(kFuelMeltingTemperature);
  if (!TO || *TO < TMELT) return;
  const std::string_view text =
      TMELT == kFuelMeltingTemperature ? kMeltingWarning : kMeltingAtBurnupWarning;
  result.warnings.push_back(
      {WarningKind::melting, std::string(model_title(model)) + ": " + std::string(text), model});
}

// The inputs outside the range where the fuel correlations are qualified.
void warn_outside_validity(CaseResult& result, const FuelInputs& fuel) {
  for (const std::string_view text :
       beyond_fuel_qualification(fuel.BURNUP, fuel.GADOLINIA, fuel.DENSITY)) {
    result.warnings.push_back({WarningKind::outside_validity, std::string(text)});
  }
}

// A cold gap that does not fit the pellet into the cladding, within 1 %.
void warn_if_gap_unfit(const CaseInput& input, CaseResult& result) {
  const double inner = double(input.DROD) - 2 * double(input.CLTHK);
  if (input.physics.gap_state == GapState::as_fabricated &&
      std::fabs(double(input.DPEL) + input.GAP - inner) > 0.01 * inner) {
    result.warnings.push_back({WarningKind::unusual_input, std::string(kColdGapMismatch)});
  }
}

// The film's inputs away from the reference rod's beside a given TWALL.
void warn_if_film_unused(const CaseInput& input, CaseResult& result) {
  const CaseInput reference;
  if (has_wall_temperature(input.built) &&
      (input.HFILM != reference.HFILM || input.TBULK != reference.TBULK)) {
    result.warnings.push_back({WarningKind::unusual_input, std::string(kFilmNotUsed)});
  }
}

}  // namespace

std::vector<std::string_view> beyond_fuel_qualification(float burnup, float gadolinia,
                                                        float density) {
  std::vector<std::string_view> texts;
  if (burnup > 62) texts.push_back(kBurnupBeyondQualification);
  if (gadolinia > 10) texts.push_back(kGadoliniaBeyondQualification);
  if (density < 0.9f) texts.push_back(kDensityBelowQualification);
  return texts;
}

CaseResult solve_checked(const CaseInput& input) {
  const std::vector<CaseError> problems = impossible_inputs(input);
  if (!problems.empty()) {
    CaseResult refused;
    refused.error = problems.front();
    refused.record = input;
    return refused;
  }
  CaseResult result = solve(input);
  std::vector<CaseWarning> model_warnings = std::move(result.warnings);
  for (CaseWarning& warning : model_warnings) word_non_convergence(warning);
  result.warnings.clear();
  warn_unusual_inputs(input, result);
  for (CaseWarning& warning : unused_fuel_inputs(input)) result.warnings.push_back(warning);
  warn_if_film_unused(input, result);
  warn_if_gap_unfit(input, result);
  result.warnings.insert(result.warnings.end(), model_warnings.begin(), model_warnings.end());
  // A GAP written as exactly the rod's gap must not warn: each of the four
  // floats lies within half a float epsilon of its decimal, so the gap is
  // wider only beyond the sum of those roundings.
  const double geometric_gap = double(input.DROD) - 2 * double(input.CLTHK) - input.DPEL;
  const double rounding = std::numeric_limits<float>::epsilon() / 2 *
                          (double(input.DROD) + 2 * double(input.CLTHK) + input.DPEL + input.GAP);
  if (input.GAP > geometric_gap + rounding) {
    result.warnings.push_back({WarningKind::wide_gap, std::string(kWideGapWarning)});
  }
  warn_outside_validity(result, input.fuel);
  warn_if_melting(result, GapModel::dean, centre_temperature(result.dean));
  warn_if_melting(result, GapModel::ross_stoute, centre_temperature(result.ross_stoute));
  warn_if_melting(result, GapModel::weisman_mcdonald, centre_temperature(result.weisman_mcdonald));
  warn_if_melting(result, GapModel::gapcon, centre_temperature(result.gapcon));
  warn_results_beyond_correlations(result, input.warning_units);
  warn_about_pellet_at_burnup(input, result);
  return result;
}

}  // namespace rodheat
