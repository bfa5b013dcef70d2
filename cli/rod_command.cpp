// rodheat rod [FILE] [--LENGTH ... --QAVG ... --shape ...] [slice inputs]:
// the whole rod, its slices solved on several threads.
#include <memory>
#include <vector>

#include "cli/command_actions.hpp"
#include "cli/command_options.hpp"
#include "cli/number_text.hpp"
#include "cli/output_file.hpp"
#include "cli/rod_document.hpp"
#include "cli/standard_error.hpp"
#include "cli/usage_error.hpp"

namespace rodheat::cli {
namespace {

// What the parser fills in for one run. Entry i of values and of given belongs to
// kRodQuantities[i]; given tells a typed 0 from the 0 that values starts with.
struct RodOptions {
  std::string file;
  std::string shape;
  std::array<double, kRodQuantityCount> values{};
  std::array<CLI::Option*, kRodQuantityCount> given{};
  CaseOptions case_options;
  OutputOptions output;
  bool summary_only = false;
  bool burnup_follows_power = false;
  unsigned jobs = 0;
};

AxialShape shape_option(const std::string& text) {
  if (const std::optional<AxialShape> shape = parse_shape(text)) return *shape;
  throw UsageError("--shape: '" + text +
                   "' is not flat, cosine or a table Z:P,Z:P,... of z/L and relative power");
}

// QLIN and TBULK come from the rod, slice by slice.
void refuse_slice_quantities(const CaseOptions& options) {
  // Positions in options.given; they must keep to the order of the case inputs, or the wrong
  // option would be refused.
  constexpr std::size_t kQLIN = 0;
  constexpr std::size_t kTBULK = 2;
  if (options.given[kQLIN]->count() > 0) {
    throw UsageError("QLIN is set for each slice from QAVG and the shape; give --QAVG");
  }
  if (options.given[kTBULK]->count() > 0) {
    throw UsageError("TBULK is set for each slice from the coolant's heating; give --TINLET");
  }
}

// The rod ready to solve, with the title and units of its base case, which the output needs as
// well. The rod's own values are already converted from those units.
struct CommandRod {
  RodInput rod;
  std::string title;
  UnitSystem units;
};

// The rod of FILE (or the defaults) with the command line's values in place.
CommandRod command_rod(const RodOptions& options) {
  refuse_slice_quantities(options.case_options);
  // A copy, because the case file is set on it below while the caller's options stay as parsed.
  CaseOptions case_options = options.case_options;
  RodInput rod;
  if (!options.file.empty()) {
    try {
      rod = read_rod_file(options.file, options.output.units.empty()
                                            ? std::nullopt
                                            : parse_unit_system(options.output.units))
                .rod;
    } catch (const CaseFileError& error) {
      throw UsageError(error.what());
    }
    // FILE serves as the case file too, so option_case builds the slice inputs, title and units
    // from it. This overwrites no --case, which the parser refuses together with FILE.
    case_options.case_file = options.file;
  }
  const OptionCase base = option_case(case_options, options.output);
  // Replaces the slice that came with the rod by the one that also has the command line's inputs.
  rod.slice = base.named.input;
  for (std::size_t i = 0; i < kRodQuantityCount; ++i) {
    // Tested by count and not by value, so an option left out keeps the file's value or the
    // default, while a typed 0 is still set. Typed values are in base.units and are converted
    // before they are stored.
    if (options.given[i]->count() == 0) continue;
    set_rod_value(rod, i, from_units(kRodQuantities[i].kind, options.values[i], base.units));
  }
  if (!options.shape.empty()) rod.shape = shape_option(options.shape);
  // The flag can only switch this on; without it, a setting read from FILE stands.
  if (options.burnup_follows_power) rod.burnup_follows_power = true;
  return {std::move(rod), base.named.title, base.units};
}

// The warnings (unless --quiet) and the slices' errors on standard error.
void write_messages(const RodResult& result, UnitSystem units, bool quiet) {
  // Gathered into one string so that the messages go out in a single write.
  std::string messages;
  for (const std::string& line :
       quiet ? std::vector<std::string>() : rod_warning_lines(result, units)) {
    messages += "rodheat: warning: " + line + '\n';
  }
  for (const RodSlice& slice : result.slices) {
    if (slice.result.error) {
      messages += "rodheat: slice " + std::to_string(slice.number) +
                  ": error: " + error_line(*slice.result.error) + '\n';
    }
  }
  write_standard_error(messages);
}

int rod_command(const RodOptions& options) {
  const CommandRod chosen = command_rod(options);
  const RodResult result = solve_rod(chosen.rod, options.jobs);
  // An error of the rod as a whole ends the command before the output is opened; errors of single
  // slices are in result.slices and still let the document be written.
  if (result.error) {
    write_standard_error("rodheat: rod: error: " + error_line(*result.error) + '\n');
    return 1;
  }
  OutputFile out(options.output.output, {options.file, options.case_options.case_file});
  // The document only refers to chosen and result, so both must outlive the writing below.
  const RodDocument document{chosen.rod, result, chosen.title, chosen.units, options.summary_only};
  switch (output_format(options.output, out.is_terminal())) {
    case OutputFormat::table:
      out.write(rod_table(document));
      break;
    case OutputFormat::csv:
      out.write(rod_csv(document));
      break;
    case OutputFormat::json:
      out.write(rod_json(document));
      break;
  }
  // The output is finished before the messages are written, so they follow the document when both
  // go to the terminal.
  out.finish();
  write_messages(result, chosen.units, options.output.quiet);
  // One failed slice is enough for exit status 1, though the document above has been written with
  // the other slices in it.
  const bool failed = std::any_of(result.slices.begin(), result.slices.end(),
                                  [](const RodSlice& slice) { return slice.result.error; });
  return failed ? 1 : 0;
}

void add_rod_options(CLI::App& command, RodOptions& options) {
  // A default-made rod supplies the defaults shown in the help, so the texts follow RodInput when
  // it changes.
  const RodInput defaults;
  for (std::size_t i = 0; i < kRodQuantityCount; ++i) {
    const InputQuantity& quantity = kRodQuantities[i];
    // Both spellings lead to one option, as --LENGTH and --length do, so given[i] counts either.
    const std::string names =
        "--" + std::string(quantity.name) + ",--" + std::string(quantity.alias);
    std::string description(quantity.label);
    std::vector<std::string> notes;
    const std::string_view unit = unit_name(quantity.kind, UnitSystem::us);
    if (!unit.empty()) {
      notes.push_back(std::string(unit) + ", SI " +
                      std::string(unit_name(quantity.kind, UnitSystem::si)));
    }
    if (const std::optional<double> value = rod_value(defaults, i)) {
      std::string text = "default ";
      append_float(text, static_cast<float>(*value));
      notes.push_back(text);
    }
    if (!notes.empty()) {
      // There are at most two notes, the units and the default, so front and back cover them; with
      // one note they are the same, and the size test keeps it from appearing twice.
      description += " (" + notes.front() + (notes.size() > 1 ? "; " + notes.back() : "") + ")";
    }
    options.given[i] = command.add_option(names, options.values[i], description)
                           ->group("Rod (US units unless --units si)")
                           ->type_name("VALUE");
  }
  command
      .add_option("--shape", options.shape,
                  "Axial power shape: flat, cosine (default), or a table Z:P,Z:P,... of z/L "
                  "and relative power")
      ->group("Rod (US units unless --units si)")
      ->type_name("SHAPE");
}

}  // namespace

CommandAction add_rod_command(CLI::App& command) {
  // The parser keeps references to these fields and fills them after this function has returned,
  // so they live on the heap. The returned action holds the pointer that keeps them alive, and the
  // caller must therefore hold on to it until parsing and the run are over.
  auto options = std::make_shared<RodOptions>();
  command.footer(
      "FILE is a labelled case file (.toml): its first case gives every slice input and its\n"
      "[rod] table the rod. Each slice's QLIN is QAVG times the exact average of the shape over\n"
      "the slice, and its TBULK the coolant temperature at its mid-height from the energy\n"
      "balance; the summary gives, per gap model, the outlet temperature and the peak centre\n"
      "and cladding inner temperatures with their heights. The output is the same whatever\n"
      "--jobs is.\n\n"
      "Example:\n  rodheat rod --length 144 --qavg 5.5 --peaking 1.4 --tsat 650 --format csv");
  command.add_option("FILE", options->file, "Rod file (.toml) with a [rod] table");
  add_rod_options(command, *options);
  add_case_options(command, options->case_options);
  add_output_options(command, options->output);
  command.add_flag("--summary", options->summary_only, "Write the summary alone");
  command.add_flag("--burnup-follows-power", options->burnup_follows_power,
                   "Each slice's BURNUP is the case's (the rod average) times the slice's "
                   "relative power");
  add_jobs_option(command, options->jobs);
  // Looks both options up by name, so it must come after the calls that add them.
  command.get_option("--case")->excludes(command.get_option("FILE"));
  return [options] { return rod_command(*options); };
}

}  // namespace rodheat::cli
