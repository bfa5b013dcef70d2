// The fuzzing harnesses' seed inputs (fuzz/corpus/<harness>/) and every input
// that once made a harness fail (tests/fuzz_regressions/<harness>/), replayed
// through the same code paths by the normal test build. A new finding is kept
// by adding its file.
//
// free_form_reader: the input is a case file read nineteen values at a time,
// which must end with one of the reader's own errors and give finite values.
// whole_run: the input is split into keyboard input and a starting case file
// as the harness splits it, and the real binary runs it: it must end by
// itself with status 0 or 1 and show no number that is not finite.
// rod_study_reader: the input is a labelled .toml file read and solved as a
// rod and as an uncertainty study, which must end with data or an error and
// give only finite results.
// map_reader: the input is split into a map file and its grid files as the
// harness splits it, read as `rodheat map` reads it and solved when small,
// which must end with the map or an error naming a file, and give every fuel
// pin its results or its error.
// solve and fault_check: the input is one case of the library's solve, which
// must end with finite results or its error, and which the optimistic and the
// careful fault check must decide alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/fuzz_cases.hpp"
#include "support/run_binary.hpp"
#include "support/temp_dir.hpp"

namespace rodheat::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = RODHEAT_SOURCE_DIR;

// Every input file kept for the harness, seeds first.
std::vector<fs::path> kept_inputs(const std::string& harness) {
  std::vector<fs::path> inputs;
  for (const fs::path& folder : {kSourceDir / "fuzz" / "corpus" / harness,
                                 kSourceDir / "tests" / "fuzz_regressions" / harness}) {
    if (!fs::is_directory(folder)) continue;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    inputs.insert(inputs.end(), files.begin(), files.end());
  }
  return inputs;
}

TEST(FuzzRegressions, CaseFileReadingEndsWithAReaderErrorAndFiniteValues) {
  const std::vector<fs::path> inputs = kept_inputs("free_form_reader");
  ASSERT_FALSE(inputs.empty());
  for (const fs::path& input : inputs) {
    const TempDir scratch;
    const std::string case_file = scratch.file("rodheat.in");
    write_file(case_file, read_file(input.string()));
    const CaseFileReading reading = read_case_file(case_file);
    ASSERT_TRUE(reading.end.has_value()) << input;
    EXPECT_TRUE(is_reader_error(*reading.end))
        << input << ": error " << reading.end->number << " " << reading.end->text;
    EXPECT_TRUE(reading.values_finite) << input;
  }
}

TEST(FuzzRegressions, WholeRunEndsByItselfAndShowsOnlyFiniteNumbers) {
  const std::vector<fs::path> inputs = kept_inputs("whole_run");
  ASSERT_FALSE(inputs.empty());
  for (const fs::path& input : inputs) {
    const RunInput split = split_run_input(read_file(input.string()));
    const BinaryOutcome run = run_binary({split.stdin_bytes, split.case_file});
    EXPECT_FALSE(run.timed_out) << input;
    EXPECT_EQ(run.signal, 0) << input;
    EXPECT_TRUE(run.exit_status == 0 || run.exit_status == 1) << input;
    EXPECT_FALSE(holds_non_finite_mark(run.stdout_bytes)) << input;
    EXPECT_FALSE(holds_non_finite_mark(run.report_file.value_or(""))) << input;
  }
}

TEST(FuzzRegressions, RodAndStudyReadingEndsWithDataOrAnErrorAndFiniteResults) {
  const std::vector<fs::path> inputs = kept_inputs("rod_study_reader");
  ASSERT_FALSE(inputs.empty());
  for (const fs::path& input : inputs) {
    const TempDir scratch;
    const std::string file = scratch.file("rod.toml");
    write_file(file, read_file(input.string()));
    EXPECT_EQ(rod_and_study_fault(file), "") << input;
  }
}

TEST(FuzzRegressions, MapReadingEndsWithTheMapOrAnErrorNamingItsFileAndEveryPin) {
  const std::vector<fs::path> inputs = kept_inputs("map_reader");
  ASSERT_FALSE(inputs.empty());
  for (const fs::path& input : inputs) {
    const TempDir scratch;
    const std::string map = write_map_input(scratch.path(), read_file(input.string()));
    EXPECT_EQ(map_fault(map), "") << input;
  }
}

const std::uint8_t* bytes_of(const std::string& data) {
  return reinterpret_cast<const std::uint8_t*>(data.data());
}

TEST(FuzzRegressions, SolvedCasesEndWithFiniteResultsOrTheirErrorAlikeUnderBothChecks) {
  for (const char* harness : {"solve", "fault_check"}) {
    const std::vector<fs::path> inputs = kept_inputs(harness);
    ASSERT_FALSE(inputs.empty()) << harness;
    for (const fs::path& input : inputs) {
      const std::string data = read_file(input.string());
      if (data.empty()) continue;
      EXPECT_EQ(solve_fault(bytes_of(data), data.size()), "") << input;
      EXPECT_EQ(fault_check_difference(bytes_of(data), data.size()), "") << input;
    }
  }
}

}  // namespace
}  // namespace rodheat::testing
