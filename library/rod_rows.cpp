#include "rodheat/rod_rows.hpp"

namespace rodheat {

float shown_double(QuantityKind kind, double model_value, UnitSystem units) {
  return static_cast<float>(to_units(kind, model_value, units));
}

float shown_rod_quantity(QuantityKind kind, double model_value, UnitSystem units) {
  return shown_value(kind, static_cast<float>(model_value), units);
}

std::array<RodColumn, kSliceNumberCount> slice_number_columns() {
  std::array<RodColumn, kSliceNumberCount> columns = {{
      {"z", QuantityKind::length},
      {"QLIN", QuantityKind::heat_rate},
      {"TBULK", QuantityKind::temperature},
      {"BURNUP", QuantityKind::burnup},
  }};
  for (std::size_t c = 0; c < kResultColumnCount; ++c) {
    columns[kSliceLeadCount + c] = {kResultColumns[c].name, kResultColumns[c].kind};
  }
  for (std::size_t c = 0; c < kSlicePelletCount; ++c) {
    const ResultColumn& pellet = kFuelColumns[c];
    columns[kSliceLeadCount + kResultColumnCount + c] = {pellet.name, pellet.kind};
  }
  return columns;
}

std::array<std::optional<float>, kSliceNumberCount> slice_numbers(const RodSlice& slice,
                                                                  GapModel model,
                                                                  UnitSystem units) {
  std::array<std::optional<float>, kSliceNumberCount> numbers;
  numbers[0] = shown_double(QuantityKind::length, slice.z, units);
  numbers[1] = shown_value(QuantityKind::heat_rate, slice.input.QLIN, units);
  numbers[2] = shown_value(QuantityKind::temperature, slice.input.TBULK, units);
  numbers[3] = slice.input.fuel.BURNUP;
  const auto results = result_row(slice.result, model);
  for (std::size_t c = 0; c < kResultColumnCount; ++c) {
    if (results[c]) {
      numbers[kSliceLeadCount + c] = shown_value(kResultColumns[c].kind, *results[c], units);
    }
  }
  const auto pellet = fuel_row(slice.result, model);
  for (std::size_t c = 0; c < kSlicePelletCount; ++c) {
    if (pellet[c]) {
      numbers[kSliceLeadCount + kResultColumnCount + c] =
          shown_value(kFuelColumns[c].kind, *pellet[c], units);
    }
  }
  return numbers;
}

bool shows_hot_gap(const RodInput& rod) {
  return rod.slice.physics.gap_state == GapState::as_fabricated;
}

std::array<std::optional<float>, kHotGapColumnCount> slice_hot_gap(const RodSlice& slice,
                                                                   GapModel model,
                                                                   UnitSystem units) {
  auto numbers = hot_gap_row(slice.result, model);
  for (std::size_t c = 0; c < kHotGapColumnCount; ++c) {
    if (numbers[c]) numbers[c] = shown_value(kHotGapColumns[c].kind, *numbers[c], units);
  }
  return numbers;
}

std::array<std::optional<float>, kSummaryHotGapCount> summary_hot_gap_numbers(
    const RodSummary& summary, UnitSystem units) {
  std::array<std::optional<float>, kSummaryHotGapCount> numbers;
  if (!summary.GAP_HOT_MIN) return numbers;
  numbers[0] = shown_value(QuantityKind::length, summary.GAP_HOT_MIN->value, units);
  numbers[1] = shown_double(QuantityKind::length, summary.GAP_HOT_MIN->z, units);
  numbers[2] = static_cast<float>(summary.SLICES_CLOSED);
  return numbers;
}

std::vector<std::size_t> base_case_inputs(const RodInput& rod) {
  const std::size_t count = shown_input_count(column_set(rod.slice));
  std::vector<std::size_t> inputs;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string_view name = input_quantity(i).name;
    if (name == "QLIN" || name == "TBULK" || (name == "BURNUP" && rod.burnup_follows_power)) {
      continue;
    }
    inputs.push_back(i);
  }
  return inputs;
}

std::array<std::optional<float>, kSummaryNumberCount> summary_numbers(const RodSummary& summary,
                                                                      UnitSystem units) {
  std::array<std::optional<float>, kSummaryNumberCount> numbers;
  numbers[0] = shown_double(QuantityKind::temperature, summary.TOUTLET, units);
  auto peak = [&](std::size_t at, const std::optional<RodPeak>& value) {
    if (!value) return;
    numbers[at] = shown_value(kSummaryColumns[at].kind, value->value, units);
    numbers[at + 1] = shown_double(QuantityKind::length, value->z, units);
  };
  peak(1, summary.TO_PEAK);
  peak(3, summary.TCI_PEAK);
  peak(5, summary.MARGIN_MIN);
  return numbers;
}

}  // namespace rodheat
