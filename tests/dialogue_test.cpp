// The console dialogue end to end: prompts and their echo records, the stop,
// and every way the keyboard input can end a run early.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/run_binary.hpp"

namespace rodheat::testing {
namespace {

// The answers of the worked case, one per line, then the answer 0.
const std::string kWorkedCaseAnswers =
    "6\n5000\n580\n.36\n.42\n.024\n1\n0\n1\n0\n0\n1\n.8\n.8\n1\n1\n40\n20\n.006\n0\n";

const std::string kModePrompt =
    "ENTER LOCAL LINEAR HEAT RATE OR:  0  TO END OR 1 TO READ  FROM THE INPUT FILE";

// Redirected standard output: each record after the first starts with CR LF,
// and the open line is ended by the stop and once more at the end of the run.
const std::string kDialogueOutput = kModePrompt +
                                    "\r\nENTER FORCED CONV HEAT TRANS COEFF = "
                                    "\r\nENTER LOCAL COOLANT TEMP = "
                                    "\r\nENTER FUEL PELLET DIA = "
                                    "\r\nENTER FUEL ROD DIA = "
                                    "\r\nENTER CLAD THICK = "
                                    "\r\nENTER MOLE FRAC OF HELIUM = "
                                    "\r\nENTER MOLE FRAC OF XEON = "
                                    "\r\nENTER FLUX DEPRESSION FACT = "
                                    "\r\nENTER CONTACT PRESSURE = "
                                    "\r\nIF CLAD IS STAINLESS ENTER 1 IF NOT ENTER 0"
                                    "\r\nENTER ALPHA FOR ZIRC OR SS = "
                                    "\r\nENTER FUEL EMISSIVITY = "
                                    "\r\nENTER CLAD EMISSIVITY = "
                                    "\r\nENTER EMPERICAL CONSTANT = "
                                    "\r\nENTER MEYER HARDNESS OF SOFTER MAT FOR ZIRC OR SS = "
                                    "\r\nENTER RMS ROUGHNESS OF PELLET = "
                                    "\r\nENTER RMS ROUGHNESS OF CLAD = "
                                    "\r\nENTER DIAMETRICAL GAP = "
                                    "\r\n" +
                                    kModePrompt + "\r\nStop - Program terminated.\r\n\r\n";

// The echo records of the worked case: reals in 15 columns, ISS in 11.
const std::string kWorkedCaseEcho =
    "        6.000000\r\n     5000.000000\r\n      580.000000\r\n    3.600000E-01\r\n"
    "    4.200000E-01\r\n    2.400000E-02\r\n        1.000000\r\n    0.000000E+00\r\n"
    "        1.000000\r\n    0.000000E+00\r\n           0\r\n        1.000000\r\n"
    "    8.000000E-01\r\n    8.000000E-01\r\n        1.000000\r\n        1.000000\r\n"
    "       40.000000\r\n       20.000000\r\n    6.000000E-03\r\n";

const std::string kZeroEcho = "    0.000000E+00\r\n";

// The first lines of the worked-case answers.
std::string first_answers(int lines) {
  std::size_t end = 0;
  for (int line = 0; line < lines; ++line) end = kWorkedCaseAnswers.find('\n', end) + 1;
  return kWorkedCaseAnswers.substr(0, end);
}

std::string report(int number, const std::string& heading_rest, const std::string& message) {
  return "\r\nrun-time error F" + std::to_string(number) + heading_rest + "\r\n- " + message +
         "\r\n";
}

TEST(Dialogue, WorkedCaseThenStop) {
  const BinaryOutcome run = run_binary({kWorkedCaseAnswers});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.stdout_bytes, kDialogueOutput);
  EXPECT_EQ(run.stderr_bytes, "");
  EXPECT_EQ(run.case_file, kWorkedCaseEcho + kZeroEcho);
  EXPECT_EQ(run.case_file->size(), 356u);
}

TEST(Dialogue, StopAtOnceLeavesAnOldReportAndCreatesAnEmptyOne) {
  const BinaryOutcome kept = run_binary({"0\n", std::nullopt, "old report\r\n"});
  EXPECT_EQ(kept.exit_status, 0);
  EXPECT_EQ(kept.stdout_bytes, kModePrompt + "\r\nStop - Program terminated.\r\n\r\n");
  EXPECT_EQ(kept.report_file, "old report\r\n");
  EXPECT_EQ(kept.case_file, kZeroEcho);

  const BinaryOutcome fresh = run_binary({"0\n"});
  EXPECT_EQ(fresh.report_file, "");
}

// Each early end: the keyboard input, the report on standard error, and the
// case file left behind (std::nullopt: never created, since the mode answer is
// read before the case file is connected).
struct EarlyEnd {
  const char* name;
  std::string input;
  std::string error_report;
  std::optional<std::string> case_file;
};

void PrintTo(const EarlyEnd& end, std::ostream* out) { *out << end.name; }

class DialogueEarlyEnd : public ::testing::TestWithParam<EarlyEnd> {};

TEST_P(DialogueEarlyEnd, EndsWithItsReportAndKeepsTheEchoes) {
  const EarlyEnd& end = GetParam();
  const BinaryOutcome run = run_binary({end.input});
  EXPECT_FALSE(run.timed_out);
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.stderr_bytes, end.error_report);
  EXPECT_EQ(run.case_file, end.case_file);
  EXPECT_EQ(run.report_file, "");
}

const std::string kFirstSixEchoes = kWorkedCaseEcho.substr(0, 6 * 18);
const std::string kFirstTenEchoes = kWorkedCaseEcho.substr(0, 10 * 18);

INSTANTIATE_TEST_SUITE_P(
    Inputs, DialogueEarlyEnd,
    ::testing::Values(
        EarlyEnd{"NoInputAtAll", "", report(6501, ": READ(CON)", "end of file encountered"),
                 std::nullopt},
        EarlyEnd{"InputEndsAfterFiveAnswers", first_answers(6),
                 report(6501, ": READ(CON)", "end of file encountered"), kFirstSixEchoes},
        EarlyEnd{"LettersForTheModeAnswer", "six\n", report(6103, ": READ(CON)", "invalid real"),
                 std::nullopt},
        EarlyEnd{"RealForTheCladdingFlag", first_answers(10) + "1.0\n",
                 report(6101, ": READ(CON)", "invalid integer"), kFirstTenEchoes},
        EarlyEnd{"ValueTooLargeForSinglePrecision", "1E39\n",
                 report(6104, ": READ(CON)", "real value too large for single precision"),
                 std::nullopt},
        EarlyEnd{"CtrlZLine", "6\n\x1a\r\n", report(6501, ": READ(CON)", "end of file encountered"),
                 kWorkedCaseEcho.substr(0, 18)}),
    [](const ::testing::TestParamInfo<EarlyEnd>& info) { return std::string(info.param.name); });

// Blank lines supply nothing, and a second value on a line is discarded with
// the rest of the line.
TEST(Dialogue, BlankLinesAndExtraValuesOnALine) {
  const BinaryOutcome run = run_binary({"\n\n  7 8\n0\n", std::nullopt, std::nullopt});
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.case_file, "        7.000000\r\n    0.000000E+00\r\n");
}

}  // namespace
}  // namespace rodheat::testing
