// The checks of the opt-in inputs: impossible values end the case naming
// their quantity; values beyond the correlations' qualification warn.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "rodheat/rodheat.hpp"

namespace rodheat::testing {
namespace {

struct Refused {
  const char* quantity;
  void (*change)(CaseInput&);
};

TEST(FuelInputChecks, EachImpossibleOptInInputIsNamed) {
  const Refused cases[] = {
      {"BURNUP", [](CaseInput& c) { c.fuel.BURNUP = -1; }},
      {"GADOLINIA", [](CaseInput& c) { c.fuel.GADOLINIA = -0.1f; }},
      {"DENSITY", [](CaseInput& c) { c.fuel.DENSITY = 0; }},
      {"DENSITY", [](CaseInput& c) { c.fuel.DENSITY = 1.01f; }},
      {"KAPPA", [](CaseInput& c) { c.fuel.KAPPA = -1; }},
      // The power profile needs the integral interior.
      {"KAPPA", [](CaseInput& c) { c.fuel.KAPPA = 3; }},
      {"FUEL_K_FACTOR", [](CaseInput& c) { c.factors.FUEL_K_FACTOR = 0; }},
      {"CLAD_K_FACTOR", [](CaseInput& c) { c.factors.CLAD_K_FACTOR = -1; }},
      {"GAP_H_FACTOR",
       [](CaseInput& c) { c.factors.GAP_H_FACTOR = std::numeric_limits<float>::infinity(); }},
      {"FUEL_K_FACTOR",
       [](CaseInput& c) { c.factors.FUEL_K_FACTOR = std::numeric_limits<float>::quiet_NaN(); }},
      // MATPRO is a Zircaloy-4 correlation.
      {"ISS",
       [](CaseInput& c) {
         c.ISS = 1;
         c.physics.cladding_conductivity = CladdingConductivity::matpro;
       }},
  };
  for (const Refused& refused : cases) {
    CaseInput input;
    refused.change(input);
    const CaseResult result = solve_checked(input);
    ASSERT_TRUE(result.error) << refused.quantity;
    EXPECT_EQ(result.error->quantity, refused.quantity);
    EXPECT_FALSE(result.dean);
  }
}

TEST(FuelInputChecks, EdgesOfTheRangesPass) {
  CaseInput input;
  input.fuel = {62, 10, 1, 0};
  input.factors = {0.01f, 100, 1E-3f};
  const CaseResult result = solve_checked(input);
  EXPECT_FALSE(result.error);
  for (const CaseWarning& warning : result.warnings) {
    EXPECT_NE(warning.kind, WarningKind::outside_validity) << warning.text;
  }
}

struct Unqualified {
  void (*change)(CaseInput&);
  const char* named;
};

TEST(FuelInputChecks, ValuesBeyondQualificationWarn) {
  const Unqualified cases[] = {
      {[](CaseInput& c) { c.fuel.BURNUP = 70; }, "BURNUP"},
      {[](CaseInput& c) { c.fuel.GADOLINIA = 12; }, "GADOLINIA"},
      {[](CaseInput& c) { c.fuel.DENSITY = 0.85f; }, "DENSITY"},
  };
  for (const Unqualified& unqualified : cases) {
    CaseInput input;
    input.physics.fuel_conductivity = FuelConductivity::nfi;  // which uses all three
    unqualified.change(input);
    const CaseResult result = solve_checked(input);
    EXPECT_FALSE(result.error);
    ASSERT_EQ(result.warnings.size(), 1u) << unqualified.named;
    EXPECT_EQ(result.warnings.front().kind, WarningKind::outside_validity);
    EXPECT_TRUE(result.warnings.front().text.starts_with(unqualified.named));
  }
}

// The classic fuel conductivity is that of fresh fuel: BURNUP, GADOLINIA or
// DENSITY given under it changes no temperature, and is warned about by name;
// under the nfi conductivity, which uses them, there is no such warning.
TEST(FuelInputChecks, AFuelInputTheClassicConductivityIgnoresIsNamed) {
  const Unqualified cases[] = {
      {[](CaseInput& c) { c.fuel.BURNUP = 40; },
       "BURNUP 40 GWd/tU is ignored by the classic fuel conductivity (fresh fuel): the "
       "temperatures are those of fresh fuel and only TMELT and MARGIN follow it; choose the nfi "
       "fuel conductivity to take it into account"},
      {[](CaseInput& c) { c.fuel.GADOLINIA = 5; }, "GADOLINIA 5 wt % is ignored"},
      {[](CaseInput& c) { c.fuel.DENSITY = 0.92f; },
       "DENSITY 0.92 is ignored by the classic fuel conductivity (fresh fuel): the temperatures "
       "are those of fresh fuel; choose"},
  };
  for (const Unqualified& given : cases) {
    CaseInput input;
    given.change(input);
    const CaseResult classic = solve_checked(input);
    ASSERT_EQ(classic.warnings.size(), 1u) << given.named;
    EXPECT_EQ(classic.warnings.front().kind, WarningKind::unused_input);
    EXPECT_TRUE(classic.warnings.front().text.starts_with(given.named))
        << classic.warnings.front().text;
    // The temperatures are those of fresh fuel.
    EXPECT_EQ(classic.dean->TO, solve_checked(CaseInput{}).dean->TO);
    input.physics.fuel_conductivity = FuelConductivity::nfi;
    EXPECT_TRUE(solve_checked(input).warnings.empty()) << given.named;
  }
}

}  // namespace
}  // namespace rodheat::testing
