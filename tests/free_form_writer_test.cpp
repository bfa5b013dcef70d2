// Free-form output: the leading blank, the fixed field widths, the free-form
// real form with its two roundings, and records written through a unit.
#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cstdint>
#include <string>

#include "records/free_form.hpp"
#include "support/temp_dir.hpp"

namespace rodheat {
namespace {

struct RealRecord {
  float value;
  const char* record;
};

// The examples of the free-form real form, then roundings and limits: the
// exact digits of each float were worked out by hand from its binary value.
constexpr RealRecord kRealRecords[] = {
    // Examples of the real form.
    {1.0f, "        1.000000"},
    {0.5f, "    5.000000E-01"},
    {1234.5f, "     1234.500000"},
    {1E-08f, "    1.000000E-08"},
    {-3.2f, "       -3.200000"},
    {0.0f, "    0.000000E+00"},
    {560.0f, "      560.000000"},
    {9999999.0f, "  9999999.000000"},
    {12345678.0f, "    1.234568E+07"},
    {0.1f, "    1.000000E-01"},
    {-0.25f, "   -2.500000E-01"},
    // The echo of an answer of 1.23456789 (float 1.23456788063...).
    {1.23456789f, "        1.234568"},
    // Half up at the eighth digit: 1234566.5 exactly gives 1234567, not the even 1234566.
    {1234566.5f, "  1234567.000000"},
    // 1.2345674038 keeps its seventh digit.
    {1.2345674f, "        1.234567"},
    // A carry through six digits: 1.99999988079071 gives 2.000000.
    {1.99999988f, "        2.000000"},
    // A carry out of the first digit moves the exponent (9.9999997473787516E-05).
    {9.9999997E-05f, "    1.000000E-04"},
    {99999997952.0f, "    1.000000E+11"},
    // The form follows the value before rounding: below 1 is exponent form.
    {0.99999994f, "    9.999999E-01"},
    // The limits of single precision.
    {FLT_MAX, "    3.402823E+38"},
    {-FLT_MAX, "   -3.402823E+38"},
    {1.4E-45f, "    1.401298E-45"},
    {-0.0f, "    0.000000E+00"},
};

TEST(FreeFormWriter, RealRecordsAreTheBlankAndFifteenColumns) {
  for (const RealRecord& example : kRealRecords) {
    EXPECT_EQ(free_form_record(example.value), example.record) << "value " << example.value;
  }
}

TEST(FreeFormWriter, IntegerRecordsAreTheBlankAndElevenColumns) {
  EXPECT_EQ(free_form_record(std::int32_t{0}), "           0");
  EXPECT_EQ(free_form_record(std::int32_t{1}), "           1");
  EXPECT_EQ(free_form_record(std::int32_t{-5}), "          -5");
  EXPECT_EQ(free_form_record(INT32_MIN), " -2147483648");
  EXPECT_EQ(free_form_record(INT32_MAX), "  2147483647");
}

TEST(FreeFormWriter, TextRecordIsTheBlankAndTheTextWithItsTrailingBlanks) {
  EXPECT_EQ(free_form_record("ENTER CLAD THICK = "), " ENTER CLAD THICK = ");
  EXPECT_EQ(free_form_record(""), " ");
}

TEST(FreeFormWriter, WritingLeavesNoFloatingPointFlags) {
  std::feclearexcept(FE_ALL_EXCEPT);
  for (const RealRecord& example : kRealRecords) free_form_real(example.value);
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
}

TEST(FreeFormWriter, RecordsReachTheFileWithCrLfAndTheirStartPositions) {
  const testing::TempDir dir;
  const std::string case_file = dir.file("rodheat.in");
  Units units;
  units.connect_unit(kCaseUnit, case_file);
  EXPECT_EQ(write_free_form(units, kCaseUnit, 5.0f), 0);
  EXPECT_EQ(write_free_form(units, kCaseUnit, std::int32_t{1}), 18);
  EXPECT_EQ(write_free_form(units, kCaseUnit, "TEXT "), 32);
  units.close_all_units();
  EXPECT_EQ(testing::read_file(case_file), "        5.000000\r\n           1\r\n TEXT \r\n");
}

}  // namespace
}  // namespace rodheat
