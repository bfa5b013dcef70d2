// Every checked row of the opt-in fuel physics within the tolerance its method
// allows, and the burnup comparison where physics says how it must come out.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "verification/fuel_rows.hpp"

namespace rodheat::verification {
namespace {

TEST(FuelVerification, EveryCheckedRowIsWithinItsTolerance) {
  for (const CheckedTable& table : fuel_checked_tables()) {
    for (const CheckedRow& row : table.rows) {
      EXPECT_LE(std::fabs(row.model - row.analytic), row.tolerance)
          << table.title << ": " << row.label << ", model " << row.model << ", reference "
          << row.analytic;
    }
  }
}

// At 0 GWd/tU the NFI conductivity at 95 % density is close to KFUEL (within
// about 10 % over the pellet's range), and MATPRO, Brokaw and the grey-body
// form change the surface by a few degrees: the modern centre lies within 5 %
// of the classic integral one's rise above the coolant.
TEST(FuelVerification, ModernPresetAtZeroBurnupIsCloseToClassicIntegral) {
  for (const BurnupComparison& row : burnup_comparison()) {
    if (row.BURNUP != 0) continue;
    EXPECT_NEAR(row.modern, row.classic_integral, 0.05 * (row.classic_integral - 580))
        << "QLIN " << row.QLIN;
  }
}

// The classic physics know no burnup; the modern centre rises with it.
TEST(FuelVerification, OnlyTheModernCentreRisesWithBurnup) {
  const std::vector<BurnupComparison> rows = burnup_comparison();
  for (std::size_t i = 1; i < rows.size(); ++i) {
    if (rows[i].QLIN != rows[i - 1].QLIN) continue;
    EXPECT_EQ(rows[i].classic, rows[i - 1].classic);
    EXPECT_EQ(rows[i].classic_integral, rows[i - 1].classic_integral);
    EXPECT_GT(rows[i].modern, rows[i - 1].modern);
  }
}

TEST(FuelVerification, DocumentShowsTheFuelTablesAsTheyAreNow) {
  std::ifstream file(RODHEAT_SOURCE_DIR "/verification/README.md", std::ios::binary);
  std::ostringstream document;
  document << file.rdbuf();
  EXPECT_NE(document.str().find(fuel_tables_markdown()), std::string::npos)
      << "regenerate the tables with: rodheat_verification fuel-tables";
}

}  // namespace
}  // namespace rodheat::verification
