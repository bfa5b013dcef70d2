// rodheat sweep --vary NAME=... ...: the cartesian product of the varied
// inputs over a base case, streamed in a fixed order.
#include <algorithm>
#include <memory>
#include <vector>

#include "cli/command_actions.hpp"
#include "cli/command_output.hpp"
#include "cli/sweep_axes.hpp"
#include "rodheat/parallel.hpp"

namespace rodheat::cli {
namespace {

struct SweepOptions {
  CaseOptions case_options;
  OutputOptions output;
  std::vector<std::string> vary;
  unsigned jobs = 0;
};

// The sweep's columns: those of its base case, and those that show each
// input an axis varies.
ColumnSet sweep_columns(const SweepGrid& grid) {
  ColumnSet columns = column_set(grid.case_at(0));
  for (const SweepAxis& axis : grid.axes()) {
    columns = std::max(columns, input_column_set(axis.quantity));
  }
  return columns;
}

int sweep_command(const SweepOptions& options) {
  const OptionCase base = option_case(options.case_options, options.output);
  const SweepGrid grid(base.named.input, parse_sweep_axes(options.vary, base.units));
  const CaseSource cases{grid.size(), [&grid](std::size_t i) { return grid.case_at(i); },
                         [&base](std::size_t) { return std::string_view(base.named.title); }};
  return write_command_output(cases, options.output, base.units, options.jobs,
                              {options.case_options.case_file}, sweep_columns(grid));
}

}  // namespace

CommandAction add_sweep_command(CLI::App& command) {
  auto options = std::make_shared<SweepOptions>();
  command.footer(
      "--vary NAME=FROM:TO:STEP gives FROM, FROM+STEP, ... up to TO (TO included when it lies\n"
      "on the grid); --vary NAME=V1,V2,... gives the values listed. The cases come in the order\n"
      "of nested loops over the --vary options as given, the last varying fastest, whatever\n"
      "--jobs is; the base case is that of solve.\n\n"
      "Example:\n  rodheat sweep --vary QLIN=4:14:2 --vary GAP=0.004,0.006 -o sweep.csv");
  add_case_options(command, options->case_options);
  command
      .add_option("--vary", options->vary,
                  "Vary an input: NAME=FROM:TO:STEP or NAME=V1,V2,... (repeatable)")
      ->type_name("NAME=VALUES")
      ->required();
  add_output_options(command, options->output);
  add_jobs_option(command, options->jobs);
  return [options] { return sweep_command(*options); };
}

}  // namespace rodheat::cli
