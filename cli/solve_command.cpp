// rodheat solve [--case FILE] [--NAME VALUE ...]: one case.
#include <memory>

#include "cli/command_actions.hpp"
#include "cli/command_output.hpp"

namespace rodheat::cli {
namespace {

struct SolveOptions {
  CaseOptions case_options;
  OutputOptions output;
};

int solve_command(const SolveOptions& options) {
  const OptionCase one = option_case(options.case_options, options.output);
  const CaseSource cases{1, [&one](std::size_t) { return one.named.input; },
                         [&one](std::size_t) { return std::string_view(one.named.title); }};
  return write_command_output(cases, options.output, one.units, 1, {options.case_options.case_file},
                              column_set(one.named.input));
}

}  // namespace

CommandAction add_solve_command(CLI::App& command) {
  auto options = std::make_shared<SolveOptions>();
  command.footer(
      "Every input not given keeps its value in the first case of --case FILE, or else in the\n"
      "reference rod (the README's first session: QLIN 6, HFILM 5000, TBULK 580 ...).\n\n"
      "Example:\n  rodheat solve --QLIN 8 --film-coefficient 5500 --format json");
  add_case_options(command, options->case_options);
  add_output_options(command, options->output);
  return [options] { return solve_command(*options); };
}

}  // namespace rodheat::cli
