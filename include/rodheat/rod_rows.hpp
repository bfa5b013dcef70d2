// The rows of a solved rod as its outputs show them: a row of numbers per
// slice and gap model and a summary row per gap model, each number in the
// output's units, with the columns' names and kinds.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "rodheat/quantities.hpp"
#include "rodheat/rod.hpp"

namespace rodheat {

struct RodColumn {
  std::string_view name;
  QuantityKind kind;
};

// The numbers of a slice row after `slice`: z, QLIN, TBULK, then every result
// column of kResultColumns and the pellet temperatures TAVG, TEFF and MARGIN
// (the text column `model` comes between TBULK and the results).
inline constexpr std::size_t kSliceLeadCount = 3;
inline constexpr std::size_t kSlicePelletCount = kFuelColumnCount - 1;  // all but TMELT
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

// A value of the model's units as the output shows it: converted in double,
// then rounded to float.
float shown_double(QuantityKind kind, double model_value, UnitSystem units);

// A rod quantity as the output shows it: its float, shown as shown_value
// shows a model float (550 F reads 287.77778 C, which gives 550 back).
float shown_rod_quantity(QuantityKind kind, double model_value, UnitSystem units);

}  // namespace rodheat
