// rodheat run FILE...: every case of one or more case files, in order.
#include <memory>
#include <vector>

#include "cli/command_actions.hpp"
#include "cli/command_output.hpp"
#include "cli/standard_input_file.hpp"
#include "cli/sweep_axes.hpp"
#include "cli/usage_error.hpp"

namespace rodheat::cli {
namespace {

struct RunOptions {
  std::vector<std::string> files;
  std::vector<std::string> set;  // NAME=VALUE for every case
  OutputOptions output;
  unsigned jobs = 0;
};

// The case file on standard input, its messages naming it so.
CaseFile read_standard_input(const OutputOptions& options) {
  const StandardInputFile input;
  try {
    return read_command_file(input.path(), options);
  } catch (const UsageError& error) {
    std::string message = error.what();
    if (message.starts_with(input.path()))
      message.replace(0, input.path().size(), "standard input");
    throw UsageError(message);
  }
}

// --set NAME=VALUE, read as a sweep axis of one value, in the command's units.
void apply_settings(const std::vector<std::string>& settings, UnitSystem units,
                    std::vector<NamedCase>& cases) {
  std::vector<SweepAxis> axes;
  try {
    axes = parse_sweep_axes(settings, units);
  } catch (const UsageError& error) {
    std::string message = error.what();
    if (message.starts_with("--vary")) message.replace(0, 6, "--set");
    throw UsageError(message);
  }
  for (std::size_t i = 0; i < axes.size(); ++i) {
    if (axes[i].values.size() != 1) throw UsageError("--set '" + settings[i] + "': one value");
    for (NamedCase& named : cases)
      set_input_value(named.input, axes[i].quantity, axes[i].values[0]);
  }
}

int run_command(const RunOptions& options) {
  // Every file is read before any case is solved, so that an unreadable one
  // ends the command before it writes anything.
  std::vector<NamedCase> all;
  std::vector<std::string_view> sources;  // the file of each case
  std::optional<UnitSystem> first_units;
  for (const std::string& path : options.files) {
    CaseFile file =
        path == "-" ? read_standard_input(options.output) : read_command_file(path, options.output);
    if (!first_units) first_units = file.units;
    for (NamedCase& named : file.cases) {
      all.push_back(std::move(named));
      sources.push_back(path == "-" ? std::string_view("standard input") : path);
    }
  }
  const UnitSystem units = command_units(options.output, first_units);
  apply_settings(options.set, units, all);
  for (NamedCase& named : all) {
    apply_physics_options(options.output, named.input);
    named.input.warning_units = units;
  }
  const CaseSource cases{all.size(), [&all](std::size_t i) { return all[i].input; },
                         [&all](std::size_t i) { return std::string_view(all[i].title); },
                         [&sources](std::size_t i) { return sources[i]; }};
  return write_command_output(cases, options.output, units, options.jobs, options.files,
                              columns_for(all));
}

}  // namespace

CommandAction add_run_command(CLI::App& command) {
  auto options = std::make_shared<RunOptions>();
  command.footer(
      "A FILE whose name ends in .toml is a labelled case file; any other is a classic deck in\n"
      "the rodheat.in format (nineteen values per case, US units). Cases are numbered from 1\n"
      "across the files in order; FILE - is standard input. rodheat.in and rodheat.out are never\n"
      "touched.\n\n"
      "Examples:\n  rodheat run rods.toml examples/heat-rate-sweep/rodheat.in -o results.csv\n"
      "  rodheat run examples/reference-rod.toml --set GAP=0.004 --format json");
  command.add_option("FILE", options->files, "Case files")->required();
  command
      .add_option("--set", options->set,
                  "Give an input this value in every case: NAME=VALUE, in --units (repeatable)")
      ->type_name("NAME=VALUE");
  add_output_options(command, options->output);
  add_jobs_option(command, options->jobs);
  return [options] { return run_command(*options); };
}

}  // namespace rodheat::cli
