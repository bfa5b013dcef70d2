// Whole runs of the calculator compared byte for byte with kept results. Each
// folder under tests/regression/ is one run: `stdin` holds the keyboard input;
// `rodheat.in.before` and `rodheat.out.before`, when present, are the case
// file and the report file found in the working directory at the start; the
// expected `stdout`, `stderr`, `status`, `rodheat.in` and `rodheat.out` follow.
// An expected file that is missing from the folder means the run must leave
// no such file. A new case is added by adding a folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/case_folders.hpp"
#include "support/run_binary.hpp"
#include "support/temp_dir.hpp"

namespace rodheat::testing {
namespace {

const std::filesystem::path kRegressionDir =
    std::filesystem::path(RODHEAT_SOURCE_DIR) / "tests" / "regression";

std::optional<std::string> kept_file(const std::filesystem::path& path) {
  if (!file_exists(path.string())) return std::nullopt;
  return read_file(path.string());
}

class RegressionRun : public ::testing::TestWithParam<std::string> {};

TEST_P(RegressionRun, MatchesTheKeptResults) {
  const std::filesystem::path folder = kRegressionDir / GetParam();
  ASSERT_TRUE(file_exists((folder / "stdin").string())) << folder;
  ASSERT_TRUE(file_exists((folder / "status").string())) << folder;

  const BinaryOutcome outcome =
      run_binary({read_file((folder / "stdin").string()), kept_file(folder / "rodheat.in.before"),
                  kept_file(folder / "rodheat.out.before")});

  ASSERT_FALSE(outcome.timed_out);
  EXPECT_EQ(outcome.exit_status, std::stoi(read_file((folder / "status").string())));
  EXPECT_EQ(outcome.stdout_bytes, kept_file(folder / "stdout").value_or(""));
  EXPECT_EQ(outcome.stderr_bytes, kept_file(folder / "stderr").value_or(""));
  EXPECT_EQ(outcome.case_file, kept_file(folder / "rodheat.in"));
  EXPECT_EQ(outcome.report_file, kept_file(folder / "rodheat.out"));
}

INSTANTIATE_TEST_SUITE_P(Folders, RegressionRun, ::testing::ValuesIn(folder_names(kRegressionDir)),
                         folder_test_name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RegressionRun);

}  // namespace
}  // namespace rodheat::testing
