// The options the commands share: the inputs of a case (--QLIN, --heat-rate
// ...), --case FILE, and how the output is written (--units, --format, -o,
// --interior, --radiation).
#pragma once

#include <CLI/CLI.hpp>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/case_format.hpp"
#include "rodheat/case_files.hpp"
#include "rodheat/quantities.hpp"

namespace rodheat::cli {

// A check that a value reads with one of the library's parse functions.
template <typename Parse>
CLI::Validator reads_with(Parse parse, std::string choices) {
  return CLI::Validator(
      [parse, choices](std::string& text) {
        return parse(text) ? std::string() : "must be one of " + choices;
      },
      "");
}

struct OutputOptions {
  std::string units;                  // "us", "si" or empty: the files' units, else us
  std::string format;                 // "table", "csv", "json" or empty: chosen by the destination
  std::string output;                 // the file of -o, or empty for standard output
  std::string interior;               // empty: as the case has it
  std::string radiation;              // empty: as the case has it
  bool quiet = false;                 // no warnings of single cases on standard error
  std::string physics;                // a preset, empty: as the case has it
  std::string fuel_conductivity;      // empty: as the case has it
  std::string cladding_conductivity;  // empty: as the case has it
  std::string gas_conductivity;       // empty: as the case has it
  std::string gap_conductance;        // empty: as the case has it
  std::string gap_state;              // empty: as the case has it
  std::string gap_models;             // empty: as the case has it
  std::size_t profile_points = 21;    // radii of the radial profile
};

// --units, --format, -o/--output, --interior, --radiation, --quiet,
// --physics, the correlation choices and --profile-points.
void add_output_options(CLI::App& command, OutputOptions& options);

// A check that an option's text is a whole number from `low` to `high`
// ("-1", "1.5" and "18446744073709551616" are refused, not wrapped).
CLI::Validator whole_number_from(std::uint64_t low, std::uint64_t high);

// -j/--jobs: the threads that solve, a whole number from 1 to 1024.
void add_jobs_option(CLI::App& command, unsigned& jobs);

// The physics chosen on the command line, in place of the case's own: the
// --physics preset first, then each option given.
void apply_physics_options(const OutputOptions& options, CaseInput& input);

// The units of the command-line values and of the output: --units, else the
// units of the first case file, else US units.
UnitSystem command_units(const OutputOptions& options, std::optional<UnitSystem> file_units);

// --format, else a table when the output is a terminal and CSV otherwise.
OutputFormat output_format(const OutputOptions& options, bool output_is_terminal);

struct CaseOptions {
  std::string case_file;                          // --case FILE, or empty
  std::array<double, kEveryInputCount> values{};  // the value of each input given
  std::int32_t iss = 0;                           // ISS, when given
  std::array<CLI::Option*, kEveryInputCount> given{};
};

// --case and an option for every input, named after the report quantity and
// its alias: --QLIN, --heat-rate (in any case), the opt-in inputs included.
void add_case_options(CLI::App& command, CaseOptions& options);

// Reads a case file for a command: a labelled file that names no units of
// its own is in --units. An unreadable file is a usage error.
CaseFile read_command_file(const std::string& path, const OutputOptions& options);

// The case that solve computes and sweep varies, and the units of the command.
struct OptionCase {
  NamedCase named;
  UnitSystem units;
};

// True when any case of a run uses the opt-in fuel physics: its outputs then
// carry the opt-in columns.
ColumnSet columns_for(const std::vector<NamedCase>& cases);

// The first case of the --case file (or the reference rod), with every input
// given on the command line in place of its value and the physics chosen.
OptionCase option_case(const CaseOptions& case_options, const OutputOptions& output_options);

}  // namespace rodheat::cli
