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
    unqualified.change(input);
    const CaseResult result = solve_checked(input);
    EXPECT_FALSE(result.error);
    ASSERT_EQ(result.warnings.size(), 1u) << unqualified.named;
    EXPECT_EQ(result.warnings.front().kind, WarningKind::outside_validity);
    EXPECT_TRUE(result.warnings.front().text.starts_with(unqualified.named));
  }
}

}  // namespace
}  // namespace rodheat::testing
