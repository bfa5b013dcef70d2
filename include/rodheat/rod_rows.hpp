// The rows of a solved rod as its outputs show them: a row of numbers per
// slice and gap model and a summary row per gap model, each number in the
// output's units, with the columns' names and kinds.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "rodheat/quantities.hpp"
#include "rodheat/rod.hpp"

namespace rodheat {

struct RodColumn {
  std::string_view name;
  QuantityKind kind;
};

// The numbers of a slice row after `slice`: z, QLIN, TBULK and BURNUP (the
// slice's own inputs), then every result column of kResultColumns and the
// fuel columns TMELT, TAVG, TEFF and MARGIN (the text column `model` comes
// between BURNUP and the results).
inline constexpr std::size_t kSliceLeadCount = 4;
inline constexpr std::size_t kSlicePelletCount = kFuelColumnCount;
inline constexpr std::size_t kSliceNumberCount =
    kSliceLeadCount + kResultColumnCount + kSlicePelletCount;
std::array<RodColumn, kSliceNumberCount> slice_number_columns();
std::array<std::optional<float>, kSliceNumberCount> slice_numbers(const RodSlice& slice,
                                                                  GapModel model, UnitSystem units);

// The numbers of a summary row after `model`.
inline constexpr std::size_t kSummaryNumberCount = 7;
inline constexpr std::array<RodColumn, kSummaryNumberCount> kSummaryColumns = {{
    {"TOUTLET", QuantityKind::temperature},
    {"TO_PEAK", QuantityKind::temperature},
    {"Z_TO_PEAK", QuantityKind::length},
    {"TCI_PEAK", QuantityKind::temperature},
    {"Z_TCI_PEAK", QuantityKind::length},
    {"MARGIN_MIN", QuantityKind::temperature_difference},
    {"Z_MARGIN_MIN", QuantityKind::length},
}};
std::array<std::optional<float>, kSummaryNumberCount> summary_numbers(const RodSummary& summary,
                                                                      UnitSystem units);

// The hot gap of a rod entered as fabricated (gap_state = as-fabricated),
// whose outputs show it after the slice's numbers, kHotGapColumns, and after
// the summary's numbers: the narrowest gap at power, the mid-height of its
// slice, and how many slices' gaps closed. A rod of any other case shows none
// of these columns.
bool shows_hot_gap(const RodInput& rod);
std::array<std::optional<float>, kHotGapColumnCount> slice_hot_gap(const RodSlice& slice,
                                                                   GapModel model,
                                                                   UnitSystem units);
inline constexpr std::size_t kSummaryHotGapCount = 3;
inline constexpr std::array<RodColumn, kSummaryHotGapCount> kSummaryHotGapColumns = {{
    {"GAP_HOT_MIN", QuantityKind::length},
    {"Z_GAP_HOT_MIN", QuantityKind::length},
    {"SLICES_CLOSED", QuantityKind::ratio},
}};
std::array<std::optional<float>, kSummaryHotGapCount> summary_hot_gap_numbers(
    const RodSummary& summary, UnitSystem units);

// The inputs of the base case that every slice shares, as the outputs show
// them beside the rod: all but QLIN and TBULK, which each slice has of its
// own, and BURNUP, which it has of its own when it follows the power; the
// opt-in inputs only when the case uses the fuel physics.
std::vector<std::size_t> base_case_inputs(const RodInput& rod);

// A value of the model's units as the output shows it: converted in double,
// then rounded to float.
float shown_double(QuantityKind kind, double model_value, UnitSystem units);

// A rod quantity as the output shows it: its float, shown as shown_value
// shows a model float (550 F reads 287.77778 C, which gives 550 back).
float shown_rod_quantity(QuantityKind kind, double model_value, UnitSystem units);

}  // namespace rodheat
