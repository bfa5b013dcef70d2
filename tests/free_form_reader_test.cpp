// Free-form reading from the case file and the keyboard: number forms,
// separators, null values, the slash, repeat counts, where the next read
// starts, and the input errors with their numbers.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cfenv>
#include <cfloat>
#include <cstdint>
#include <string>
#include <vector>

#include "errors/run_end.hpp"
#include "records/free_form.hpp"
#include "support/temp_dir.hpp"

namespace rodheat {
namespace {

// Every target starts with this value, so a target left alone shows it.
constexpr double U = -77;
constexpr double kEndOfFile = -1e30;
constexpr int kTrappedFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

struct ReadCase {
  std::string input;             // the case file's bytes
  std::string kinds;             // one target per letter: r real, i integer
  std::vector<double> expected;  // each real as the float nearest to it
  double next;                   // the value the following read takes
};

struct ErrorCase {
  std::string input;
  std::string kinds;
  int error;
};

class FreeFormReaderTest : public ::testing::Test {
 protected:
  // Connects unit 7 to a new file holding the bytes.
  void connect(const std::string& bytes) {
    path_ = dir_.file("case" + std::to_string(++files_) + ".in");
    testing::write_file(path_, bytes);
    units_ = std::make_unique<Units>();
    units_->connect_unit(kCaseUnit, path_);
  }

  // One read into targets of the given kinds, all starting at U.
  std::vector<double> read(const std::string& kinds) {
    std::vector<float> reals(kinds.size(), static_cast<float>(U));
    std::vector<std::int32_t> integers(kinds.size(), static_cast<std::int32_t>(U));
    std::vector<ReadTarget> targets;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      if (kinds[i] == 'r')
        targets.emplace_back(&reals[i]);
      else
        targets.emplace_back(&integers[i]);
    }
    std::feclearexcept(FE_ALL_EXCEPT);
    read_free_form(*units_, kCaseUnit, targets);
    EXPECT_EQ(std::fetestexcept(kTrappedFlags), 0) << "a read leaves no trapped flag";
    std::vector<double> values;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      values.push_back(kinds[i] == 'r' ? static_cast<double>(reals[i]) : integers[i]);
    }
    return values;
  }

  // The error number that ends the read, checked to be a READ of the case
  // file; 0 when the read succeeds.
  int read_error(const std::string& kinds) {
    try {
      read(kinds);
    } catch (const RunError& error) {
      EXPECT_EQ(std::fetestexcept(kTrappedFlags), 0);
      EXPECT_EQ(error.kind, StatementKind::Read);
      EXPECT_EQ(error.designator, path_);
      return error.number;
    }
    return 0;
  }

 private:
  testing::TempDir dir_;
  std::string path_;
  int files_ = 0;
  std::unique_ptr<Units> units_;
};

TEST_F(FreeFormReaderTest, ValuesFillTheTargetsAndTheNextReadStartsOnTheFollowingLine) {
  const std::vector<ReadCase> cases = {
      // Real forms: an integer text, points, the four exponent letters, sign-only exponents.
      {"5\n99\n", "r", {5}, 99},
      {"5.\n99\n", "r", {5}, 99},
      {".5\n99\n", "r", {0.5}, 99},
      {"5.0E2 5.0e2 5D2 5d2 5.0+2 +5.0E+02\n99\n", "rrrrrr", {500, 500, 500, 500, 500, 500}, 99},
      {"2.5-2 1.5+3 -.5e-1\n99\n", "rrr", {0.025, 1500, -0.05}, 99},
      {"1.23456789 0.1 0000000000000000000000000001.5\n99\n", "rrr", {1.23456789, 0.1, 1.5}, 99},
      // Beyond 24 significant digits.
      {"3.14159265358979323846264338327\n99\n", "r", {3.14159265358979323846}, 99},
      // Converted to the nearest double first: 1 + 2^-24 exactly, a tie the float rounds to even.
      {"1.00000005960464477539063\n99\n", "r", {1.0}, 99},
      {"0." + std::string(200, '0') + "15E201\n99\n", "r", {1.5}, 99},
      // Too small: zero or a subnormal. Up to the largest float (3.40282347E38) all is taken.
      {"1E-50 1E-5201 1E-45 3.4028234E38\n99\n", "rrrr", {0, 0, 1.4E-45, FLT_MAX}, 99},
      // Integers, decimal and radix forms.
      {"1 +12 -2147483648 2147483647\n99\n", "iiii", {1, 12, INT32_MIN, INT32_MAX}, 99},
      {"16#FF #ff 2#101 36#Zz -8#17 -#80000000\n99\n",
       "iiiiii",
       {255, 255, 5, 1295, -15, INT32_MIN},
       99},
      // The rest of the line after the last value is skipped.
      {"7 8\n99\n", "r", {7}, 99},
      {"1 2 3 4\n99\n", "rr", {1, 2}, 99},
      {"1 2 \n99\n", "rr", {1, 2}, 99},
      {"1 2,\n99\n", "rr", {1, 2}, 99},
      // Null values leave their targets alone.
      {",\n99\n", "r", {U}, 99},
      {",5\n99\n", "rr", {U, 5}, 99},
      {"1,,3\n99\n", "rrr", {1, U, 3}, 99},
      {"1, ,3\n99\n", "rrr", {1, U, 3}, 99},
      {"1 , 3\n99\n", "rr", {1, 3}, 99},
      {"1,\n\n ,3\n99\n", "rrr", {1, U, 3}, 99},
      // Line ends, empty lines, tabs and CR LF are blanks.
      {"\n\n \t \n5\n99\n", "r", {5}, 99},
      {"1\t2\r\n3\r\n99\r\n", "rrr", {1, 2, 3}, 99},
      // A slash ends the read; a value just before it is taken.
      {"/\n99\n", "r", {U}, 99},
      {"5/ 6\n99\n", "rr", {5, U}, 99},
      {"1\n/ 2\n99\n", "rrr", {1, U, U}, 99},
      // Repeat counts: copies, null copies, copies used after a slash, copies dropped.
      {"3*2.5\n99\n", "rrr", {2.5, 2.5, 2.5}, 99},
      {"3* 4\n99\n", "rrrr", {U, U, U, 4}, 99},
      {"2*,4\n99\n", "rrr", {U, U, 4}, 99},
      {"2*1 3\n99\n", "rir", {1, 1, 3}, 99},
      {"+2*5\n99\n", "rr", {5, 5}, 99},
      {"2*7/\n99\n", "rrr", {7, 7, U}, 99},
      {"3*4\n99\n", "rr", {4, 4}, 99},
      {"3*4 5\n99\n", "rr", {4, 4}, 99},
      // A case of nineteen values across lines, the eleventh an integer.
      {"1 2 3\n4 5 6 7 8 9 10\n11,12,13,14,15,16\n17\n\n18 19 20\n99\n",
       "rrrrrrrrrrirrrrrrrr",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
       99},
      // A last line without a line end is read completely.
      {"1 2", "rr", {1, 2}, kEndOfFile},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE("input \"" + c.input + "\"");
    connect(c.input);
    std::vector<double> values;
    try {
      values = read(c.kinds);
    } catch (const RunError& error) {
      ADD_FAILURE() << "error " << error.number;
      continue;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
      const double expected = c.kinds[i] == 'r' ? static_cast<float>(c.expected[i]) : c.expected[i];
      EXPECT_EQ(values[i], expected) << "target " << i + 1;
    }
    if (c.next == kEndOfFile) {
      EXPECT_EQ(read_error("r"), 6501);
    } else {
      EXPECT_EQ(read("r").front(), c.next);
    }
  }
}

TEST_F(FreeFormReaderTest, InvalidValuesEndTheRunWithTheirErrorNumbers) {
  const std::vector<ErrorCase> cases = {
      // Integers: any character but sign and digits, magnitude, radix forms.
      {"1.0", "i", 6101},
      {"1E2", "i", 6101},
      {"-", "i", 6101},
      {"8#9", "i", 6101},
      {"16#", "i", 6101},
      {"2147483648", "i", 6100},
      {"-2147483649", "i", 6100},
      {"99999999999999999999", "i", 6100},
      {"#100000000", "i", 6100},
      {"37#1", "i", 6303},
      {"1#1", "i", 6303},
      {"16#F#F", "i", 6302},
      // Reals: not a number or characters left over; beyond double and single precision.
      {"ABC", "r", 6103},
      {"+", "r", 6103},
      {".", "r", 6103},
      {"1.2.3", "r", 6103},
      {"1E", "r", 6103},
      {"1E+", "r", 6103},
      {"1.5+", "r", 6103},
      {"E5", "r", 6103},
      {"1E5X", "r", 6103},
      {"16#FF", "r", 6103},
      {"1E999", "r", 6102},
      {"1E5201", "r", 6102},
      {"1.8E308", "r", 6102},
      {"1E39", "r", 6104},
      {"3.4028235E38", "r", 6104},
      {"-1E39", "r", 6104},
      // Repeat counts: zero, two in one value, and a count that is no positive integer.
      {"0*5", "r", 6502},
      {"2*3*4", "r", 6503},
      {"-2*5", "r", 6101},
      {"1.5*2", "r", 6101},
      // Text and complex constants.
      {"'A'", "r", 6504},
      {"\"A\"", "r", 6504},
      {"(1.0,2.0)", "r", 6504},
      {"2*'A'", "i", 6504},
      // The input ends while a value is sought.
      {"", "r", 6501},
      {"1 2\n", "rrr", 6501},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE("input \"" + c.input + "\"");
    connect(c.input + "\n");
    EXPECT_EQ(read_error(c.kinds), c.error);
  }
}

// The keyboard delivers its lines through standard input; its errors name "CON".
TEST(FreeFormKeyboard, EachReadTakesANewLineAndErrorsNameTheConsole) {
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  const std::string typed = "7 8\n\n9\nX\n";
  ASSERT_EQ(::write(pipe_ends[1], typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
  ::close(pipe_ends[1]);
  const int screen = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  Units units(ConsoleStreams{pipe_ends[0], screen});
  float answer = 0;
  const ReadTarget target = &answer;
  read_free_form(units, kKeyboardUnit, {&target, 1});
  EXPECT_EQ(answer, 7.0f);
  read_free_form(units, kKeyboardUnit, {&target, 1});
  EXPECT_EQ(answer, 9.0f) << "the 8 went with its line, the empty line supplies nothing";
  for (const int error : {6103, 6501}) {
    try {
      read_free_form(units, kKeyboardUnit, {&target, 1});
      ADD_FAILURE() << "no error " << error;
    } catch (const RunError& raised) {
      EXPECT_EQ(raised.number, error);
      EXPECT_EQ(raised.kind, StatementKind::Read);
      EXPECT_EQ(raised.designator, "CON");
    }
  }
  EXPECT_EQ(answer, 9.0f);
  units.close_all_units();
  ::close(pipe_ends[0]);
  ::close(screen);
}

}  // namespace
}  // namespace rodheat
