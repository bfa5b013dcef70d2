#include "cli/column_numbers.hpp"

#include <bit>

namespace rodheat::cli {

const ShownNumber& ColumnNumbers::shown(std::size_t column, QuantityKind kind, float model_value,
                                        UnitSystem units) {
  Kept& kept = kept_[column];
  const auto bits = std::bit_cast<std::uint32_t>(model_value);
  if (!kept.filled || kept.bits != bits || kept.units != units) {
    show_number(kind, model_value, units, kept.number);
    kept.bits = bits;
    kept.units = units;
    kept.filled = true;
  }
  return kept.number;
}

void ColumnNumbers::append(std::string& out, std::size_t column, QuantityKind kind,
                           float model_value, UnitSystem units) {
  out += shown(column, kind, model_value, units).text_view();
}

}  // namespace rodheat::cli
