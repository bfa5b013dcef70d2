// The kept reports of the worked cases, read against the worked values of the
// thermal model, and the report a fatal error leaves behind.
//
// The worked values come from the worked examples of the model stages: the
// cladding stage (TCO about 617.3, TCI about 657.4), the Dean model (TSD about
// 1007.5, HGAPM1 about 617.9, HGAPR about 22.61, XKMIX about 0.1574), the
// interior stage at a surface of 1007.5 (TO about 1854.8, T14 about 1792.5,
// T12 about 1615.8, T34 about 1344.7), the Ross/Stoute model (open gap: TSR
// about 1098.5, HGAPM2 = HGAS about 489.1, HSOLID 0, XKMIX about 0.1611;
// closed gap: TSR about 962.4, HSOLID about 239.7, HGAS about 473.5, HGAPM2
// about 713.3, XKMIX about 0.1556) and the Weisman/McDonald model (TSW about
// 721.9, HGAPM3 about 3373, FCON about 0.3000, XKMIX about 0.1520).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/run_binary.hpp"
#include "support/temp_dir.hpp"

namespace rodheat::testing {
namespace {

const std::filesystem::path kRegressionDir =
    std::filesystem::path(RODHEAT_SOURCE_DIR) / "tests" / "regression";

std::vector<std::string> report_lines(const std::string& report) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = report.find("\r\n"); end != std::string::npos;
       end = report.find("\r\n", start)) {
    lines.push_back(report.substr(start, end - start));
    start = end + 2;
  }
  EXPECT_EQ(start, report.size()) << "the report ends with a complete record";
  return lines;
}

// A value of the report: line and first column of its E10.4 field, counted
// from 1, and the worked value with the unit of its last given digit.
struct ReportedValue {
  const char* name;
  int line;
  int column;
  double worked;
  double worked_unit;
};

// The field agrees when the worked value and the field's four digits round
// to each other: within half a unit of each one's last digit.
void expect_worked_values(const std::vector<std::string>& lines,
                          const std::vector<ReportedValue>& values) {
  for (const ReportedValue& value : values) {
    SCOPED_TRACE(value.name);
    ASSERT_GE(lines.size(), static_cast<std::size_t>(value.line));
    const std::string& line = lines[static_cast<std::size_t>(value.line - 1)];
    ASSERT_GE(line.size(), static_cast<std::size_t>(value.column + 9));
    const std::string field = line.substr(static_cast<std::size_t>(value.column - 1), 10);
    const double shown = std::strtod(field.c_str(), nullptr);
    const int exponent = std::atoi(field.c_str() + 7);
    const double field_unit = std::pow(10.0, exponent - 4);
    EXPECT_NEAR(shown, value.worked, (value.worked_unit + field_unit) / 2 + 1e-12) << field;
  }
}

std::vector<std::string> kept_report(const char* folder) {
  return report_lines(read_file((kRegressionDir / folder / "rodheat.out").string()));
}

TEST(WorkedCaseReport, OpenGapShowsTheWorkedValues) {
  const std::vector<std::string> lines = kept_report("worked_case");
  ASSERT_EQ(lines.size(), 76u);
  expect_worked_values(lines, {
                                  {"XXE floored", 12, 18, 1E-08, 1E-12},
                                  {"RPEL in micro-inches", 18, 4, 40, 1},
                                  {"Dean TCO", 30, 18, 617.3, 0.1},
                                  {"Dean TCI", 30, 34, 657.4, 0.1},
                                  {"Dean TSD", 30, 50, 1007.5, 0.1},
                                  {"Dean T34", 30, 68, 1344.7, 0.1},
                                  {"Dean T12", 33, 4, 1615.8, 0.1},
                                  {"Dean T14", 33, 18, 1792.5, 0.1},
                                  {"Dean TO", 33, 32, 1854.8, 0.1},
                                  {"Dean HGAPM1", 33, 46, 617.9, 0.1},
                                  {"Dean HGAPR", 33, 60, 22.61, 0.01},
                                  {"Dean XKMIX", 33, 74, 0.1574, 0.0001},
                                  {"Ross/Stoute TCO", 45, 18, 617.3, 0.1},
                                  {"Ross/Stoute TSR", 45, 50, 1098.5, 0.1},
                                  {"Ross/Stoute HGAPM2", 48, 46, 489.1, 0.1},
                                  {"Ross/Stoute HSOLID", 48, 60, 0, 0},
                                  {"Ross/Stoute HGAS", 48, 74, 489.1, 0.1},
                                  {"Ross/Stoute XKMIX", 51, 4, 0.1611, 0.0001},
                                  {"Weisman/McDonald TCI", 63, 34, 657.4, 0.1},
                                  {"Weisman/McDonald TSW", 63, 50, 721.9, 0.1},
                                  {"Weisman/McDonald HGAPM3", 66, 46, 3373, 1},
                                  {"Weisman/McDonald FCON", 66, 60, 0.3000, 0.0001},
                                  {"Weisman/McDonald XKMIX", 69, 4, 0.1520, 0.0001},
                              });
}

TEST(WorkedCaseReport, ClosedGapShowsTheWorkedValues) {
  const std::vector<std::string> lines = kept_report("worked_case_closed_gap");
  ASSERT_EQ(lines.size(), 58u);
  expect_worked_values(lines, {
                                  {"PCON", 12, 52, 1000, 1},
                                  {"EMPC", 15, 32, 0.1, 0.1},
                                  {"HMEYER", 15, 52, 100000, 1},
                                  {"Ross/Stoute TCO", 45, 18, 617.3, 0.1},
                                  {"Ross/Stoute TCI", 45, 34, 657.4, 0.1},
                                  {"Ross/Stoute TSR", 45, 50, 962.4, 0.1},
                                  {"Ross/Stoute HGAPM2", 48, 46, 713.3, 0.1},
                                  {"Ross/Stoute HSOLID", 48, 60, 239.7, 0.1},
                                  {"Ross/Stoute HGAS", 48, 74, 473.5, 0.1},
                                  {"Ross/Stoute XKMIX", 51, 4, 0.1556, 0.0001},
                              });
}

// An open-gap case with a Meyer hardness of 0: the solid term of the
// Ross/Stoute model divides zero by zero. The heading, the input block and
// the Dean block written before stay in the report, and nothing after them.
TEST(FatalErrorReport, KeepsTheBlocksWrittenBeforeTheFault) {
  const BinaryOutcome outcome =
      run_binary({"6\n5000\n580\n.36\n.42\n.024\n1\n0\n1\n0\n0\n1\n.8\n.8\n1\n0\n40\n20\n.006\n"});
  ASSERT_FALSE(outcome.timed_out);
  EXPECT_EQ(outcome.exit_status, 1);
  EXPECT_NE(outcome.stderr_bytes.find("6101"), std::string::npos) << outcome.stderr_bytes;
  ASSERT_TRUE(outcome.report_file.has_value());

  // The worked case up to its Dean block, with the hardness shown as 0.
  std::vector<std::string> expected = kept_report("worked_case");
  expected.resize(7 + 18 + 3 + 12);
  expected[14].replace(51, 10, " .0000E+00");
  EXPECT_EQ(report_lines(*outcome.report_file), expected);
}

}  // namespace
}  // namespace rodheat::testing
