#include "cli/option_spelling.hpp"

#include <algorithm>
#include <map>
#include <string_view>

namespace rodheat::cli {
namespace {

std::string lower_case(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return lower;
}

// Each option name of the apps, with its dashes, by its lower case.
std::map<std::string, std::string> names_by_lower_case(const std::vector<const CLI::App*>& apps) {
  std::map<std::string, std::string> names;
  for (const CLI::App* app : apps) {
    for (const CLI::Option* option : app->get_options()) {
      for (const std::string& name : option->get_lnames()) names.emplace(lower_case(name), name);
      for (const std::string& name : option->get_snames()) names.emplace(lower_case(name), name);
    }
  }
  return names;
}

// The name of "--NAME=VALUE" or "--NAME", or the letter after the dash of
// "-N..." (empty for anything else).
std::string_view option_name(std::string_view argument) {
  if (argument.size() > 2 && argument.substr(0, 2) == "--") {
    return argument.substr(2, argument.find('=') - 2);
  }
  if (argument.size() >= 2 && argument[0] == '-' && argument[1] != '-')
    return argument.substr(1, 1);
  return {};
}

}  // namespace

std::vector<std::string> registered_spellings(const std::vector<const CLI::App*>& apps, int argc,
                                              const char* const* argv) {
  const auto names = names_by_lower_case(apps);
  std::vector<std::string> arguments(argv + 1, argv + argc);
  for (std::string& argument : arguments) {
    if (argument == "--") break;
    const std::string_view name = option_name(argument);
    if (name.empty()) continue;
    const auto registered = names.find(lower_case(name));
    if (registered != names.end()) {
      argument.replace(static_cast<std::size_t>(name.data() - argument.data()), name.size(),
                       registered->second);
    }
  }
  return arguments;
}

}  // namespace rodheat::cli
