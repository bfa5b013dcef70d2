// rodheat life FILE.toml: a power history stepped through as quasi-steady
// states, the rod's gas, pressure and cladding creep carried from step to
// step.
#include <memory>

#include "cli/command_actions.hpp"
#include "cli/command_life.hpp"
#include "cli/command_options.hpp"
#include "cli/life_document.hpp"
#include "cli/life_rows.hpp"
#include "cli/output_file.hpp"
#include "cli/progress_bar.hpp"
#include "cli/standard_error.hpp"
#include "cli/usage_error.hpp"

namespace rodheat::cli {
namespace {

struct LifeOptions {
  std::string file;
  OutputOptions output;
  unsigned jobs = 0;
};

// The life, with a progress bar of its steps while it runs.
LifeResult run_shown(const LifeInput& life, unsigned jobs) {
  ProgressBar progress(life.times.size(), "steps");
  return run_life(life, jobs, nullptr,
                  [&progress](std::size_t done, std::size_t) { progress.update(done); });
}

// On standard error: when the gap closes (for CSV, whose document cannot say
// it), the warnings (unless --quiet) and the error that ended the life early.
void write_messages(const LifeResult& result, OutputFormat format, bool quiet) {
  std::string messages;
  if (format == OutputFormat::csv) messages += "rodheat: life: " + gap_closure_line(result) + '\n';
  for (const std::string& line : quiet ? std::vector<std::string>() : life_warning_lines(result)) {
    messages += "rodheat: warning: " + line + '\n';
  }
  if (result.error) messages += "rodheat: life: error: " + error_line(*result.error) + '\n';
  write_standard_error(messages);
}

std::string life_document(OutputFormat format, const LifeDocument& document) {
  switch (format) {
    case OutputFormat::csv:
      return life_csv(document);
    case OutputFormat::json:
      return life_json(document);
    case OutputFormat::table:
      break;
  }
  return life_table(document);
}

int life_command(const LifeOptions& options) {
  // -o is judged before the life is run.
  check_output_names({{"-o", options.output.output}}, {options.file});
  const CommandLife chosen = read_command_life(options.file, options.output);
  const LifeResult result = run_shown(chosen.file.life, options.jobs);
  if (result.steps.empty() && result.error) {
    write_standard_error("rodheat: life: error: " + error_line(*result.error) + '\n');
    return 1;
  }
  OutputFile out(options.output.output, {options.file});
  const OutputFormat format = output_format(options.output, out.is_terminal());
  out.write(life_document(
      format, {chosen.file.title, result, chosen.units, chosen.file.life.rod.has_value()}));
  out.finish();
  write_messages(result, format, options.output.quiet);
  return result.error ? 1 : 0;
}

}  // namespace

CommandAction add_life_command(CLI::App& command) {
  auto options = std::make_shared<LifeOptions>();
  command.footer(
      "FILE is a labelled case file (.toml): its first case is the base case (best-estimate\n"
      "physics) and its [life] table the history: times (days), QLIN and any other case input\n"
      "as a list of one value per time, FAST_FLUX (a list, or a factor per unit heat rate),\n"
      "FILL_PRESSURE, FREE_VOLUME, STACK_LENGTH, PLENUM_TEMPERATURE, GRAIN_SIZE, and the\n"
      "switches release and creep. A [rod] table beside it makes a rod's life, whose slices\n"
      "share the rod's gas, QLIN being the rod average. Each step is solved with the burnup at\n"
      "its end, the gas released and the cladding's creep so far. The output has a row per\n"
      "step (and slice) and gap model: the rod's burnup, heat rate, release, pressure and gas,\n"
      "the creep strain, then the outputs of a case's row; the gap's closing is told at the\n"
      "end (on standard error with CSV). The output is the same whatever --jobs is.\n\n"
      "Example:\n  rodheat life examples/life/pwr-18kw.toml --format csv -o life.csv");
  command.add_option("FILE", options->file, "Life file (.toml) with a [life] table")->required();
  add_output_options(command, options->output);
  add_jobs_option(command, options->jobs);
  return [options] { return life_command(*options); };
}

}  // namespace rodheat::cli
