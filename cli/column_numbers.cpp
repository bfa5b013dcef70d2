#include "cli/column_numbers.hpp"

#include <bit>
#include <charconv>

namespace rodheat::cli {

ColumnNumbers::Shown ColumnNumbers::shown(std::size_t column, QuantityKind kind, float model_value,
                                          UnitSystem units) {
  Kept& kept = kept_[column];
  const auto bits = std::bit_cast<std::uint32_t>(model_value);
  if (kept.size == 0 || kept.bits != bits || kept.units != units) {
    kept.value = shown_value(kind, model_value, units);
    const auto end =
        std::to_chars(kept.text.data(), kept.text.data() + kept.text.size(), kept.value).ptr;
    kept.size = static_cast<std::uint8_t>(end - kept.text.data());
    kept.bits = bits;
    kept.units = units;
  }
  return {kept.value, std::string_view(kept.text.data(), kept.size)};
}

void ColumnNumbers::append(std::string& out, std::size_t column, QuantityKind kind,
                           float model_value, UnitSystem units) {
  out += shown(column, kind, model_value, units).text;
}

}  // namespace rodheat::cli
