// Every checked row of the verification within the tolerance its method
// allows, and the two opt-in forms against the classic ones where theory says
// how they must compare.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "verification/analytic.hpp"
#include "verification/markdown.hpp"
#include "verification/rod_rows.hpp"
#include "verification/rows.hpp"

namespace rodheat::verification {
namespace {

void expect_within_tolerance(const CheckedTable& table) {
  for (const CheckedRow& row : table.rows) {
    EXPECT_LE(std::fabs(row.model - row.analytic), row.tolerance)
        << table.title << ": " << row.label << ", model " << row.model << ", analytic "
        << row.analytic;
  }
}

TEST(Verification, FilmRiseFollowsTheHeatRateOverTheFilmConductance) {
  expect_within_tolerance(film_table());
}

TEST(Verification, CladdingRiseFollowsTheLogLawAtTheMeanConductivity) {
  expect_within_tolerance(cladding_table());
}

// The acceptance of the integral method asks for 0.1 F; the method's own
// tolerance, about 0.005 F, is far inside it.
TEST(Verification, IntegralInteriorMatchesTheQuadratureOfTheFuelConductivity) {
  const CheckedTable table = integral_interior_table();
  expect_within_tolerance(table);
  for (const CheckedRow& row : table.rows) EXPECT_LE(row.tolerance, 0.1) << row.label;
}

TEST(Verification, IntegralMethodWithAConstantConductivityGivesTheParabola) {
  expect_within_tolerance(constant_conductivity_table());
}

TEST(Verification, GreyBodyConductanceFollowsItsFormula) {
  expect_within_tolerance(grey_body_table());
}

// With black surfaces both radiation forms are sigma (T1^4 - T2^4)/(T1 - T2):
// the two stored conductances are roundings of the same value.
TEST(Verification, BothRadiationFormsAgreeForBlackSurfaces) {
  const RadiationComparison black = radiation_comparison().front();
  ASSERT_EQ(black.emissivity, 1.0f);
  EXPECT_NEAR(black.grey_body_HGAPR, black.classic_HGAPR, 2 * half_ulp(black.classic_HGAPR));
  EXPECT_EQ(black.grey_body_TSD, black.classic_TSD);
}

// For a small rise the two interior methods differ only through the classic
// stopping rule (the conductivity within 1 % of its fixed point, the iteration
// contracting by less than 0.1 at 2 kW/ft) and the convexity of KFUEL (the
// conductivity at the mean temperature below the mean conductivity by about
// k'' dT^2 / 24k, under 0.2 %): 1.5 % of the rise in all.
TEST(Verification, InteriorMethodsAgreeForASmallRise) {
  for (const InteriorComparison& row : interior_comparison()) {
    if (row.QLIN != 2 || row.model == GapModel::weisman_mcdonald) continue;
    const double integral_rise = row.integral_centre - row.surface;
    EXPECT_NEAR(row.classic_centre - row.surface, integral_rise, 0.015 * integral_rise)
        << model_name(row.model);
  }
}

TEST(Verification, RodCoolantRiseIsItsPowerOverFlowTimesHeat) {
  expect_within_tolerance(rod_energy_balance_table());
}

TEST(Verification, RodCoolantFollowsTheChoppedCosineClosedForm) {
  expect_within_tolerance(chopped_cosine_table());
}

TEST(Verification, FlatRodGivesEverySliceTheAverageHeatRate) {
  expect_within_tolerance(flat_shape_table());
}

TEST(Verification, RodSlicesAreTheFloatsOfSolve) {
  expect_within_tolerance(slice_results_table());
}

TEST(Verification, DocumentShowsTheTablesAsTheyAreNow) {
  std::ifstream file(RODHEAT_SOURCE_DIR "/verification/README.md", std::ios::binary);
  std::ostringstream document;
  document << file.rdbuf();
  EXPECT_NE(document.str().find(tables_markdown()), std::string::npos)
      << "regenerate the tables with: rodheat_verification tables";
}

}  // namespace
}  // namespace rodheat::verification
