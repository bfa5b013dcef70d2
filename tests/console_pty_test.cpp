// The interactive console. When standard input and standard output are one
// terminal, prompts, warnings and answers share one console connection: a
// keyboard read ends the prompt's line before it waits, the answer is typed on
// the line below, and no blank line appears anywhere. The calculator runs on a
// pseudo-terminal (settings in support/pty_session.hpp) and the tests compare
// every byte the terminal receives; error reports go to a pipe and are
// compared apart.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "texts/fixed_texts.hpp"
#include "support/pty_session.hpp"
#include "support/temp_dir.hpp"

namespace rodheat {
namespace {

using testing::PtySession;
using testing::read_file;
using testing::TempDir;

const std::string kStopLine = std::string(kStopMessage) + "\r\n";

// The three lines of an input error report on the keyboard.
std::string keyboard_error_report(int number) {
  return "\r\nrun-time error F" + std::to_string(number) + ": READ(CON)\r\n- " +
         std::string(io_error_text(number)) + "\r\n";
}

std::size_t count_of(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// What the terminal shows for one question: the prompt, ended by the CR LF
// that the keyboard read writes before it waits, then the terminal's echo of
// the answer and of its line end (a bare LF, since output processing is off).
std::string shown_exchange(std::string_view prompt, std::string_view echo) {
  return std::string(prompt) + "\r\n" + std::string(echo) + "\n";
}

// Types each answer and its line end once its prompt has reached the terminal.
::testing::AssertionResult answer_prompts(PtySession& session,
                                          const std::vector<std::string_view>& prompts,
                                          const std::vector<std::string>& answers) {
  for (std::size_t i = 0; i < prompts.size(); ++i) {
    if (!session.wait_for(std::string(prompts[i]) + "\r\n")) {
      return ::testing::AssertionFailure()
             << "no prompt \"" << prompts[i] << "\"; the terminal received:\n"
             << session.terminal();
    }
    session.type(answers[i] + "\n");
  }
  return ::testing::AssertionSuccess();
}

// The mode prompt and the eighteen value prompts of one case, in order.
std::vector<std::string_view> case_prompts() {
  std::vector<std::string_view> prompts{kModePrompt};
  prompts.insert(prompts.end(), kValuePrompts.begin(), kValuePrompts.end());
  return prompts;
}

struct TypedCase {
  const char* name;
  std::vector<std::string> answers;   // the mode answer and the eighteen values
  std::vector<std::string> warnings;  // console warnings of the case, in order
};

void PrintTo(const TypedCase& row, std::ostream* out) {
  *out << row.name;
}

class ConsoleCaseTest : public ::testing::TestWithParam<TypedCase> {};

// A case typed at the prompts, then the answer 0. Every answer is echoed by the
// terminal on the line below its prompt; the warnings of the case stand on
// lines of their own between the last answer and the next mode prompt; the
// stop message follows the echo of the 0 directly.
TEST_P(ConsoleCaseTest, TerminalShowsPromptsEchoesWarningsAndStop) {
  const TypedCase& typed = GetParam();
  TempDir dir;
  PtySession session(RODHEAT_BINARY, dir.path());
  ASSERT_TRUE(answer_prompts(session, case_prompts(), typed.answers));
  ASSERT_TRUE(answer_prompts(session, {kModePrompt}, {"0"}));
  ASSERT_EQ(session.finish(), 0) << session.standard_error();

  std::string expected;
  const auto prompts = case_prompts();
  for (std::size_t i = 0; i < prompts.size(); ++i) {
    expected += shown_exchange(prompts[i], typed.answers[i]);
  }
  for (const std::string& warning : typed.warnings) expected += warning + "\r\n";
  expected += shown_exchange(kModePrompt, "0") + kStopLine;
  EXPECT_EQ(session.terminal(), expected);
  EXPECT_EQ(session.standard_error(), "");

  // Nineteen echo records (18 bytes each, 14 for ISS) and the echo of the 0.
  EXPECT_EQ(read_file(dir.file("rodheat.in")).size(), 356u);
  // An open-gap case: heading, input block and three result blocks.
  const std::string report = read_file(dir.file("rodheat.out"));
  EXPECT_EQ(count_of(report, "\r\n"), 76u);
  EXPECT_EQ(count_of(report, "\n"), 76u) << "every record ends in CR LF";
  EXPECT_TRUE(report.ends_with("\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Cases, ConsoleCaseTest,
                         ::testing::Values(
                             // The worked case of the thermal model: helium, open gap of 0.006 in.
                             TypedCase{"HeliumGap",
                                       {"6", "5000", "580", ".36", ".42", ".024", "1", "0", "1",
                                        "0", "0", "1", ".8", ".8", "1", "1", "40", "20", ".006"},
                                       {}},
                             // Pure xenon in the same gap: the Dean loop never gets within 1 %
                             // of its last estimate and ends at its pass bound with a warning.
                             TypedCase{"XenonGap",
                                       {"6", "5000", "580", ".36", ".42", ".024", "0", "1", "1",
                                        "0", "0", "1", ".8", ".8", "1", "1", "40", "20", ".006"},
                                       {std::string(kDeanWarning)}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TypedLine {
  const char* name;
  std::string typed;  // typed at the mode prompt
  std::string echo;   // what the terminal echoes of it, line end included
  int exit_status;
  int error_number;  // 0 when the run stops in order
};

void PrintTo(const TypedLine& row, std::ostream* out) {
  *out << row.name;
}

class ConsoleLineTest : public ::testing::TestWithParam<TypedLine> {};

// One line typed at the mode prompt. A line of 130 characters (the most that
// fits in the 132-byte line buffer with its CR LF) is read; 131 characters end
// the run with F6407; a line whose last character is Ctrl-Z, and Ctrl-D at the
// start of a line (a read of no bytes), are the end of the input, F6501.
// A read ended by an error never reaches its end, so the console line stays
// marked open and the end-of-run processing ends it with one more CR LF.
TEST_P(ConsoleLineTest, LineAtTheModePrompt) {
  const TypedLine& line = GetParam();
  TempDir dir;
  PtySession session(RODHEAT_BINARY, dir.path());
  ASSERT_TRUE(session.wait_for(std::string(kModePrompt) + "\r\n")) << session.terminal();
  session.type(line.typed);
  ASSERT_EQ(session.finish(), line.exit_status) << session.standard_error();

  const std::string shown = std::string(kModePrompt) + "\r\n" + line.echo;
  if (line.error_number == 0) {
    EXPECT_EQ(session.terminal(), shown + kStopLine);
    EXPECT_EQ(session.standard_error(), "");
  } else {
    EXPECT_EQ(session.terminal(), shown + "\r\n");
    EXPECT_EQ(session.standard_error(), keyboard_error_report(line.error_number));
  }
}

const std::string k129Blanks(129, ' ');
const std::string k130Blanks(130, ' ');

INSTANTIATE_TEST_SUITE_P(Lines, ConsoleLineTest,
                         ::testing::Values(TypedLine{"Zero130Characters", "0" + k129Blanks + "\n",
                                                     "0" + k129Blanks + "\n", 0, 0},
                                           TypedLine{"Zero131Characters", "0" + k130Blanks + "\n",
                                                     "0" + k130Blanks + "\n", 1, 6407},
                                           // The terminal echoes the control character as ^Z.
                                           TypedLine{"CtrlZAlone", "\x1a\n", "^Z\n", 1, 6501},
                                           TypedLine{"CtrlZAfterZero", "0\x1a\n", "0^Z\n", 1, 6501},
                                           // The end-of-input character is not echoed.
                                           TypedLine{"CtrlD", "\x04", "", 1, 6501}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PipedInput {
  const char* name;
  std::string input;
  int exit_status;
  int error_number;  // 0 when the run stops in order
};

void PrintTo(const PipedInput& row, std::ostream* out) {
  *out << row.name;
}

// Runs the calculator in the directory with the input fed through a pipe, as
// `printf ... | rodheat` does; standard output and standard error go to the
// files "stdout" and "stderr" there. Returns the exit status.
int run_with_piped_input(const TempDir& dir, const std::string& input) {
  const std::string command =
      "cd '" + dir.path() + "' && exec '" RODHEAT_BINARY "' >stdout 2>stderr";
  FILE* pipe = ::popen(command.c_str(), "w");
  if (pipe == nullptr) return -1;
  std::fwrite(input.data(), 1, input.size(), pipe);
  const int status = ::pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class PipedConsoleTest : public ::testing::TestWithParam<PipedInput> {};

// Standard input that is not a terminal is taken as it comes: a line longer
// than the line buffer continues in the next refill, and only a refill that
// obtains no bytes ends the input. With output redirected too, the prompt's
// line is ended by the stop (or by the error's end of run) and once more by the
// end-of-run processing.
TEST_P(PipedConsoleTest, AnswerAtTheModePrompt) {
  const PipedInput& piped = GetParam();
  TempDir dir;
  ASSERT_EQ(run_with_piped_input(dir, piped.input), piped.exit_status);
  const std::string prompt_line = std::string(kModePrompt) + "\r\n";
  if (piped.error_number == 0) {
    EXPECT_EQ(read_file(dir.file("stdout")), prompt_line + kStopLine + "\r\n");
    EXPECT_EQ(read_file(dir.file("stderr")), "");
  } else {
    EXPECT_EQ(read_file(dir.file("stdout")), prompt_line);
    EXPECT_EQ(read_file(dir.file("stderr")), keyboard_error_report(piped.error_number));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, PipedConsoleTest,
    ::testing::Values(PipedInput{"Zero500Characters", "0" + std::string(499, ' ') + "\n", 0, 0},
                      // "0.0" straddles the end of the first 132-byte refill.
                      PipedInput{"ZeroAcrossRefills",
                                 std::string(130, ' ') + "0.0" + std::string(367, ' ') + "\n", 0,
                                 0},
                      // The refill after the last byte obtains nothing while the value is
                      // still being read.
                      PipedInput{"ZeroWithoutLineEnd", "0", 1, 6501}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rodheat
