#include "cli/column_numbers.hpp"

#include <bit>

namespace rodheat::cli {

const ShownNumber& ColumnNumbers::shown(std::size_t column, QuantityKind kind, float model_value,
                                        UnitSystem units) {
  Kept& kept = kept_[column];
  const auto bits = std::bit_cast<std::uint32_t>(model_value);
  std::size_t& last_of_kind = last_of_kind_[static_cast<std::size_t>(kind)];
  if (!kept.holds(bits, units)) {
    if (last_of_kind != 0 && kept_[last_of_kind - 1].holds(bits, units)) {
      kept.number = kept_[last_of_kind - 1].number;
    } else {
      show_number(kind, model_value, units, kept.number);
    }
    kept.bits = bits;
    kept.units = units;
    kept.filled = true;
  }
  last_of_kind = column + 1;
  return kept.number;
}

void ColumnNumbers::append(std::string& out, std::size_t column, QuantityKind kind,
                           float model_value, UnitSystem units) {
  out += shown(column, kind, model_value, units).text_view();
}

}  // namespace rodheat::cli
