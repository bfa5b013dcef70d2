#include "cli/parse_messages.hpp"

#include <algorithm>
#include <cctype>

#include "cli/nearest_name.hpp"

namespace rodheat::cli {
namespace {

bool same_name(std::string a, std::string b) {
  const auto fold = [](std::string& s) {
    for (char& c : s)
      c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  };
  fold(a);
  fold(b);
  return a == b;
}

std::vector<std::string> long_options(const CLI::App& command) {
  std::vector<std::string> names;
  for (const CLI::Option* option : command.get_options()) {
    for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
  }
  return names;
}

const CLI::Option* option_named(const CLI::App& command, std::string_view word) {
  for (const CLI::Option* option : command.get_options()) {
    for (const std::string& name : option->get_lnames()) {
      if (same_name("--" + name, std::string(word))) return option;
    }
    for (const std::string& name : option->get_snames()) {
      if (word == "-" + name) return option;
    }
  }
  return nullptr;
}

// The first word that looks like an option and names none.
std::optional<std::string> unknown_option(const CLI::App& command,
                                          const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    const std::string name = word.substr(0, word.find('='));
    if (name.size() > 2 && name.starts_with("--") && option_named(command, name) == nullptr) {
      return name;
    }
  }
  return std::nullopt;
}

// The option of an error message "--QLIN: ..." as the user typed it.
std::optional<std::string> typed_option(const CLI::App& command, const std::string& message,
                                        const std::vector<std::string>& words) {
  const CLI::Option* option = option_named(command, message.substr(0, message.find(':')));
  if (option == nullptr) return std::nullopt;
  for (auto word = words.rbegin(); word != words.rend(); ++word) {
    if (option_named(command, word->substr(0, word->find('='))) == option) return *word;
  }
  return std::nullopt;
}

std::string see_help(const CLI::App& command) {
  return " See 'rodheat " + command.get_name() + " --help'.";
}

}  // namespace

std::string unknown_command_message(CLI::App& app, const std::string& typed) {
  std::vector<std::string> names;
  for (const CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) {
    names.push_back(command->get_name());
  }
  std::string message = "'" + typed + "' is not a rodheat command";
  if (const auto nearest = nearest_name(typed, names)) {
    return message + "; did you mean '" + *nearest + "'? See 'rodheat --help'.";
  }
  return message + ". See 'rodheat --help'.";
}

std::string parse_error_message(const CLI::ParseError& error, const CLI::App& command,
                                const std::vector<std::string>& words) {
  const std::string message = error.what();
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
    if (const auto unknown = unknown_option(command, words)) {
      std::string text = "unknown option '" + *unknown + "'";
      if (const auto nearest = nearest_name(*unknown, long_options(command))) {
        text += "; did you mean '" + *nearest + "'?";
      }
      return text + see_help(command);
    }
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr &&
      message.find("missing") != std::string::npos) {
    if (const auto typed = typed_option(command, message, words)) {
      return "option " + *typed + " needs a value." + see_help(command);
    }
  }
  // "--QLIN: At Most 1 required but received 2": an option given twice.
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr &&
      message.find("At Most 1 required") != std::string::npos) {
    if (const auto typed = typed_option(command, message, words)) {
      const std::string name = typed->substr(0, typed->find('='));
      return "option " + name + " is given more than once; give it once." + see_help(command);
    }
  }
  if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr &&
      message.starts_with("Could not convert: ")) {
    // "Could not convert: --jobs = abc"
    const std::string rest = message.substr(std::string("Could not convert: ").size());
    const std::size_t equals = rest.find(" = ");
    if (equals != std::string::npos) {
      const std::string name = rest.substr(0, equals);
      const auto typed = typed_option(command, name + ":", words);
      return (typed ? *typed : name) + ": '" + rest.substr(equals + 3) + "' is not a number." +
             see_help(command);
    }
  }
  return message;
}

}  // namespace rodheat::cli
