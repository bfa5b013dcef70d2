#include "cli/column_numbers.hpp"

#include <bit>
#include <charconv>

namespace rodheat::cli {

void ColumnNumbers::append(std::string& out, std::size_t column, float value) {
  Kept& kept = kept_[column];
  const auto bits = std::bit_cast<std::uint32_t>(value);
  if (kept.size == 0 || kept.bits != bits) {
    const auto end =
        std::to_chars(kept.text.data(), kept.text.data() + kept.text.size(), value).ptr;
    kept.size = static_cast<std::uint8_t>(end - kept.text.data());
    kept.bits = bits;
  }
  out.append(kept.text.data(), kept.size);
}

}  // namespace rodheat::cli
