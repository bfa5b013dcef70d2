/*
 * Appends numbers as CSV cells, each after a comma; an absent number leaves its cell empty.
 */
#include "cli/row_numbers.hpp"

namespace rodheat::cli {

void append_csv_numbers(std::string& out, std::span<const std::optional<float>> numbers) {
  for (const std::optional<float>& number : numbers) {
    out += ',';
    if (number) append_float(out, *number);
  }
}

}  // namespace rodheat::cli
