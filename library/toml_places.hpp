// The errors and values of a labelled (TOML) file, each error naming its place:
// "FILE:LINE: KEY: what".
#pragma once

#include <toml++/toml.h>

#include <string>
#include <string_view>

namespace rodheat {

// Throws CaseFileError naming the file, the line of `where` and the key (when
// not empty).
[[noreturn]] void fail(const std::string& path, const toml::source_region& where,
                       std::string_view key, std::string_view what);

// The document of a file, or a failure naming the place it does not parse.
toml::table parsed_file(const std::string& path);

// The string of a key, or a failure naming it.
std::string string_of(const std::string& path, const toml::key& key, const toml::node& node);

// The number of a key (an integer or a float, not a boolean), or a failure
// naming it.
double number_of(const std::string& path, std::string_view key, const toml::node& node);

// The boolean of a key, or a failure naming it.
bool boolean_of(const std::string& path, std::string_view key, const toml::node& node);

// The table of a key, or a failure naming it.
const toml::table& table_of(const std::string& path, const toml::key& key, const toml::node& node);

}  // namespace rodheat
