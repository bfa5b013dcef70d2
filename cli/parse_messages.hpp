// The command line's mistakes in the user's own words: an unknown command or
// option with the nearest one suggested, a missing value named as typed, a
// value that is not a number.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace rodheat::cli {

// "'solv' is not a rodheat command; did you mean 'solve'? See 'rodheat --help'."
std::string unknown_command_message(CLI::App& app, const std::string& typed);

// The message of a parse error of `command`, given the words typed after it.
std::string parse_error_message(const CLI::ParseError& error, const CLI::App& command,
                                const std::vector<std::string>& words);

}  // namespace rodheat::cli
