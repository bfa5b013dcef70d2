#include "cli/option_spelling.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace rodheat::cli {
namespace {

bool same_in_any_case(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// The name, as registered, of an option of the apps that `typed` names in
// some case; nullptr for none.
const std::string* registered_name(const std::vector<const CLI::App*>& apps,
                                   std::string_view typed) {
  for (const CLI::App* app : apps) {
    for (const CLI::Option* option : app->get_options()) {
      for (const auto* names : {&option->get_lnames(), &option->get_snames()}) {
        for (const std::string& name : *names) {
          if (same_in_any_case(name, typed)) return &name;
        }
      }
    }
  }
  return nullptr;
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
  std::vector<std::string> arguments(argv + 1, argv + argc);
  for (std::string& argument : arguments) {
    if (argument == "--") break;
    const std::string_view name = option_name(argument);
    if (name.empty()) continue;
    if (const std::string* registered = registered_name(apps, name)) {
      argument.replace(static_cast<std::size_t>(name.data() - argument.data()), name.size(),
                       *registered);
    }
  }
  return arguments;
}

}  // namespace rodheat::cli
