// The numbers of a row as the documents write them: CSV cells, and JSON
// members named by their columns.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "cli/number_text.hpp"
#include "cli/quoted_text.hpp"

namespace rodheat::cli {

// Each number as a cell after a comma, empty where there is none.
void append_csv_numbers(std::string& out, std::span<const std::optional<float>> numbers);

// Each number as a member ,"NAME":value, named by its column (which has a
// name); none where there is no number.
template <typename Columns, typename Numbers>
void append_json_numbers(std::string& out, const Columns& columns, const Numbers& numbers) {
  for (std::size_t c = 0; c < numbers.size(); ++c) {
    if (!numbers[c]) continue;
    out += ',';
    append_json_key(out, columns[c].name);
    append_json_float(out, *numbers[c]);
  }
}

}  // namespace rodheat::cli
