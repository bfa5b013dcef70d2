// rodheat map FILE.toml: every pin of an assembly or a core, from grids of
// inputs, solved a chunk of pins at a time and streamed in pin order, so
// that memory stays that of a chunk however large the map.
#include <algorithm>
#include <memory>

#include "cli/command_actions.hpp"
#include "cli/command_options.hpp"
#include "cli/map_document.hpp"
#include "cli/message_summary.hpp"
#include "cli/output_file.hpp"
#include "cli/standard_error.hpp"
#include "cli/usage_error.hpp"

namespace rodheat::cli {
namespace {

// The slices a chunk holds by default: few megabytes of results, and many
// pins beside the threads that share them.
constexpr std::size_t kChunkSlices = 16384;

struct MapOptions {
  std::string file;
  CaseOptions case_options;
  OutputOptions output;
  bool summary_only = false;
  std::size_t chunk = 0;  // pins per chunk, 0: kChunkSlices worth
  unsigned jobs = 0;
};

struct CommandMap {
  MapFile file;
  UnitSystem units;
};

// The map of FILE, with the command line's inputs and physics in its base case.
CommandMap command_map(const MapOptions& options) {
  const std::optional<UnitSystem> units =
      options.output.units.empty() ? std::nullopt : parse_unit_system(options.output.units);
  CommandMap chosen{};
  try {
    chosen.file = read_map_file(options.file, units);
  } catch (const CaseFileError& error) {
    throw UsageError(error.what());
  }
  CaseOptions case_options = options.case_options;
  case_options.case_file = options.file;
  const OptionCase base = option_case(case_options, options.output);
  chosen.file.map.base.slice = base.named.input;
  // The map's outputs show no radial profile: none is computed.
  chosen.file.map.base.slice.profile_points = 0;
  chosen.units = base.units;
  return chosen;
}

// A pin's warnings and errors for standard error, each line naming the pin
// (and the node of a rod).
std::string pin_messages(const MapPin& pin, bool axial) {
  const std::string where =
      "row " + std::to_string(pin.row + 1) + ", column " + std::to_string(pin.column + 1);
  std::string lines;
  if (pin.error) lines += "rodheat: " + where + ": error: " + error_line(*pin.error) + '\n';
  for (std::size_t n = 0; n < pin.nodes.size(); ++n) {
    const CaseResult& result = pin.nodes[n].result;
    const std::string at = axial ? where + ", node " + std::to_string(n + 1) : where;
    for (const CaseWarning& warning : result.warnings) {
      lines += "rodheat: " + at + ": warning: " + warning.text + '\n';
    }
    if (result.error) lines += "rodheat: " + at + ": error: " + error_line(*result.error) + '\n';
  }
  return lines;
}

WarningKinds pin_warning_kinds(const MapPin& pin) {
  WarningKinds kinds = 0;
  for (const RodSlice& node : pin.nodes) kinds |= warning_kinds(node.result);
  return kinds;
}

bool pin_failed(const MapPin& pin) {
  return pin.error || std::any_of(pin.nodes.begin(), pin.nodes.end(),
                                  [](const RodSlice& node) { return node.result.error; });
}

int map_command(const MapOptions& options) {
  const CommandMap chosen = command_map(options);
  const PinMap& map = chosen.file.map;
  if (const std::vector<CaseError> problems = impossible_map_inputs(map); !problems.empty()) {
    const CaseError& problem = problems.front();
    write_standard_error("rodheat: map: error: " + error_line(problem) + '\n');
    return 1;
  }
  // Neither the map file nor any grid it names may be replaced by the output.
  std::vector<std::string> inputs = chosen.file.grid_files;
  inputs.push_back(options.file);
  OutputFile out(options.output.output, inputs);
  const MapColumns columns = map_columns(map);
  const auto format =
      make_map_format(output_format(options.output, out.is_terminal()),
                      {chosen.file.title, map, chosen.units, options.summary_only, columns});
  const std::size_t chunk =
      options.chunk > 0
          ? options.chunk
          : std::max<std::size_t>(1, kChunkSlices / std::max<std::size_t>(map.nodes, 1));
  MapSummary summary(columns.models);
  MessageSummary messages(options.output.quiet);
  std::string text;
  format->begin(text);
  for (std::size_t first = 0; first < map.pin_count(); first += chunk) {
    std::string shown;
    for (const MapPin& pin :
         solve_pins(map, first, std::min(map.pin_count(), first + chunk), options.jobs)) {
      summary.take(pin);
      format->add_pin(text, pin);
      messages.add(pin_messages(pin, map.nodes > 0), pin_warning_kinds(pin), pin_failed(pin),
                   shown);
    }
    out.write(text);
    text.clear();
    write_standard_error(shown);
  }
  format->end(text, summary);
  out.write(text);
  out.finish();
  write_standard_error(messages.closing(summary.fuel_pins()));
  return summary.failed_pins() > 0 ? 1 : 0;
}

}  // namespace

CommandAction add_map_command(CLI::App& command) {
  auto options = std::make_shared<MapOptions>();
  command.footer(
      "FILE is a labelled case file (.toml): its first case gives every input that no grid\n"
      "gives, its [map] table names a CSV grid per quantity (a row of pins per line; an empty\n"
      "cell or nan is not fuel and is left out), and a [rod] table or grids of several blocks\n"
      "(one per node, bottom up) make each pin a rod whose slices heat its own coolant\n"
      "channel (no cross-flow between channels). The output has a row per pin, node and gap\n"
      "model, gapcon's too when the case asks for every gap model (a pin whose own rod inputs\n"
      "are impossible: one row, with its error); a map of the rod as built also names its\n"
      "physics options and shows each gap model's gap at power. --summary gives the hottest\n"
      "pin by TO and the least MARGIN per gap model with their row, column and node (from 1);\n"
      "a table is the summary. The output is the same whatever --jobs and --chunk are; -o may\n"
      "name neither FILE nor any of its grids.\n\n"
      "Example:\n  rodheat map examples/map/assembly.toml --summary --format csv");
  command.add_option("FILE", options->file, "Map file (.toml) with a [map] table")->required();
  add_case_options(command, options->case_options);
  command.remove_option(command.get_option("--case"));
  add_output_options(command, options->output);
  command.add_flag("--summary", options->summary_only,
                   "Write the summary alone: the hottest pin and the least margin");
  command
      .add_option("--chunk", options->chunk,
                  "Pins solved before they are written (default: 16384 slices' worth); memory "
                  "follows it")
      ->check(CLI::Range(std::size_t{1}, std::size_t{1} << 30))
      ->type_name("PINS");
  add_jobs_option(command, options->jobs);
  return [options] { return map_command(*options); };
}

}  // namespace rodheat::cli
