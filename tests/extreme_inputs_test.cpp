// Inputs at the edges, end to end: every run ends by itself, through the stop
// or a fatal error report, never by a signal or the time limit, and neither
// standard output nor the report file ever shows a number that is not finite.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "support/fuzz_cases.hpp"
#include "support/run_binary.hpp"

namespace rodheat::testing {
namespace {

// The answers of the worked case of the model, in case-record order.
constexpr std::array<const char*, 19> kWorkedAnswers = {
    "6", "5000", "580", ".36", ".42", ".024", "1",  "0",  "1",   "0",
    "0", "1",    ".8",  ".8",  "1",   "1",    "40", "20", ".006"};
constexpr std::size_t kIssField = 10;

// The worked case with some answers replaced, then the answer 0.
std::string typed_case(std::initializer_list<std::pair<std::size_t, const char*>> changes) {
  auto answers = kWorkedAnswers;
  for (const auto& [field, answer] : changes) answers[field] = answer;
  std::string keyboard;
  for (const char* answer : answers) keyboard += std::string(answer) + "\n";
  return keyboard + "0\n";
}

void expect_ended_by_itself(const BinaryOutcome& run, const std::string& what) {
  EXPECT_FALSE(run.timed_out) << what;
  EXPECT_EQ(run.signal, 0) << what;
  EXPECT_TRUE(run.exit_status == 0 || run.exit_status == 1) << what;
  if (run.exit_status == 1) {
    EXPECT_TRUE(run.stderr_bytes.starts_with("\r\nrun-time error ")) << what;
  }
  EXPECT_FALSE(holds_non_finite_mark(run.stdout_bytes)) << what;
  EXPECT_FALSE(holds_non_finite_mark(run.report_file.value_or(""))) << what;
}

// Cases whose loops never settle: each ends at its pass bound with the
// bound's warning on the console, and the case goes on to the end of the run
// or to the arithmetic report that its values lead to.
struct RestlessCase {
  const char* name;
  std::string keyboard;
  std::string warning;
  std::string standard_error;  // empty after the stop
};

void PrintTo(const RestlessCase& restless, std::ostream* out) {
  *out << restless.name;
}

class RestlessLoops : public ::testing::TestWithParam<RestlessCase> {};

TEST_P(RestlessLoops, EndAtTheirBoundWithTheWarning) {
  const RestlessCase& restless = GetParam();
  const BinaryOutcome run = run_binary({restless.keyboard});
  expect_ended_by_itself(run, restless.name);
  EXPECT_NE(run.stdout_bytes.find("\r\n" + restless.warning + "\r\n"), std::string::npos);
  EXPECT_EQ(run.exit_status, restless.standard_error.empty() ? 0 : 1);
  EXPECT_EQ(run.stderr_bytes, restless.standard_error);
}

INSTANTIATE_TEST_SUITE_P(Cases, RestlessLoops,
                         ::testing::Values(
                             // Xenon alone: the Dean estimate flips between two values.
                             RestlessCase{"PureXenonDean", typed_case({{6, "0"}, {7, "1"}}),
                                          "DID NOT CONVERGE AFTER 10000 ITERATIONS DEAN", ""},
                             // A negative heat rate: the cladding conductivity never settles, and
                             // the gap gas temperature that follows lies below absolute zero.
                             RestlessCase{
                                 "NegativeHeatRateCladding", typed_case({{0, "-1000"}}),
                                 "DID NOT CONVERGE AFTER 10000 ITERATIONS CLADDING",
                                 "\r\nrun-time error M6201: MATH\r\n- **: DOMAIN error\r\n"},
                             // 50 kW/ft: the centre sub-loop of the conductivity-factor form flips.
                             RestlessCase{"InteriorPassLimit", typed_case({{0, "50"}}),
                                          "DID NOT CONVERGE AFTER 500 ITERATIONS YYY", ""}),
                         [](const ::testing::TestParamInfo<RestlessCase>& info) {
                           return std::string(info.param.name);
                         });

// Every field of the worked case in turn at the largest and smallest
// magnitudes a real field takes, at zero and negative; the integer field at
// its extremes.
TEST(ExtremeInputs, EveryFieldAtItsLimitsEndsTheRunByItself) {
  constexpr std::array<const char*, 5> kRealExtremes = {"3.4028235E38", "-3.4028235E38", "1E-45",
                                                        "0", "-1"};
  constexpr std::array<const char*, 2> kIntegerExtremes = {"2147483647", "-2147483648"};
  for (std::size_t field = 0; field < kWorkedAnswers.size(); ++field) {
    if (field == kIssField) {
      for (const char* extreme : kIntegerExtremes) {
        expect_ended_by_itself(run_binary({typed_case({{field, extreme}})}),
                               "ISS " + std::string(extreme));
      }
      continue;
    }
    for (const char* extreme : kRealExtremes) {
      expect_ended_by_itself(run_binary({typed_case({{field, extreme}})}),
                             "field " + std::to_string(field) + " " + extreme);
    }
  }
}

}  // namespace
}  // namespace rodheat::testing
