// SI values shown: the fewest significant digits whose text, typed in, gives
// the model float back. Checked against decimal text made and read by the C
// library (printf and strtod), independently of the search's own arithmetic.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "rodheat/quantities.hpp"
#include "rodheat/rod_rows.hpp"

namespace rodheat {
namespace {

std::string shortest(float value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

bool typed_in_gives_back(QuantityKind kind, const std::string& text, float model_value) {
  const double typed = std::strtod(text.c_str(), nullptr);
  return static_cast<float>(from_units(kind, typed, UnitSystem::si)) == model_value;
}

int significant_digits(const std::string& text) {
  int digits = 0;
  bool leading = true;
  int trailing_zeros = 0;
  for (const char c : text) {
    if (c == 'e' || c == 'E') break;
    if (c < '0' || c > '9') continue;
    if (leading && c == '0') continue;
    leading = false;
    ++digits;
    trailing_zeros = c == '0' ? trailing_zeros + 1 : 0;
  }
  return digits - trailing_zeros;
}

// Whether a decimal of `digits` significant digits next to the value (the
// nearest as printf rounds, and one step to either side) gives it back.
bool fewer_digits_give_back(QuantityKind kind, double converted, int digits, float model_value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", digits - 1, converted);
  const double nearest = std::strtod(text, nullptr);
  const double step = std::pow(10.0, std::floor(std::log10(std::fabs(nearest))) - digits + 1);
  for (const double candidate : {nearest - step, nearest, nearest + step}) {
    std::snprintf(text, sizeof text, "%.*e", digits - 1, candidate);
    if (typed_in_gives_back(kind, text, model_value)) return true;
  }
  return false;
}

TEST(ShownDigits, TheReferenceRodShowsItsDecimals) {
  EXPECT_EQ(shortest(shown_value(QuantityKind::length, 0.42f, UnitSystem::si)), "10.668");
  EXPECT_EQ(shortest(shown_value(QuantityKind::length, 0.36f, UnitSystem::si)), "9.144");
  EXPECT_EQ(shortest(shown_value(QuantityKind::temperature, 212.0f, UnitSystem::si)), "100");
  EXPECT_EQ(shown_value(QuantityKind::length, 0.42f, UnitSystem::us), 0.42f);
  // A rod quantity is shown as its float: 287.77777 C gives 550 F back, 287.7778 does not.
  const std::string inlet =
      shortest(shown_rod_quantity(QuantityKind::temperature, 550, UnitSystem::si));
  EXPECT_EQ(inlet, "287.77777");
  EXPECT_TRUE(typed_in_gives_back(QuantityKind::temperature, inlet, 550.0f));
  EXPECT_FALSE(typed_in_gives_back(QuantityKind::temperature, "287.7778", 550.0f));
  EXPECT_EQ(shortest(shown_rod_quantity(QuantityKind::length, 0.42, UnitSystem::si)), "10.668");
}

TEST(ShownDigits, EveryShownTextGivesTheFloatBackAndNoShorterOneDoes) {
  std::mt19937 random(20261213);
  const QuantityKind kinds[] = {QuantityKind::length,       QuantityKind::temperature,
                                QuantityKind::heat_rate,    QuantityKind::conductance,
                                QuantityKind::conductivity, QuantityKind::roughness};
  std::uniform_real_distribution<double> exponent(-6, 6);
  int checked = 0;
  for (const QuantityKind kind : kinds) {
    for (int i = 0; i < 20000; ++i) {
      const float model_value = static_cast<float>(std::pow(10.0, exponent(random)));
      const std::string text = shortest(shown_value(kind, model_value, UnitSystem::si));
      // The text that comes with the shown number is that float's shortest text.
      ShownNumber number;
      show_number(kind, model_value, UnitSystem::si, number);
      EXPECT_EQ(shortest(number.value), text);
      EXPECT_EQ(number.text_view(), text);
      const double converted = to_units(kind, model_value, UnitSystem::si);
      if (!typed_in_gives_back(kind, text, model_value)) {
        // No decimal of up to 8 digits gives it back: the plain conversion.
        EXPECT_EQ(text, shortest(static_cast<float>(converted))) << model_value;
        continue;
      }
      const int digits = significant_digits(text);
      if (digits > 1) {
        EXPECT_FALSE(fewer_digits_give_back(kind, converted, digits - 1, model_value))
            << model_value << " shown " << text;
      }
      ++checked;
    }
  }
  // Some values need all nine digits: those keep the plain conversion.
  EXPECT_GT(checked, 80000);
}

}  // namespace
}  // namespace rodheat
