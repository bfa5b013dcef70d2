// The shared helper that runs a program in a fresh working directory.
#include "support/run_binary.hpp"

#include <gtest/gtest.h>

namespace rodheat::testing {
namespace {

TEST(RunBinary, FeedsStandardInputAndKeepsTheStartingFiles) {
  const BinaryOutcome outcome =
      run_binary({"6\r\n5000\r\n", "1\r\n", std::nullopt}, kDefaultRunLimit, "/bin/cat");
  EXPECT_EQ(outcome.stdout_bytes, "6\r\n5000\r\n");
  EXPECT_EQ(outcome.stderr_bytes, "");
  EXPECT_EQ(outcome.exit_status, 0);
  EXPECT_FALSE(outcome.timed_out);
  EXPECT_EQ(outcome.case_file, "1\r\n");
  EXPECT_EQ(outcome.report_file, std::nullopt);
}

TEST(RunBinary, ReportsTheExitStatus) {
  EXPECT_EQ(run_binary({}, kDefaultRunLimit, "/bin/false").exit_status, 1);
}

}  // namespace
}  // namespace rodheat::testing
