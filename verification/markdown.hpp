// The verification tables as the Markdown of verification/README.md, and the
// Dean temperature profile at 14 kW/ft as the CSV of its plot.
#pragma once

#include <cstdio>
#include <string>

#include "verification/rows.hpp"

namespace rodheat::verification {

// printf-style formatting of one line of a table.
template <typename... Values>
std::string line(const char* format, Values... values) {
  char text[512];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

// One checked table: its title, tolerance and rows of model, analytic or
// published value, difference and tolerance; with `folded`, the rows folded.
std::string checked_table_markdown(const CheckedTable& table, bool folded);

// Every checked table of a slice, then the two comparisons, then the rod's
// checked tables; the long tables folded.
std::string tables_markdown();

// radius_fraction,classic_F,integral_F; the classic column only at its points.
std::string profile_csv();

}  // namespace rodheat::verification
