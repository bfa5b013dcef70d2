#include "library/pellet_at_burnup_warnings.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "library/unused_fuel_inputs.hpp"
#include "library/value_text.hpp"
#include "model/case_properties.hpp"
#include "model/cladding_mechanics.hpp"
#include "model/unit_constants.hpp"
#include "rodheat/quantities.hpp"
#include "texts/fixed_texts.hpp"

namespace rodheat {

namespace {

bool as_fabricated(const CaseInput& input) {
  return input.physics.gap_state == GapState::as_fabricated;
}

void warn_unused(CaseResult& result, std::size_t index, const CaseInput& input,
                 std::string_view why) {
  result.warnings.push_back(
      {WarningKind::unused_input,
       input_text(index, input_value(input, index), input.warning_units) + " " + std::string(why)});
}

const std::optional<HotGapResult>& hot_gap_of(const CaseResult& result, GapModel model) {
  return result.hot_gap[static_cast<std::size_t>(model)];
}

// The inputs of the pellet at burnup, GAS_PRESSURE and P_CONTACT_GIVEN where
// nothing takes them.
void warn_unused_inputs(const CaseInput& input, CaseResult& result) {
  const CaseInput defaults;
  for (const std::string_view name : {"RESINTERING", "CREEP_STRAIN", "COOLANT_PRESSURE"}) {
    const std::size_t index = *find_input(name);
    if (!as_fabricated(input) && input_value(input, index) != input_value(defaults, index)) {
      warn_unused(result, index, input, kNeedsAsFabricated);
    }
  }
  const std::size_t gas = input_position("GAS_PRESSURE");
  if (!as_fabricated(input) && input.physics.gap_models != GapModelSet::all &&
      input.built.GAS_PRESSURE != defaults.built.GAS_PRESSURE) {
    warn_unused(result, gas, input, kGasPressureNotUsed);
  }
  if (!(input.built.P_CONTACT_GIVEN > 0)) return;
  bool taken = result.gapcon && result.gapcon->HSOLID > 0;
  for (const GapModel model : kGapModels) {
    const auto& gap = hot_gap_of(result, model);
    taken = taken || (gap && gap->GAP_MECH < 0);
  }
  if (!taken) warn_unused(result, input_position("P_CONTACT_GIVEN"), input, kGivenContactNotUsed);
}

// A hoop stress beyond the yield stress of irradiated Zircaloy at the
// cladding's mean temperature (model/cladding_mechanics).
void warn_beyond_yield(const CaseInput& input, CaseResult& result) {
  if (!result.cladding) return;
  const double mean =
      kelvin_of_fahrenheit((double(result.cladding->TCI) + double(result.cladding->TCO)) / 2);
  const double yield = irradiated_zircaloy_yield_stress(mean) / kPascalPerPsi;
  for (const GapModel model : kGapModels) {
    const auto& gap = hot_gap_of(result, model);
    if (!gap || !(std::fabs(gap->SIGMA_HOOP) > yield)) continue;
    result.warnings.push_back(
        {WarningKind::outside_validity,
         std::string(model_title(model)) + ": " +
             value_text("SIGMA_HOOP", QuantityKind::stress, gap->SIGMA_HOOP, input.warning_units) +
             " " + std::string(kBeyondYield) + " (" +
             quantity_text(QuantityKind::stress, yield, input.warning_units) +
             "): " + std::string(kTakenElastic),
         model});
  }
}

// The centre temperature (C) above which more than about 1 % of the fission
// gas is released (Vitanza et al. 1979, the Halden threshold; fuel-at-burnup
// sheet, section 7), T = 9800 / ln(B / 0.005), B in MWd/kgUO2 (0.8815 times
// BURNUP per kg of uranium); none at or below 0.005 MWd/kgUO2.
std::optional<double> release_threshold(double burnup) {
  const double per_oxide = 0.8815 * burnup;
  if (!(per_oxide > 0.005)) return std::nullopt;
  return 9800 / std::log(per_oxide / 0.005);
}

// A centre above the threshold while the gap holds the fill gas alone.
void warn_above_release_threshold(const CaseInput& input, CaseResult& result) {
  const std::optional<double> threshold = release_threshold(input.fuel.BURNUP);
  if (!as_fabricated(input) || input.XXE > 0 || !threshold) return;
  const double threshold_f = from_units(QuantityKind::temperature, *threshold, UnitSystem::si);
  for (const GapModel model : kGapModels) {
    const auto row = result_row(result, model);
    const std::optional<float> TO = row[result_column("TO")];
    if (!TO || !(*TO > threshold_f)) continue;
    result.warnings.push_back(
        {WarningKind::outside_validity,
         std::string(model_title(model)) + ": " +
             value_text("TO", QuantityKind::temperature, *TO, input.warning_units) + " " +
             std::string(kAboveReleaseThreshold) + " (" +
             quantity_text(QuantityKind::temperature, threshold_f, input.warning_units) +
             "): " + std::string(kGiveGapGas),
         model});
  }
}

}  // namespace

void warn_about_pellet_at_burnup(const CaseInput& input, CaseResult& result) {
  warn_unused_inputs(input, result);
  warn_beyond_yield(input, result);
  warn_above_release_threshold(input, result);
}

}  // namespace rodheat
