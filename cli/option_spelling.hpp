// Options in any case (--QLIN, --qlin, --Heat-Rate): each option name typed
// is spelled as its command registers it before CLI11 reads the arguments.
// CLI11's own matching in any case compares each new option with every one
// before it, letter by letter through the locale, which took most of the
// time of a one-case command.
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace rodheat::cli {

// The arguments after the program's name, each "--NAME", "--NAME=VALUE" or
// "-N..." whose name (N: the letter after the dash) an option of `apps` has
// in another case spelled as that option has it; the rest, and everything
// after "--", as typed.
std::vector<std::string> registered_spellings(const std::vector<const CLI::App*>& apps, int argc,
                                              const char* const* argv);

}  // namespace rodheat::cli
