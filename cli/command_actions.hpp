// The commands. Each adds its options to its command of the application and
// returns the action that runs it once the command line is parsed; the
// action gives the exit status.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>

namespace rodheat::cli {

using CommandAction = std::function<int()>;

CommandAction add_solve_command(CLI::App& command);
CommandAction add_run_command(CLI::App& command);
CommandAction add_sweep_command(CLI::App& command);
CommandAction add_rod_command(CLI::App& command);
CommandAction add_life_command(CLI::App& command);
CommandAction add_map_command(CLI::App& command);
CommandAction add_properties_command(CLI::App& command);
CommandAction add_uncertainty_command(CLI::App& command);

}  // namespace rodheat::cli
