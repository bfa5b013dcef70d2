// The report template language and the E10.4 number field.
#include "records/report_renderer.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace rodheat {
namespace {

struct FieldCase {
  float value;
  const char* field;
};

// The number fields the report form is defined by, each value converted to
// single precision first.
TEST(E10_4Field, FormsOfTheReferenceTable) {
  const FieldCase cases[] = {
      {123.4f, " .1234E+03"},
      {-123.4f, "-.1234E+03"},
      {0.0f, " .0000E+00"},
      {-0.0f, " .0000E+00"},
      {1.0f, " .1000E+01"},
      {0.5f, " .5000E+00"},
      {3414.0f, " .3414E+04"},
      {0.025f, " .2500E-01"},
      {200000.0f, " .2000E+06"},
      {1E-08f, " .1000E-07"},    // just below 1E-08, rounds up into the next decade
      {0.99996f, " .1000E+01"},  // carry out of the first digit
      {9999.5f, " .1000E+05"},
      {1234.5f, " .1235E+04"},  // exact half, away from zero
      {1.0625f, " .1063E+01"},  // exact half
      {-1.0625f, "-.1063E+01"},
      {12.345f, " .1235E+02"},  // the float lies slightly above 12.345
      {-0.0001234f, "-.1234E-03"},
      {std::numeric_limits<float>::denorm_min(), " .1401E-44"},
      {std::numeric_limits<float>::max(), " .3403E+39"},
      {-std::numeric_limits<float>::max(), "-.3403E+39"},
  };
  for (const FieldCase& c : cases) {
    EXPECT_EQ(e10_4(c.value), c.field) << "value " << c.value;
  }
}

// The field from the float's exact decimal expansion as glibc prints it (a
// float has at most 105 significant digits, so 120 digits lose nothing):
// four digits, raised by one when the fifth is 5 or more.
std::string field_from_exact_expansion(float value) {
  if (value == 0.0f) return " .0000E+00";
  char exact[160];
  std::snprintf(exact, sizeof exact, "%.120e", static_cast<double>(value));
  const char* digits = exact[0] == '-' ? exact + 1 : exact;
  int leading = (digits[0] - '0') * 1000 + (digits[2] - '0') * 100 + (digits[3] - '0') * 10 +
                (digits[4] - '0');
  int exponent = std::atoi(std::strchr(digits, 'e') + 1) + 1;
  if (digits[5] >= '5') ++leading;
  if (leading == 10000) {
    leading = 1000;
    ++exponent;
  }
  char field[16];
  std::snprintf(field, sizeof field, "%c.%04dE%c%02d", value < 0 ? '-' : ' ', leading,
                exponent < 0 ? '-' : '+', std::abs(exponent) % 100);
  return field;
}

TEST(E10_4Field, AgreesWithTheExactDecimalExpansionAcrossTheWholeRange) {
  // Bit patterns spread over every exponent, both signs, subnormals included.
  // Infinities and NaNs are skipped by their bits: touching a signalling NaN
  // would leave the invalid-operation flag raised for later tests.
  for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 65521) {
    if (((bits >> 23) & 0xFFu) == 0xFFu) continue;
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    ASSERT_EQ(e10_4(value), field_from_exact_expansion(value)) << std::hex << "bits 0x" << bits;
  }
}

struct RenderCase {
  const char* name;
  const char* report_template;
  std::vector<float> values;
  const char* records;
};

TEST(RenderRecords, FollowsTheTemplateLanguage) {
  const RenderCase cases[] = {
      {"title with two record ends",
       "(1X,'****** RESULTS FOR DEANS MODEL ******',/,/)",
       {},
       " ****** RESULTS FOR DEANS MODEL ******\r\n\r\n\r\n"},
      {"literal trailing blanks are kept", "(1X,'AB  ',/)", {}, " AB  \r\n\r\n"},
      {"pending blanks are dropped at a record end", "(2X,'A',3X,/,4X)", {}, "  A\r\n\r\n"},
      {"blank skips add up", "(1X,2X,'A',10X,E10.4)", {0.5f}, "   A           .5000E+00\r\n"},
      {"two literals in a row follow each other", "('AB','CD')", {}, "ABCD\r\n"},
      {"a doubled apostrophe stands for one", "('IT''S',1X,'OK')", {}, "IT'S OK\r\n"},
      {"a field without a value stops the template",
       "(1X,E10.4,2X,E10.4,'TAIL',/)",
       {1.0f},
       "  .1000E+01\r\n"},
      {"negative values fill the field",
       "(E10.4,E10.4)",
       {-2.5f, 2.5f},
       "-.2500E+01 .2500E+01\r\n"},
      {"values left at the closing parenthesis start again on a new record",
       "(1X,E10.4)",
       {1.0f, 2.0f},
       "  .1000E+01\r\n  .2000E+01\r\n"},
      {"an empty template still ends its record", "()", {}, "\r\n"},
  };
  for (const RenderCase& c : cases) {
    EXPECT_EQ(render_records(c.report_template, c.values), c.records) << c.name;
  }
}

TEST(PreparedTemplate, RejectsItemsOutsideTheLanguage) {
  EXPECT_THROW(PreparedTemplate("(1X,'A'"), std::invalid_argument);
  EXPECT_THROW(PreparedTemplate("(F10.4)"), std::invalid_argument);
  EXPECT_THROW(PreparedTemplate("('OPEN)"), std::invalid_argument);
  EXPECT_THROW(PreparedTemplate("(300X,'A')"), std::length_error);
}

}  // namespace
}  // namespace rodheat
