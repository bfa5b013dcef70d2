// rodheat uncertainty FILE: the uncertainty study of the [uncertainty] table
// of a labelled case file, about the file's case.
#include <limits>
#include <memory>

#include "cli/command_actions.hpp"
#include "cli/command_life.hpp"
#include "cli/command_options.hpp"
#include "cli/output_file.hpp"
#include "cli/progress_bar.hpp"
#include "cli/standard_error.hpp"
#include "cli/uncertainty_report.hpp"
#include "cli/usage_error.hpp"
#include "rodheat/table_size.hpp"
#include "rodheat/uncertainty.hpp"

namespace rodheat::cli {
namespace {

struct UncertaintyOptions {
  std::string file;
  OutputOptions output;
  std::optional<std::size_t> samples;
  std::optional<std::uint64_t> seed;
  std::optional<std::size_t> sobol;
  std::string method;
  std::vector<std::string> outputs;
  std::string samples_out;
  std::optional<double> at_day;
  unsigned jobs = 0;
};

// The study of the file, with the command line's choices in place of its own.
UncertaintySettings study_settings(const UncertaintyOptions& options, UnitSystem file_units) {
  std::optional<UncertaintySettings> settings;
  try {
    settings = read_uncertainty_table(options.file, file_units);
  } catch (const CaseFileError& error) {
    throw UsageError(error.what());
  }
  if (!settings) throw UsageError(options.file + ": the file has no [uncertainty] table");
  if (options.samples) settings->samples = *options.samples;
  if (options.seed) settings->seed = *options.seed;
  if (options.sobol) settings->sobol = *options.sobol;
  if (!options.method.empty()) settings->method = *parse_sampling_method(options.method);
  if (!options.outputs.empty()) settings->outputs = options.outputs;
  return *settings;
}

void write_samples(const std::string& path, const std::string& case_file,
                   const UncertaintyResult& result) {
  OutputFile out(path, {case_file}, "--samples-out");
  out.write(samples_csv(result));
  out.finish();
}

// A line on standard error for the runs that failed.
// The study's warnings (unless --quiet) and its failed runs on standard error.
void report_messages(const UncertaintyResult& result, bool quiet) {
  std::string messages;
  if (!quiet) {
    for (const CaseWarning& warning : result.warnings) {
      messages += "rodheat: warning: " + warning.text + '\n';
    }
  }
  if (result.failed > 0) {
    messages += "rodheat: " + std::to_string(result.failed) +
                " runs ended with an arithmetic fault; their outputs are left out\n";
  }
  write_standard_error(messages);
}

// What a study is about: the file's one case, or the life of its [life]
// table, whose runs are lives.
struct StudySubject {
  std::string title;
  CaseInput nominal;
  UncertaintySettings settings;
  UnitSystem units;
  std::optional<LifeInput> life;
};

bool has_life(const std::string& path) {
  try {
    return has_life_table(path);
  } catch (const CaseFileError& error) {
    throw UsageError(error.what());
  }
}

StudySubject case_subject(const UncertaintyOptions& options) {
  if (options.at_day) throw UsageError(options.file + ": --at needs a [life] table");
  CaseFile file = read_command_file(options.file, options.output);
  if (file.cases.size() != 1) {
    throw UsageError(options.file + ": an uncertainty study needs a file of exactly one case");
  }
  NamedCase& nominal = file.cases.front();
  apply_physics_options(options.output, nominal.input);
  const UnitSystem units = command_units(options.output, file.units);
  nominal.input.warning_units = units;
  return {nominal.title, nominal.input, study_settings(options, file.units), units, {}};
}

StudySubject life_subject(const UncertaintyOptions& options) {
  const CommandLife chosen = read_command_life(options.file, options.output);
  StudySubject subject{chosen.file.title,
                       {},
                       study_settings(options, chosen.file.units),
                       chosen.units,
                       chosen.file.life};
  subject.settings.life = true;
  const std::vector<CaseError> problems = impossible_life_inputs(*subject.life);
  if (!problems.empty()) throw UsageError(options.file + ": " + error_line(problems.front()));
  try {
    check_life_study(*subject.life, options.at_day, subject.settings);
  } catch (const SpreadError& error) {
    throw UsageError(options.file + ": " + error.what());
  }
  subject.nominal = life_study_nominal(*subject.life, options.at_day);
  return subject;
}

UncertaintyResult run_study(const UncertaintyOptions& options, const StudySubject& subject) {
  ProgressBar progress(check_uncertainty(subject.nominal, subject.settings, options.jobs));
  const StudyProgress shown = [&progress](std::size_t done, std::size_t) { progress.update(done); };
  if (!subject.life) {
    return run_uncertainty(subject.nominal, subject.settings, subject.units, options.jobs, shown);
  }
  return run_uncertainty(
      subject.nominal, subject.settings, subject.units, options.jobs, {},
      life_study_runner(*subject.life, options.at_day, subject.units, options.jobs, shown));
}

int uncertainty_command(const UncertaintyOptions& options) {
  if (!options.file.ends_with(".toml")) {
    throw UsageError(options.file + ": an uncertainty study needs a labelled .toml case file");
  }
  // The outputs' names are judged before the study is solved.
  check_output_names({{"--samples-out", options.samples_out}, {"-o", options.output.output}},
                     {options.file});
  const StudySubject subject =
      has_life(options.file) ? life_subject(options) : case_subject(options);
  UncertaintyResult result;
  try {
    result = run_study(options, subject);
  } catch (const SpreadError& error) {
    throw UsageError(options.file + ": " + error.what());
  } catch (const TableSizeError& error) {
    throw UsageError(options.file + ": " + error.what());
  }
  if (!options.samples_out.empty()) write_samples(options.samples_out, options.file, result);
  OutputFile out(options.output.output, {options.file});
  const OutputFormat format = output_format(options.output, out.is_terminal());
  out.write(uncertainty_document(format, {subject.title, subject.settings, result}));
  out.finish();
  report_messages(result, options.output.quiet);
  return result.failed > 0 ? 1 : 0;
}

}  // namespace

CommandAction add_uncertainty_command(CLI::App& command) {
  auto options = std::make_shared<UncertaintyOptions>();
  command.footer(
      "The file holds one case and an [uncertainty] table: samples, seed, method, outputs,\n"
      "sobol and [uncertainty.spread], e.g. QLIN = { normal = 0.3 }, HFILM = { normal = \"10%\" "
      "},\n"
      "GAP = { uniform = [0.005, 0.007], bounds = [0.004, 0.008] }. The options below replace\n"
      "the file's choices. The same seed gives the same numbers for any --jobs. A file with a\n"
      "[life] table (see rodheat life) studies the life: each run is a life, a spread input\n"
      "given over the times moves its whole history, and the outputs, FGR and ROD_PRESSURE\n"
      "among them, are those of the step at --at DAYS or the last.\n\n"
      "Example:\n  rodheat uncertainty rod.toml --samples 1000 --sobol 500 --format json");
  command.add_option("FILE", options->file, "Labelled case file (.toml)")->required();
  const CLI::Validator count = whole_number_from(0, std::numeric_limits<std::size_t>::max());
  command.add_option("--samples", options->samples, "Monte Carlo samples")
      ->type_name("N")
      ->check(count);
  command.add_option("--seed", options->seed, "Seed of the random numbers")
      ->type_name("N")
      ->check(whole_number_from(0, std::numeric_limits<std::uint64_t>::max()));
  command.add_option("--sobol", options->sobol, "Sobol indices from N rows: N (d + 2) runs")
      ->type_name("N")
      ->check(count);
  command.add_option("--method", options->method, "Sampling: random, or lhs (Latin hypercube)")
      ->type_name("random|lhs")
      ->check(reads_with(parse_sampling_method, "random, lhs"));
  command
      .add_option("--outputs", options->outputs,
                  "Result columns to study, TMELT, TAVG, TEFF and MARGIN included, and with "
                  "gap_state as-fabricated GAP_HOT, U_FUEL, U_CLAD, U_RELOC and GAP_CLOSED "
                  "(default: TO, TAVG and MARGIN with the fuel physics, GAP_HOT as fabricated)")
      ->type_name("NAME,...")
      ->delimiter(',');
  command
      .add_option("--samples-out", options->samples_out,
                  "Write every sample and its outputs to FILE as CSV")
      ->type_name("FILE");
  command
      .add_option("--at", options->at_day,
                  "With a [life] table: the day whose step gives the outputs (default: the last)")
      ->type_name("DAYS");
  add_output_options(command, options->output);
  add_jobs_option(command, options->jobs);
  return [options] { return uncertainty_command(*options); };
}

}  // namespace rodheat::cli
