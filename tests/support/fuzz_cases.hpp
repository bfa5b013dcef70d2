// What the fuzzing harnesses feed the calculator and what every input must
// give, shared by the harnesses under fuzz/ and by the replay of their seeds
// and findings in the test suite.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "errors/run_end.hpp"

namespace rodheat::testing {

// A whole run's input: the keyboard bytes up to the first '~', and after it
// the bytes of a case file found in the working directory at the start. An
// input without '~' is keyboard input alone, with no case file.
inline constexpr char kCaseFileMark = '~';

struct RunInput {
  std::string stdin_bytes;
  std::optional<std::string> case_file;
};

RunInput split_run_input(std::string_view data);

// True when the text holds "NAN", "INF", "nan" or "inf", as a number that is
// not finite would be shown.
bool holds_non_finite_mark(std::string_view text);

// Reading a case file nineteen values at a time, as answer 1 does, until an
// error ends the reading.
struct CaseFileReading {
  int cases_read = 0;
  std::optional<RunError> end;  // what ended the reading; empty if it never ended
  bool values_finite = true;    // every value read into a real field was finite
};

// Connects the case unit to the file at path and reads case after case. A
// read always consumes at least its line, so a file of n bytes ends the
// reading within n + 1 reads; reading that goes on longer is given up and
// left without an end.
CaseFileReading read_case_file(const std::string& path);

// True for the errors that a free-form read of a file may end with: the
// conversion and list errors and the end of the file, statement kind READ.
bool is_reader_error(const RunError& error);

// Reading a labelled .toml file as the rod and the uncertainty study read
// it, then solving the rod and the study as the file gives them. Every
// reading must end with the file's data or a CaseFileError; a rod with its
// error or with finite heights, coolant temperatures and slice powers; a
// study with a SpreadError or a TableSizeError (a study larger than
// kLargestSolvedStudy runs is only checked, as the commands check it before
// solving) or with finite statistics. Returns what went wrong, empty when
// nothing did.
inline constexpr std::size_t kLargestSolvedStudy = 500;
std::string rod_and_study_fault(const std::string& path);

// A map and its grids, as the map_reader harness spells them: the input is
// split at its first kMapPartMark marks into the map file map.toml and the
// grid files a.csv, b.csv and c.csv beside it (a part that is not there is
// no file), so that the map file names them as any map does.
inline constexpr char kMapPartMark = '~';
inline constexpr std::array<std::string_view, 4> kMapPartNames = {"map.toml", "a.csv", "b.csv",
                                                                  "c.csv"};
// Writes the parts into the folder (removing those the input does not have)
// and returns the map file's path.
std::string write_map_input(const std::string& folder, std::string_view data);

// Reading the map file as `rodheat map` reads it, then solving it: the reading
// must end with the map or a CaseFileError (no other exception) whose message
// begins with the name of a file, the map's or a grid's, and a colon; a map
// the library accepts (impossible_map_inputs) and of at most
// kLargestSolvedMap slices is solved on one thread, and every fuel pin must
// come back with its nodes (one without an axial dimension, the map's nodes
// with one) or with its error, every pin that is not fuel with neither.
// Returns what went wrong, empty when nothing did.
inline constexpr std::size_t kLargestSolvedMap = 256;
std::string map_fault(const std::string& path);

// One case of the library's solve as the solve and fault_check harnesses
// spell it (fuzz/fuzz_case_input.hpp). Each returns what went wrong, empty
// when nothing did.
// solve_fault: the case, solved checked when the bit after the physics
// options asks for it, ends with its results or its error, and on finite
// inputs every result and fuel output of a finished block is finite (the
// model carries a NaN input through quietly, as the hardware does; the
// checked solve refuses it); solved checked, every finished row keeps the
// physics of a heated rod (README of fuzz/) or carries the warning that a
// correlation is outside its range.
std::string solve_fault(const std::uint8_t* data, std::size_t size);
// fault_check_difference: the case solved optimistically and carefully gives
// the same result, every field bit for bit, the warnings, the error and the
// record included.
std::string fault_check_difference(const std::uint8_t* data, std::size_t size);

}  // namespace rodheat::testing
