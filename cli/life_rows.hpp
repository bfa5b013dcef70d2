// The numbers of a rod's life as its outputs show them, in the output's
// units: the rod's at each step, each slice's own, and the outputs of each
// gap model's row.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "rodheat/life.hpp"

namespace rodheat::cli {

// A number of a life's row, before the gap model and its outputs.
struct LifeColumn {
  std::string_view name;
  QuantityKind kind;
  bool per_slice;  // each slice's own in a rod's life; the rod's otherwise
};

inline constexpr std::size_t kLifeColumnCount = 11;
inline constexpr std::array<LifeColumn, kLifeColumnCount> kLifeColumns = {{
    {"time_days", QuantityKind::time, false},
    {"BURNUP", QuantityKind::burnup, true},
    {"QLIN", QuantityKind::heat_rate, true},
    {"FGR", QuantityKind::ratio, true},
    {"ROD_PRESSURE", QuantityKind::pressure, false},
    {"XHE", QuantityKind::ratio, false},
    {"XXE", QuantityKind::ratio, false},
    {"XKR", QuantityKind::ratio, false},
    {"CREEP_STRAIN", QuantityKind::ratio, true},
    {"PLENUM_TEMPERATURE", QuantityKind::temperature, false},
    {"ITERATIONS", QuantityKind::ratio, false},
}};

// The position of a column in kLifeColumns by its name; kLifeColumnCount
// for a name that is none.
constexpr std::size_t life_column(std::string_view name) {
  std::size_t c = 0;
  while (c < kLifeColumnCount && kLifeColumns[c].name != name) ++c;
  return c;
}

using LifeNumbers = std::array<std::optional<float>, kLifeColumnCount>;

// The rod's numbers at a step: its BURNUP, QLIN and FGR (a rod's averages),
// and no CREEP_STRAIN, which is a slice's.
LifeNumbers step_numbers(const LifeStep& step, UnitSystem units);

// A slice's own numbers, those of the per_slice columns; the others absent.
LifeNumbers slice_numbers(const LifeSlice& slice, UnitSystem units);

// The numbers of a slice's row: the step's, with the slice's own in place.
LifeNumbers row_numbers(const LifeStep& step, const LifeSlice& slice, UnitSystem units);

// The outputs of a gap model's row of a slice, in output_column order;
// absent where the column does not apply to the model.
std::array<std::optional<float>, kOutputColumnCount> model_numbers(const LifeSlice& slice,
                                                                   GapModel model,
                                                                   UnitSystem units);

// The slice's mid-height in the units.
float slice_height(const LifeSlice& slice, UnitSystem units);

// When gapcon's gap first closes: "the gap closes at day 460", or "the gap
// stays open".
std::string gap_closure_line(const LifeResult& result);

}  // namespace rodheat::cli
