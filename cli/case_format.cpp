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
                                             bool with_source, bool fuel_columns) {
  switch (format) {
    case OutputFormat::table:
      return make_table_format(units, fuel_columns);
    case OutputFormat::csv:
      return make_csv_format(units, with_source, fuel_columns);
    case OutputFormat::json:
      return make_json_format(units, fuel_columns);
  }
  return make_csv_format(units, with_source, fuel_columns);
}

}  // namespace rodheat::cli
