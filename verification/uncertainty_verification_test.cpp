// Every row of the uncertainty verification within its tolerance.
#include "verification/uncertainty_verification.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace rodheat::verification {
namespace {

void expect_within_tolerance(const std::vector<EstimatorRow>& rows) {
  for (const EstimatorRow& row : rows) {
    EXPECT_LE(std::fabs(row.estimate - row.exact), row.tolerance)
        << row.label << ": estimate " << row.estimate << ", exact " << row.exact;
  }
}

TEST(UncertaintyVerification, JansenIndicesOfTheIshigamiFunction) {
  const std::vector<EstimatorRow> rows = ishigami_rows();
  expect_within_tolerance(rows);
  // The closed form as published (four figures).
  const double published[] = {0.3139, 0.5576, 0.4424, 0.4424, 0, 0.2437};
  for (std::size_t k = 0; k < rows.size(); ++k) {
    EXPECT_NEAR(rows[k].exact, published[k], 5e-5) << rows[k].label;
  }
}

TEST(UncertaintyVerification, WilksRanksOfTheOneSided9595Limit) {
  using Table = std::vector<std::pair<std::size_t, std::size_t>>;
  EXPECT_EQ(wilks_table(),
            (Table{{58, 0}, {59, 1}, {92, 1}, {93, 2}, {123, 2}, {124, 3}, {152, 3}, {153, 4}}));
}

TEST(UncertaintyVerification, The9595LimitCoversThe95thPercentile) {
  const std::vector<EstimatorRow> rows = coverage_rows();
  expect_within_tolerance(rows);
  for (const EstimatorRow& row : rows) EXPECT_GE(row.exact, 0.95) << row.label;
}

TEST(UncertaintyVerification, HeatRateAloneFollowsTheFirstOrderEstimate) {
  expect_within_tolerance(heat_rate_rows());
}

TEST(UncertaintyVerification, DocumentShowsTheRowsAsTheyAreNow) {
  std::ifstream file(RODHEAT_SOURCE_DIR "/verification/README.md", std::ios::binary);
  std::ostringstream document;
  document << file.rdbuf();
  EXPECT_NE(document.str().find(uncertainty_markdown()), std::string::npos)
      << "regenerate the rows with: rodheat_verification uncertainty";
}

}  // namespace
}  // namespace rodheat::verification
