#include "library/toml_places.hpp"

#include "rodheat/case_files.hpp"

namespace rodheat {

void fail(const std::string& path, const toml::source_region& where, std::string_view key,
          std::string_view what) {
  std::string message = path + ":" + std::to_string(where.begin.line) + ": ";
  if (!key.empty()) message += std::string(key) + ": ";
  throw CaseFileError(message + std::string(what));
}

toml::table parsed_file(const std::string& path) {
  try {
    return toml::parse_file(path);
  } catch (const toml::parse_error& error) {
    fail(path, error.source(), "", error.description());
  }
}

std::string string_of(const std::string& path, const toml::key& key, const toml::node& node) {
  const std::optional<std::string> text = node.value<std::string>();
  if (!text) fail(path, node.source(), key.str(), "must be a string");
  return *text;
}

double number_of(const std::string& path, std::string_view key, const toml::node& node) {
  const std::optional<double> value = node.value<double>();
  if (!value || node.is_boolean()) fail(path, node.source(), key, "must be a number");
  return *value;
}

bool boolean_of(const std::string& path, std::string_view key, const toml::node& node) {
  const std::optional<bool> value = node.value<bool>();
  if (!value || !node.is_boolean()) fail(path, node.source(), key, "must be true or false");
  return *value;
}

const toml::table& table_of(const std::string& path, const toml::key& key, const toml::node& node) {
  if (!node.is_table()) fail(path, node.source(), key.str(), "must be a table");
  return *node.as_table();
}

}  // namespace rodheat
