// The double a float's shortest text spells, read from its digits and
// exponent: checked against the C library's strtod, which rounds exactly.
#include "library/decimal_text.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace rodheat {
namespace {

// libstdc++'s to_chars raises the invalid flag for some floats
// (-4.173387e-09): the flags are left as this test found them, for the tests
// after it in the same process.
class DecimalText : public ::testing::Test {
 protected:
  void SetUp() override { std::fegetexceptflag(&flags_, FE_ALL_EXCEPT); }
  void TearDown() override { std::fesetexceptflag(&flags_, FE_ALL_EXCEPT); }

 private:
  std::fexcept_t flags_;
};

TEST_F(DecimalText, AShortestTextReadsAsStrtodReadsIt) {
  // Every form a float's shortest text takes: fixed and with an exponent,
  // signs, the smallest subnormal and the largest float.
  for (const float value : {612.5f, -0.1f, 1.5e-5f, 3e38f, 1e-45f, -0.0f, 0.0f, 123456790.0f,
                            3.4028235e38f, 2.5e-8f, 100.0f}) {
    const std::string text = shortest_text(value);
    EXPECT_EQ(shortest_text_value(text), std::strtod(text.c_str(), nullptr)) << text;
  }
  std::mt19937 random(20261214);
  int compared = 0;
  while (compared < 200000) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (!std::isfinite(value)) continue;
    const std::string text = shortest_text(value);
    ASSERT_EQ(shortest_text_value(text), std::strtod(text.c_str(), nullptr)) << text;
    ++compared;
  }
}

}  // namespace
}  // namespace rodheat
