// The numbers of a stream of rows, written without converting the same float
// twice in a column: a sweep repeats most inputs from case to case, and the
// cladding temperatures from row to row of a case.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "rodheat/quantities.hpp"

namespace rodheat::cli {

// The columns: the inputs in kInputQuantities order, then kResultColumns, then
// the opt-in and built inputs, kFuelColumns and kHotGapColumns.
inline constexpr std::size_t kNumberColumns =
    kEveryInputCount + kResultColumnCount + kFuelColumnCount + kHotGapColumnCount;

// The column of any input (of input_quantity), and of a kFuelColumns column.
constexpr std::size_t input_column(std::size_t index) {
  return index < kInputCount ? index : index + kResultColumnCount;
}
constexpr std::size_t fuel_column(std::size_t column) {
  return kEveryInputCount + kResultColumnCount + column;
}
// The column of a kHotGapColumns column.
constexpr std::size_t hot_gap_column(std::size_t column) {
  return fuel_column(kFuelColumnCount) + column;
}

// Keeps the text of the last value written in each column, by the model
// float it shows, and finds a number new to its column in the column of its
// kind written last (a row repeats TSD as TS, HGAPM1 as HGAP): a repeated
// number is neither shown (show_number's digit search, in SI) nor converted
// to text again. One per thread.
class ColumnNumbers {
 public:
  const ShownNumber& shown(std::size_t column, QuantityKind kind, float model_value,
                           UnitSystem units);

  // Appends the text of the shown value.
  void append(std::string& out, std::size_t column, QuantityKind kind, float model_value,
              UnitSystem units);

 private:
  struct Kept {
    std::uint32_t bits = 0;  // of the model float
    UnitSystem units = UnitSystem::us;
    bool filled = false;
    ShownNumber number;
    bool holds(std::uint32_t model_bits, UnitSystem shown_units) const {
      return filled && bits == model_bits && units == shown_units;
    }
  };
  std::array<Kept, kNumberColumns> kept_{};
  std::array<std::size_t, kQuantityKindCount> last_of_kind_{};  // its column + 1; 0: none yet
};

}  // namespace rodheat::cli
