// Arithmetic faults end to end: a case typed at the prompts that makes a model
// statement divide by zero, overflow or leave the domain of a power or a
// logarithm ends the run with the arithmetic error report; the echo records
// and every report block written before the fault stay in their files.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "support/run_binary.hpp"

namespace rodheat::testing {
namespace {

// The worked case, with some fields replaced; the dialogue answers, then 0.
std::string answers(const std::map<std::string, std::string>& changes) {
  static const char* const kFields[][2] = {
      {"QLIN", "6"},     {"HFILM", "5000"}, {"TBULK", "580"}, {"DPEL", ".36"},  {"DROD", ".42"},
      {"CLTHK", ".024"}, {"XHE", "1"},      {"XXE", "0"},     {"FDF", "1"},     {"PCON", "0"},
      {"ISS", "0"},      {"ALPHA", "1"},    {"EMFUEL", ".8"}, {"EMCLAD", ".8"}, {"EMPC", "1"},
      {"HMEYER", "1"},   {"RPEL", "40"},    {"RCLAD", "20"},  {"GAP", ".006"}};
  std::string text;
  for (const auto& [name, worked] : kFields) {
    const auto changed = changes.find(name);
    text += (changed != changes.end() ? changed->second : std::string(worked)) + "\n";
  }
  return text + "0\n";
}

struct Fault {
  const char* name;
  std::map<std::string, std::string> changes;
  int number;
  const char* message;
  int report_lines;  // lines of the report written before the fault
};

void PrintTo(const Fault& fault, std::ostream* out) {
  *out << fault.name;
}

class ArithmeticFault : public ::testing::TestWithParam<Fault> {};

TEST_P(ArithmeticFault, EndsTheRunWithItsReportAndKeepsTheFiles) {
  const Fault& fault = GetParam();
  const BinaryOutcome run = run_binary(BinaryInput(answers(fault.changes)));
  ASSERT_FALSE(run.timed_out);
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.stderr_bytes, "\r\nrun-time error M" + std::to_string(fault.number) +
                                  ": MATH\r\n- " + fault.message + "\r\n");
  // The nineteen echo records: eighteen reals of 18 bytes and ISS of 14.
  ASSERT_TRUE(run.case_file.has_value());
  EXPECT_EQ(run.case_file->size(), 338u);
  ASSERT_TRUE(run.report_file.has_value());
  std::size_t lines = 0;
  for (std::size_t at = run.report_file->find("\r\n"); at != std::string::npos;
       at = run.report_file->find("\r\n", at + 2)) {
    ++lines;
  }
  EXPECT_EQ(lines, static_cast<std::size_t>(fault.report_lines));
}

// Report lines kept: none for a fault before the Dean block; 40 (heading,
// input block, Dean block) for one in the Ross/Stoute model; 58 (and the
// Ross/Stoute block) for one in the Weisman/McDonald model.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArithmeticFault,
    ::testing::Values(
        Fault{"FilmCoefficientZero",
              {{"HFILM", "0"}},
              6103,
              "floating-point error: divide by zero",
              0},
        Fault{"FuelEmissivityZero",
              {{"EMFUEL", "0"}},
              6103,
              "floating-point error: divide by zero",
              0},
        Fault{"CladdingThickerThanHalfTheRod", {{"CLTHK", ".3"}}, 6201, "log: DOMAIN error", 0},
        Fault{"GapGasBelowAbsoluteZero", {{"TBULK", "-2000"}}, 6201, "**: DOMAIN error", 0},
        Fault{"HeatRateTooLargeForSinglePrecision",
              {{"QLIN", "1E38"}, {"FDF", "10"}},
              6104,
              "floating-point error: overflow",
              0},
        Fault{
            "OpenGapWithoutHardness", {{"HMEYER", "0"}}, 6101, "floating-point error: invalid", 40},
        Fault{"ClosedGapWithoutRoughness",
              {{"PCON", "1000"}, {"RPEL", "0"}, {"RCLAD", "0"}},
              6103,
              "floating-point error: divide by zero",
              40},
        // A pellet diameter of -1E-30 in makes the contact-fraction exponent
        // about -3.6E30, and 0.2 to that power lies past the double range.
        Fault{"ContactFractionPowerOverflow",
              {{"QLIN", "1E-30"}, {"DPEL", "-1E-30"}},
              6203,
              "**: OVERFLOW error",
              58}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rodheat::testing
