// The life of a command's file, with the command line's physics in its base
// case: what `rodheat life` runs and `rodheat uncertainty` studies.
#pragma once

#include <string>

#include "cli/command_options.hpp"
#include "rodheat/life.hpp"

namespace rodheat::cli {

struct CommandLife {
  LifeFile file;
  UnitSystem units;  // of the output
};

// Throws UsageError for a file that cannot be read as a life.
CommandLife read_command_life(const std::string& path, const OutputOptions& options);

}  // namespace rodheat::cli
