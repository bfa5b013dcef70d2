#include "cli/case_format.hpp"

#include <algorithm>
#include <cctype>

namespace rodheat::cli {

std::optional<OutputFormat> parse_output_format(std::string_view text) {
  auto is = [text](std::string_view name) {
    return std::ranges::equal(text, name, [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) == b;
    });
  };
  if (is("table")) return OutputFormat::table;
  if (is("csv")) return OutputFormat::csv;
  if (is("json")) return OutputFormat::json;
  return std::nullopt;
}

std::unique_ptr<CaseFormat> make_case_format(OutputFormat format, UnitSystem units,
                                             bool with_source, ColumnSet columns) {
  switch (format) {
    case OutputFormat::table:
      return make_table_format(units, columns);
    case OutputFormat::csv:
      return make_csv_format(units, with_source, columns);
    case OutputFormat::json:
      return make_json_format(units, columns);
  }
  return make_csv_format(units, with_source, columns);
}

}  // namespace rodheat::cli
