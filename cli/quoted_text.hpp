// Texts inside the outputs: a CSV cell (RFC 4180 quoting), a JSON string,
// and a text of the file (a title) on one line of a table or a message.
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

// The key of a JSON object's member, quoted as a string, and its ':'.
void append_json_key(std::string& out, std::string_view key);

// The text on one line: a line end or another control character shows as its
// escape (\n, \r, \t, \x1b), so that no title can start a line of its own or
// drive the terminal.
std::string one_line_text(std::string_view text);

}  // namespace rodheat::cli
