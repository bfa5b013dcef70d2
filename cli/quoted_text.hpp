// Texts inside the machine-readable outputs: a CSV cell (RFC 4180 quoting)
// and a JSON string.
#pragma once

#include <string>
#include <string_view>

namespace rodheat::cli {

// The text as it is, or in double quotes with quotes doubled when it holds a
// comma, a quote or a line end.
void append_csv_cell(std::string& out, std::string_view text);

// The text in double quotes, with quotes, backslashes and control characters
// escaped.
void append_json_string(std::string& out, std::string_view text);

}  // namespace rodheat::cli
