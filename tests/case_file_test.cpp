// The case file end to end: decks read case by case, interactive cases saved
// and read back, what becomes of cases not yet read, last lines without a line
// end, and the input errors of a deck.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_binary.hpp"

namespace rodheat::testing {
namespace {

// The worked open-gap case with heat rates 6, 7 and 8, each on one line.
const std::string kCase6 = "6 5000 580 .36 .42 .024 1 0 1 0 0 1 .8 .8 1 1 40 20 .006";
const std::string kCase7 = "7 5000 580 .36 .42 .024 1 0 1 0 0 1 .8 .8 1 1 40 20 .006";
const std::string kCase8 = "8 5000 580 .36 .42 .024 1 0 1 0 0 1 .8 .8 1 1 40 20 .006";

// The worked case with heat rate 9, typed at the prompts, and the echo
// records it leaves: reals in 15 columns, the cladding flag in 11.
const std::string kTypedCase9 =
    "9\n5000\n580\n.36\n.42\n.024\n1\n0\n1\n0\n0\n1\n.8\n.8\n1\n1\n40\n20\n.006\n";
const std::string kEchoAfterTheHeatRate =
    "     5000.000000\r\n      580.000000\r\n    3.600000E-01\r\n"
    "    4.200000E-01\r\n    2.400000E-02\r\n        1.000000\r\n    0.000000E+00\r\n"
    "        1.000000\r\n    0.000000E+00\r\n           0\r\n        1.000000\r\n"
    "    8.000000E-01\r\n    8.000000E-01\r\n        1.000000\r\n        1.000000\r\n"
    "       40.000000\r\n       20.000000\r\n    6.000000E-03\r\n";
const std::string kEchoOfCase9 = "        9.000000\r\n" + kEchoAfterTheHeatRate;
const std::string kEchoOfZero = "    0.000000E+00\r\n";

const std::string kFirstValuePrompt = "ENTER FORCED CONV HEAT TRANS COEFF = ";

std::string lines(std::initializer_list<std::string> records) {
  std::string text;
  for (const std::string& record : records) text += record + "\r\n";
  return text;
}

std::string error_report(const std::string& number_and_kind, const std::string& message) {
  return "\r\nrun-time error " + number_and_kind + "\r\n- " + message + "\r\n";
}

const std::string kEndOfDeck = error_report("F6501: READ(rodheat.in)", "end of file encountered");

// The heat rate of every case in the report, from the line under each "LOC
// LIN HR" label of the input blocks: which cases were computed, in order.
std::vector<std::string> reported_heat_rates(const std::optional<std::string>& report) {
  std::vector<std::string> rates;
  if (!report) return rates;
  std::istringstream in(*report);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("   LOC LIN HR", 0) != 0 || !std::getline(in, line)) continue;
    std::istringstream values(line);
    std::string first;
    values >> first;
    rates.push_back(first);
  }
  return rates;
}

std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

struct DeckRun {
  const char* name;
  std::optional<std::string> deck;  // rodheat.in at the start; none: no such file
  std::string answers;
  int status;
  std::string error_report;
  std::optional<std::string> deck_after;
  std::vector<std::string> heat_rates;  // of the cases computed, in order
  std::size_t dialogues;                // passes that prompted for a whole case
};

void PrintTo(const DeckRun& run, std::ostream* out) {
  *out << run.name;
}

class CaseFile : public ::testing::TestWithParam<DeckRun> {};

TEST_P(CaseFile, ComputesTheCasesAndLeavesTheDeck) {
  const DeckRun& expected = GetParam();
  const BinaryOutcome run = run_binary({expected.answers, expected.deck});
  ASSERT_FALSE(run.timed_out);
  EXPECT_EQ(run.exit_status, expected.status);
  EXPECT_EQ(run.stderr_bytes, expected.error_report);
  EXPECT_EQ(run.case_file, expected.deck_after);
  EXPECT_EQ(reported_heat_rates(run.report_file), expected.heat_rates);
  // Read mode prompts for nothing after the mode answer.
  EXPECT_EQ(count_of(run.stdout_bytes, kFirstValuePrompt), expected.dialogues);
}

const std::string kThreeCases = lines({kCase6, kCase7, kCase8});
const std::string kTwoCases = lines({kCase6, kCase7});

// The first case split over two lines, with a stray value after its last one.
const std::string kSplitCase6 =
    lines({"6 5000 580 .36 .42 .024 1 0 1 0", "0 1 .8 .8 1 1 40 20 .006 99"});

// The first case padded with blanks so that its CR is the last byte of the
// first 1024-byte block and its LF the first byte of the next.
const std::string kCase6AcrossTheBlock = kCase6 + std::string(1023 - kCase6.size(), ' ') + "\r\n";

// The second case one value per line, as the echo writes them.
const std::string kCase7OnePerLine = "        7.000000\r\n" + kEchoAfterTheHeatRate;

INSTANTIATE_TEST_SUITE_P(
    Decks, CaseFile,
    ::testing::Values(
        DeckRun{"ThreeCasesThenAFourthRead",
                kThreeCases,
                "1\n1\n1\n1\n",
                1,
                kEndOfDeck,
                kThreeCases,
                {".6000E+01", ".7000E+01", ".8000E+01"},
                0},
        // The deck read to its very end: the answer 0 is echoed after it.
        DeckRun{"OneLineThenOnePerLine",
                lines({kCase6}) + kCase7OnePerLine,
                "1\n1\n0\n",
                0,
                "",
                lines({kCase6}) + kCase7OnePerLine + kEchoOfZero,
                {".6000E+01", ".7000E+01"},
                0},
        DeckRun{"TwoCasesOnOneLineReadAsOne",
                lines({kCase6 + " " + kCase7, kCase8}),
                "1\n1\n1\n",
                1,
                kEndOfDeck,
                lines({kCase6 + " " + kCase7, kCase8}),
                {".6000E+01", ".8000E+01"},
                0},
        // The file keeps the lines of the case read, stray value included.
        DeckRun{"ReadThenInteractive",
                kSplitCase6 + kTwoCases,
                "1\n" + kTypedCase9 + "0\n",
                0,
                "",
                kSplitCase6 + kEchoOfCase9 + kEchoOfZero,
                {".6000E+01", ".9000E+01"},
                1},
        DeckRun{"ReadAcrossTheBlockThenInteractive",
                kCase6AcrossTheBlock + lines({kCase7, kCase8}),
                "1\n1\n" + kTypedCase9 + "0\n",
                0,
                "",
                kCase6AcrossTheBlock + lines({kCase7}) + kEchoOfCase9 + kEchoOfZero,
                {".6000E+01", ".7000E+01", ".9000E+01"},
                1},
        // A 1 there is a heat rate like any other.
        DeckRun{"HeatRateOfOneFromTheDeck",
                lines({"1" + kCase6.substr(1)}),
                "1\n0\n",
                0,
                "",
                lines({"1" + kCase6.substr(1)}) + kEchoOfZero,
                {".1000E+01"},
                0},
        DeckRun{"InteractiveFirstOnADeck",
                kThreeCases,
                kTypedCase9 + "0\n",
                0,
                "",
                kEchoOfCase9 + kEchoOfZero,
                {".9000E+01"},
                1},
        // After an interactive case the file stands at its end.
        DeckRun{"ReadAfterInteractiveMeetsTheEnd",
                std::nullopt,
                kTypedCase9 + "1\n",
                1,
                kEndOfDeck,
                kEchoOfCase9,
                {".9000E+01"},
                1},
        // The answer 0 never cuts cases not yet read.
        DeckRun{"StopAtOnceOnADeck", kThreeCases, "0\n", 0, "", kThreeCases, {}, 0},
        DeckRun{"StopWithCasesUnread", kThreeCases, "1\n0\n", 0, "", kThreeCases, {".6000E+01"}, 0},
        DeckRun{"StopWithABlankLineUnread",
                lines({kCase6, ""}),
                "1\n0\n",
                0,
                "",
                lines({kCase6, ""}),
                {".6000E+01"},
                0},
        DeckRun{"StopOnAnEmptyDeck", "", "0\n", 0, "", kEchoOfZero, {}, 0},
        DeckRun{"StopOnNoDeck", std::nullopt, "0\n", 0, "", kEchoOfZero, {}, 0},
        DeckRun{"MissingDeckIsCreatedEmpty", std::nullopt, "1\n", 1, kEndOfDeck, "", {}, 0},
        DeckRun{"LettersForAReal",
                lines({"6 5000 580 .36 .42 .024 1 0 1 0 0 1 .8 .8 1 1 forty"}),
                "1\n",
                1,
                error_report("F6103: READ(rodheat.in)", "invalid real"),
                lines({"6 5000 580 .36 .42 .024 1 0 1 0 0 1 .8 .8 1 1 forty"}),
                {},
                0},
        DeckRun{"RealForTheCladdingFlag",
                lines({"6 5000 580 .36 .42 .024 1 0 1 0 0.0 1"}),
                "1\n",
                1,
                error_report("F6101: READ(rodheat.in)", "invalid integer"),
                lines({"6 5000 580 .36 .42 .024 1 0 1 0 0.0 1"}),
                {},
                0},
        // Fewer than nineteen values left: no partial case is computed.
        DeckRun{"ShortLastCase",
                lines({kCase6, "7 5000 580"}),
                "1\n1\n",
                1,
                kEndOfDeck,
                lines({kCase6, "7 5000 580"}),
                {".6000E+01"},
                0}),
    [](const ::testing::TestParamInfo<DeckRun>& info) { return std::string(info.param.name); });

// A deck whose last line has no line end, padded with blanks before its last
// value to a given length.
std::string unended_deck(std::size_t length) {
  const std::string head = kCase6.substr(0, kCase6.rfind(' '));
  const std::string last = kCase6.substr(kCase6.rfind(' '));
  return head + std::string(length - head.size() - last.size(), ' ') + last;
}

class UnendedLastLine : public ::testing::TestWithParam<std::size_t> {};

// The last line is a whole record at any length, a case typed after it starts
// on a line of its own, and a later run reads both cases.
TEST_P(UnendedLastLine, IsReadAndKeepsALaterEchoOnItsOwnLine) {
  const std::string deck = unended_deck(GetParam());
  ASSERT_EQ(deck.size(), GetParam());

  const BinaryOutcome first = run_binary({"1\n" + kTypedCase9 + "0\n", deck});
  EXPECT_EQ(first.exit_status, 0);
  EXPECT_EQ(first.stderr_bytes, "");
  EXPECT_EQ(first.case_file, deck + "\r\n" + kEchoOfCase9 + kEchoOfZero);
  EXPECT_EQ(reported_heat_rates(first.report_file),
            (std::vector<std::string>{".6000E+01", ".9000E+01"}));

  const BinaryOutcome later = run_binary({"1\n1\n0\n", first.case_file});
  EXPECT_EQ(later.exit_status, 0);
  EXPECT_EQ(later.stderr_bytes, "");
  EXPECT_EQ(later.case_file, first.case_file);
  EXPECT_EQ(later.report_file, first.report_file);
}

// An ordinary length, and the lengths where the last byte fills the block
// buffer exactly.
INSTANTIATE_TEST_SUITE_P(Lengths, UnendedLastLine, ::testing::Values(60u, 1024u, 2048u));

// A deck read to its end through a last line without a line end takes the
// echo of the answer 0 on a line of its own.
TEST(UnendedLastLine, StopAfterReadingItEchoesOnANewLine) {
  const std::string deck = unended_deck(1024);
  const BinaryOutcome run = run_binary({"1\n0\n", deck});
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.case_file, deck + "\r\n" + kEchoOfZero);
}

// Blank lines, commas, tabs, LF-only line ends and repeat counts give the
// same values as the plain layout: the same report, case for case.
TEST(CaseFileLayout, FreeFormLayoutsReadLikeThePlainOne) {
  const BinaryOutcome plain = run_binary({"1\n1\n0\n", kTwoCases});
  ASSERT_EQ(reported_heat_rates(plain.report_file),
            (std::vector<std::string>{".6000E+01", ".7000E+01"}));

  const std::string layouts[] = {
      "\r\n\r\n6,5000,580\r\n\r\n.36 , .42,.024\r\n1\t0 1 2*0 1 2*.8 2*1 40 20 .006\r\n\r\n" +
          lines({kCase7}),
      "6 5000 580 .36 .42 .024 1 0 1 0 0 1 .8 .8 1 1 40 20 .006\n\n7,5000,580,.36,.42,.024,1,0,1,"
      "0\n0 1 .8 .8 1 1 40 20 .006\n",
  };
  for (const std::string& deck : layouts) {
    const BinaryOutcome run = run_binary({"1\n1\n0\n", deck});
    EXPECT_EQ(run.exit_status, 0) << deck;
    EXPECT_EQ(run.report_file, plain.report_file) << deck;
  }
}

// ISS is 0 at the start of every pass: a null flag after a stainless steel
// case runs with Zircaloy, exactly as an explicit 0 does.
TEST(UnassignedFields, CladdingFlagIsResetEveryPass) {
  const std::string stainless = "6 5000 580 .36 .42 .024 1 0 1 0 1 1 .8 .8 1 1 40 20 .006";
  const auto report_after_stainless = [&](const std::string& flag) {
    const std::string second =
        "7 5000 580 .36 .42 .024 1 0 1 0 " + flag + " 1 .8 .8 1 1 40 20 .006";
    return run_binary({"1\n1\n0\n", lines({stainless, second})}).report_file;
  };
  const auto with_null = report_after_stainless(",,");
  EXPECT_EQ(reported_heat_rates(with_null), (std::vector<std::string>{".6000E+01", ".7000E+01"}));
  EXPECT_EQ(with_null, report_after_stainless("0"));
  EXPECT_NE(with_null, report_after_stainless("1"));
}

}  // namespace
}  // namespace rodheat::testing
