// The checked solve of the commands and the Python package: impossible
// inputs end the case naming their quantity; a gap wider than the rod leaves
// and a centre at or above the UO2 melting point are warnings.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat::testing {
namespace {

struct Impossible {
  const char* quantity;
  void (*change)(CaseInput&);
};

TEST(InputChecks, EachImpossibleInputIsNamed) {
  const Impossible cases[] = {
      {"HFILM", [](CaseInput& c) { c.HFILM = 0; }},
      {"DPEL", [](CaseInput& c) { c.DPEL = -0.36f; }},
      {"DROD", [](CaseInput& c) { c.DROD = 0; }},
      {"CLTHK", [](CaseInput& c) { c.CLTHK = 0; }},
      {"GAP", [](CaseInput& c) { c.GAP = -0.001f; }},
      {"CLTHK", [](CaseInput& c) { c.CLTHK = 0.21f; }},  // DROD / 2
      {"DPEL", [](CaseInput& c) { c.DPEL = 0.372f; }},   // DROD - 2 CLTHK
      {"XHE", [](CaseInput& c) { c.XHE = 1.5f; }},
      {"XXE", [](CaseInput& c) { c.XXE = -0.1f; }},
      {"EMFUEL", [](CaseInput& c) { c.EMFUEL = 0; }},
      {"EMCLAD", [](CaseInput& c) { c.EMCLAD = 1.01f; }},
      {"ISS", [](CaseInput& c) { c.ISS = 2; }},
      // A flag that no whole number holds is never truncated into one.
      {"ISS", [](CaseInput& c) { set_input_value(c, 10, 0.5); }},
      {"ISS", [](CaseInput& c) { set_input_value(c, 10, std::nan("")); }},
      {"ISS", [](CaseInput& c) { set_input_value(c, 10, 1E10); }},
      {"GAP", [](CaseInput& c) { c.GAP = std::numeric_limits<float>::quiet_NaN(); }},
      {"QLIN", [](CaseInput& c) { c.QLIN = std::numeric_limits<float>::infinity(); }},
  };
  for (const Impossible& impossible : cases) {
    CaseInput input;
    impossible.change(input);
    const CaseResult result = solve_checked(input);
    ASSERT_TRUE(result.error) << impossible.quantity;
    EXPECT_EQ(result.error->number, 0);
    EXPECT_EQ(result.error->quantity, impossible.quantity);
    EXPECT_TRUE(result.error->text.starts_with(impossible.quantity)) << result.error->text;
    EXPECT_FALSE(result.dean);
  }
}

TEST(InputChecks, TheReferenceRodAndItsEdgesPass) {
  CaseInput input;
  EXPECT_TRUE(impossible_inputs(input).empty());
  input.XHE = 0;
  input.XXE = 1;
  input.EMFUEL = 1;
  input.ISS = 1;
  input.GAP = 0;
  EXPECT_TRUE(impossible_inputs(input).empty());
}

// An unusual input is worded in the units the case was given in.
TEST(PlausibilityWarnings, AnUnusualInputSpeaksTheUnitsOfTheCase) {
  CaseInput input;
  input.TBULK = 1076;  // 580 C taken for F
  const char* expected[] = {
      "TBULK 1076 F lies outside its usual range 32 to 1000 F: check the units",
      "TBULK 580 C lies outside its usual range 0 to 538 C: check the units"};
  for (const UnitSystem units : {UnitSystem::us, UnitSystem::si}) {
    input.warning_units = units;
    const CaseResult result = solve_checked(input);
    ASSERT_FALSE(result.warnings.empty());
    EXPECT_EQ(result.warnings.front().kind, WarningKind::unusual_input);
    EXPECT_EQ(result.warnings.front().text, expected[units == UnitSystem::si]);
  }
}

TEST(PlausibilityWarnings, AGapWiderThanTheRodLeavesIsAWarning) {
  CaseInput input;
  input.GAP = 0.013f;  // the rod leaves 0.42 - 0.048 - 0.36 = 0.012 in
  const CaseResult result = solve_checked(input);
  EXPECT_FALSE(result.error);
  ASSERT_FALSE(result.warnings.empty());
  EXPECT_EQ(result.warnings.front().kind, WarningKind::wide_gap);
}

TEST(PlausibilityWarnings, AGapWrittenAsTheRodsOwnIsNoWarning) {
  // The stainless-clad example: 0.422 - 2 x 0.0165 - 0.3835 = 0.0055 in, which
  // the floats of the four decimals miss by a few parts in 10^8.
  CaseInput input;
  input.DROD = 0.422f;
  input.CLTHK = 0.0165f;
  input.DPEL = 0.3835f;
  input.GAP = 0.0055f;
  for (const CaseWarning& warning : solve_checked(input).warnings) {
    EXPECT_NE(warning.kind, WarningKind::wide_gap);
  }
}

TEST(PlausibilityWarnings, ACentreAtMeltingIsAWarningOfTheModelThatReachesIt) {
  CaseInput input;
  input.QLIN = 16;
  const CaseResult hot = solve_checked(input);
  std::vector<std::string> melting;
  for (const CaseWarning& warning : hot.warnings) {
    if (warning.kind == WarningKind::melting) melting.push_back(warning.text);
  }
  // At 16 kW/ft only the Weisman/McDonald centre reaches 5144 F.
  EXPECT_LT(hot.dean->TO, kFuelMeltingTemperature);
  EXPECT_LT(hot.ross_stoute->TO, kFuelMeltingTemperature);
  EXPECT_GE(hot.weisman_mcdonald->TO, kFuelMeltingTemperature);
  ASSERT_EQ(melting.size(), 1u);
  EXPECT_TRUE(melting[0].starts_with("Weisman/McDonald: ")) << melting[0];
  EXPECT_TRUE(solve_checked(CaseInput{}).warnings.empty());
}

}  // namespace
}  // namespace rodheat::testing
