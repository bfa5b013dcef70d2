#include "cli/command_options.hpp"

#include <algorithm>
#include <charconv>

#include "cli/number_text.hpp"
#include "cli/usage_error.hpp"
#include "rodheat/table_size.hpp"

namespace rodheat::cli {
namespace {

// An option given an empty text ("--TBULK ''") is refused, not read as 0.
const CLI::Validator& not_empty() {
  static const CLI::Validator check(
      [](std::string& text) {
        return text.empty() ? std::string("needs a value, not an empty text") : std::string();
      },
      "");
  return check;
}

constexpr unsigned kMostJobs = 1024;

// " (kW/ft, SI kW/m; reference rod 6)": the units and the default of an input.
std::string reference_value(std::size_t index) {
  const QuantityKind kind = input_quantity(index).kind;
  const std::string us(unit_name(kind, UnitSystem::us));
  const std::string si(unit_name(kind, UnitSystem::si));
  std::string units;
  if (!us.empty()) units = us + (si != us ? ", SI " + si : "") + "; ";
  std::string value;
  append_input(value, CaseInput{}, index, UnitSystem::us);
  return " (" + units + "reference rod " + value + ")";
}

// The help's group of the input at a position.
std::string input_group(std::size_t index) {
  switch (input_column_set(index)) {
    case ColumnSet::classic:
      return "Case inputs (US units unless --units si)";
    case ColumnSet::fuel:
      return "Opt-in fuel inputs and correlation factors";
    case ColumnSet::built:
    case ColumnSet::gapcon:
      break;
    case ColumnSet::at_burnup:
      return "The pellet at burnup and the cladding under pressure (gap_state as-fabricated)";
  }
  return "The rod as built and the textbook modes";
}

// A preset parses whatever the cladding flag; the flag only picks its cladding line.
std::optional<PhysicsOptions> parse_preset(std::string_view text) {
  return parse_physics_preset(text, 0);
}

void add_correlation_options(CLI::App& command, OutputOptions& options) {
  command
      .add_option("--physics", options.physics,
                  "Preset: classic, modern (nfi, matpro for Zircaloy, brokaw, integral "
                  "interior, grey-body radiation), or best-estimate (modern, the gap as "
                  "fabricated and every gap model, gapcon included); the single options below "
                  "override it")
      ->type_name("classic|modern|best-estimate")
      ->check(reads_with(parse_preset, "classic, modern, best-estimate"));
  command
      .add_option("--fuel-conductivity", options.fuel_conductivity,
                  "Fuel conductivity: classic (fresh fuel), nfi (modified NFI model: "
                  "burnup, gadolinia, density; qualified to 62 GWd/tU), or constant (FUEL_K)")
      ->type_name("classic|nfi|constant")
      ->check(reads_with(parse_fuel_conductivity, "classic, nfi, constant"));
  command
      .add_option("--cladding-conductivity", options.cladding_conductivity,
                  "Cladding conductivity: classic, or matpro (MATPRO Zircaloy-4; not with ISS 1)")
      ->type_name("classic|matpro")
      ->check(reads_with(parse_cladding_conductivity, "classic, matpro"));
  command
      .add_option("--gas-conductivity", options.gas_conductivity,
                  "Gap gas conductivity: classic, or brokaw (Brokaw's He-Xe mixture rule)")
      ->type_name("classic|brokaw")
      ->check(reads_with(parse_gas_conductivity, "classic, brokaw"));
  command
      .add_option("--gap-conductance", options.gap_conductance,
                  "Gap conductance: classic (each gap model's own), or fixed (HGAP_FIXED for "
                  "every gap model, with no loop)")
      ->type_name("classic|fixed")
      ->check(reads_with(parse_gap_conductance, "classic, fixed"));
  command
      .add_option("--gap-state", options.gap_state,
                  "GAP as entered: hot (the gap at power), or as-fabricated (the cold gap at "
                  "300 K, closed at power by thermal expansion and relocation; integral "
                  "interior, Zircaloy)")
      ->type_name("hot|as-fabricated")
      ->check(reads_with(parse_gap_state, "hot, as-fabricated"));
  command
      .add_option("--gap-models", options.gap_models,
                  "Gap models: classic (Dean, Ross/Stoute, Weisman/McDonald), or all (those and "
                  "GAPCON-THERMAL-2, whose gas takes GAS_PRESSURE)")
      ->type_name("classic|all")
      ->check(reads_with(parse_gap_models, "classic, all"));
  command
      .add_option("--profile-points", options.profile_points,
                  "Radii of the radial profile of the integral interior (JSON \"profile\")")
      ->type_name("N")
      ->check(CLI::Range(std::size_t{2}, kMostProfilePoints));
}

}  // namespace

void add_output_options(CLI::App& command, OutputOptions& options) {
  command.add_option("--units", options.units, "Units of the values given and of the output")
      ->type_name("us|si")
      ->check(reads_with(parse_unit_system, "us, si"));
  command
      .add_option("--format", options.format,
                  "Output format (default: table on a terminal, csv otherwise)")
      ->type_name("table|csv|json")
      ->check(reads_with(parse_output_format, "table, csv, json"));
  command.add_option("-o,--output", options.output, "Write the output to FILE")
      ->type_name("FILE")
      ->check(not_empty());
  command
      .add_option(
          "--interior", options.interior,
          "Pellet interior temperatures: classic, or integral (exact conductivity integral)")
      ->type_name("classic|integral")
      ->check(reads_with(parse_interior, "classic, integral"));
  command
      .add_option("--radiation", options.radiation,
                  "Dean radiation conductance: classic, or grey-body (coaxial cylinders)")
      ->type_name("classic|grey-body")
      ->check(reads_with(parse_radiation, "classic, grey-body"));
  command.add_flag("-q,--quiet", options.quiet,
                   "No warnings of single cases on standard error, only the count of failed "
                   "cases (the output keeps them all)");
  add_correlation_options(command, options);
}

CLI::Validator whole_number_from(std::uint64_t low, std::uint64_t high) {
  return CLI::Validator(
      [low, high](std::string& text) -> std::string {
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        const bool whole = !text.empty() && end == text.data() + text.size() &&
                           error != std::errc::invalid_argument;
        if (!whole) return "'" + text + "' is not a whole number";
        if (error != std::errc() || value < low || value > high) {
          return "must be from " + std::to_string(low) + " to " + std::to_string(high);
        }
        return "";
      },
      "");
}

void add_jobs_option(CLI::App& command, unsigned& jobs) {
  command.add_option("-j,--jobs", jobs, "Threads to use (default: every core)")
      ->check(whole_number_from(1, kMostJobs));
}

void apply_physics_options(const OutputOptions& options, CaseInput& input) {
  if (!options.physics.empty()) input.physics = *parse_physics_preset(options.physics, input.ISS);
  if (!options.fuel_conductivity.empty()) {
    input.physics.fuel_conductivity = *parse_fuel_conductivity(options.fuel_conductivity);
  }
  if (!options.cladding_conductivity.empty()) {
    input.physics.cladding_conductivity =
        *parse_cladding_conductivity(options.cladding_conductivity);
  }
  if (!options.gas_conductivity.empty()) {
    input.physics.gas_conductivity = *parse_gas_conductivity(options.gas_conductivity);
  }
  if (!options.gap_conductance.empty()) {
    input.physics.gap_conductance = *parse_gap_conductance(options.gap_conductance);
  }
  if (!options.gap_state.empty()) input.physics.gap_state = *parse_gap_state(options.gap_state);
  if (!options.gap_models.empty()) {
    input.physics.gap_models = *parse_gap_models(options.gap_models);
  }
  input.profile_points = options.profile_points;
  if (!options.interior.empty()) input.physics.interior = *parse_interior(options.interior);
  if (!options.radiation.empty()) input.physics.radiation = *parse_radiation(options.radiation);
}

UnitSystem command_units(const OutputOptions& options, std::optional<UnitSystem> file_units) {
  if (!options.units.empty()) return *parse_unit_system(options.units);
  return file_units.value_or(UnitSystem::us);
}

OutputFormat output_format(const OutputOptions& options, bool output_is_terminal) {
  if (!options.format.empty()) return *parse_output_format(options.format);
  return output_is_terminal ? OutputFormat::table : OutputFormat::csv;
}

void add_case_options(CLI::App& command, CaseOptions& options) {
  command.add_option("--case", options.case_file, "Start from the first case of FILE")
      ->type_name("FILE")
      ->check(not_empty());
  for (std::size_t i = 0; i < kEveryInputCount; ++i) {
    const InputQuantity& quantity = input_quantity(i);
    const std::string names =
        "--" + std::string(quantity.name) + ",--" + std::string(quantity.alias);
    const std::string description = std::string(quantity.label) + reference_value(i);
    CLI::Option* option = quantity.kind == QuantityKind::flag
                              ? command.add_option(names, options.iss, description)
                              : command.add_option(names, options.values[i], description);
    option->group(input_group(i))->type_name("VALUE")->check(not_empty());
    options.given[i] = option;
  }
}

CaseFile read_command_file(const std::string& path, const OutputOptions& options) {
  try {
    return read_case_file(path,
                          options.units.empty() ? std::nullopt : parse_unit_system(options.units));
  } catch (const CaseFileError& error) {
    throw UsageError(error.what());
  }
}

ColumnSet columns_for(const std::vector<NamedCase>& cases) {
  ColumnSet columns = ColumnSet::classic;
  for (const NamedCase& named : cases) columns = std::max(columns, column_set(named.input));
  return columns;
}

OptionCase option_case(const CaseOptions& case_options, const OutputOptions& output_options) {
  NamedCase named;
  std::optional<UnitSystem> file_units;
  if (!case_options.case_file.empty()) {
    CaseFile file = read_command_file(case_options.case_file, output_options);
    if (file.cases.empty()) throw UsageError(case_options.case_file + ": the file holds no case");
    named = std::move(file.cases.front());
    file_units = file.units;
  }
  const UnitSystem units = command_units(output_options, file_units);
  for (std::size_t i = 0; i < kEveryInputCount; ++i) {
    if (case_options.given[i]->count() == 0) continue;
    const InputQuantity& quantity = input_quantity(i);
    if (quantity.kind == QuantityKind::flag) {
      named.input.ISS = case_options.iss;
    } else {
      const double value = from_units(quantity.kind, case_options.values[i], units);
      if (beyond_input_range(value)) {
        throw UsageError(std::string(quantity.name) + " " + std::string(kBeyondInputRange));
      }
      set_input_value(named.input, i, value);
    }
  }
  apply_physics_options(output_options, named.input);
  named.input.warning_units = units;
  return {std::move(named), units};
}

}  // namespace rodheat::cli
