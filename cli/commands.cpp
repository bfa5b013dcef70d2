#include "cli/commands.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "cli/command_actions.hpp"
#include "cli/interrupt.hpp"
#include "cli/option_spelling.hpp"
#include "cli/output_file.hpp"
#include "cli/parse_messages.hpp"
#include "cli/standard_error.hpp"
#include "cli/usage_error.hpp"
#include "rodheat/version.hpp"

namespace rodheat::cli {
namespace {

// One line on standard error naming the problem.
int usage_error(std::string message) {
  std::replace(message.begin(), message.end(), '\n', ' ');
  write_standard_error("rodheat: " + message + "\n");
  return kUsageStatus;
}

// A command: its name, its line in the help, and what adds its options.
struct Command {
  const char* name;
  const char* description;
  CommandAction (*add)(CLI::App& command);
};

// In the order of the help.
constexpr std::array<Command, 8> kCommands = {{
    {"solve", "Compute one case", add_solve_command},
    {"run", "Compute every case of one or more case files", add_run_command},
    {"sweep", "Compute every combination of varied inputs over a base case", add_sweep_command},
    {"rod", "Compute a whole rod: axial slices under a power shape, the coolant heating up",
     add_rod_command},
    {"life", "Step a rod through a power history: fission gas, rod pressure, cladding creep",
     add_life_command},
    {"map", "Compute every pin of an assembly or a core from grids of inputs", add_map_command},
    {"uncertainty", "Monte Carlo uncertainty and sensitivity of the case of a .toml file",
     add_uncertainty_command},
    {"properties", "Every conductivity correlation and the melting point at temperatures",
     add_properties_command},
}};

}  // namespace

int run_commands(int argc, char** argv) {
  CLI::App app("rodheat: steady-state radial temperatures of one axial slice of a fuel rod",
               "rodheat");
  app.set_version_flag("--version", std::string("rodheat ") + kVersion);
  app.require_subcommand(1);
  app.footer(
      "Without arguments, rodheat starts the classic console dialogue (see rodheat(1)).\n"
      "See 'rodheat COMMAND --help' for the options of a command.\n\n"
      "Exit status: 0 every case computed, 1 a case failed (its rows carry the error),\n"
      "2 a usage error or a file that cannot be read or written.");
  std::vector<CLI::App*> commands;
  for (const Command& command : kCommands) {
    commands.push_back(app.add_subcommand(command.name, command.description));
  }
  const auto named =
      std::find_if(commands.begin(), commands.end(),
                   [argv](const CLI::App* command) { return command->check_name(argv[1]); });
  const bool known = named != commands.end();
  if (argv[1][0] != '-' && !known) return usage_error(unknown_command_message(app, argv[1]));
  // Only the command named has its options added (every command when the
  // first argument is an option, --help or --version): CLI11 compares each
  // new option with every one before it, which would otherwise take most of a
  // one-case command's time.
  std::vector<CommandAction> actions(kCommands.size());
  for (std::size_t i = 0; i < kCommands.size(); ++i) {
    if (!known || commands[i] == *named) actions[i] = kCommands[i].add(*commands[i]);
  }
  // Options are matched in any case: --QLIN, --qlin, --Heat-Rate.
  std::vector<const CLI::App*> named_apps = {&app};
  if (known) named_apps.push_back(*named);
  const std::vector<std::string> arguments = registered_spellings(named_apps, argc, argv);
  std::vector<const char*> spelled = {argv[0]};
  for (const std::string& argument : arguments) spelled.push_back(argument.c_str());
  try {
    app.parse(static_cast<int>(spelled.size()), spelled.data());
  } catch (const CLI::ParseError& error) {
    // --help and --version end here with status 0, on standard output.
    if (error.get_exit_code() == 0) return app.exit(error);
    if (!known) return usage_error(error.what());
    return usage_error(parse_error_message(error, *app.get_subcommand(argv[1]),
                                           std::vector<std::string>(argv + 2, argv + argc)));
  }

  const CLI::App* chosen = app.get_subcommands().front();
  const auto position = std::find(commands.begin(), commands.end(), chosen) - commands.begin();
  install_interrupt_handlers();
  try {
    return actions[static_cast<std::size_t>(position)]();
  } catch (const UsageError& error) {
    return usage_error(error.what());
  } catch (const OutputClosed&) {
    return kClosedOutputStatus;
  }
}

}  // namespace rodheat::cli
