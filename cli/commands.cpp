#include "cli/commands.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "cli/command_actions.hpp"
#include "cli/interrupt.hpp"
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

}  // namespace

int run_commands(int argc, char** argv) {
  CLI::App app("rodheat: steady-state radial temperatures of one axial slice of a fuel rod",
               "rodheat");
  // Options are matched in any case: --QLIN, --qlin, --Heat-Rate.
  app.option_defaults()->ignore_case();
  app.set_version_flag("--version", std::string("rodheat ") + kVersion);
  app.require_subcommand(1);
  app.footer(
      "Without arguments, rodheat starts the classic console dialogue (see rodheat(1)).\n"
      "See 'rodheat COMMAND --help' for the options of a command.\n\n"
      "Exit status: 0 every case computed, 1 a case failed (its rows carry the error),\n"
      "2 a usage error or a file that cannot be read or written.");
  const std::vector<CommandAction> actions = {
      add_solve_command(app),     add_run_command(app), add_sweep_command(app),
      add_rod_command(app),       add_map_command(app), add_uncertainty_command(app),
      add_properties_command(app)};
  const std::vector<CLI::App*> commands = app.get_subcommands([](CLI::App*) { return true; });
  const bool known = std::any_of(commands.begin(), commands.end(), [argv](const CLI::App* command) {
    return command->check_name(argv[1]);
  });
  if (argv[1][0] != '-' && !known) return usage_error(unknown_command_message(app, argv[1]));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help, --help-all and --version end here with status 0, on standard output.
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
