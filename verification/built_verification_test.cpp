// Every checked row of the textbook modes and the annular pellet within the
// tolerance its method allows, and the document showing them as they are.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "verification/built_rows.hpp"

namespace rodheat::verification {
namespace {

TEST(BuiltVerification, EveryCheckedRowIsWithinItsTolerance) {
  for (const CheckedTable& table : built_checked_tables()) {
    for (const CheckedRow& row : table.rows) {
      EXPECT_LE(std::fabs(row.model - row.analytic), row.tolerance)
          << table.title << ": " << row.label << ", model " << row.model << ", reference "
          << row.analytic;
    }
  }
}

TEST(BuiltVerification, DocumentShowsTheTablesAsTheyAreNow) {
  std::ifstream file(RODHEAT_SOURCE_DIR "/verification/README.md", std::ios::binary);
  std::ostringstream document;
  document << file.rdbuf();
  EXPECT_NE(document.str().find(built_tables_markdown()), std::string::npos)
      << "regenerate the tables with: rodheat_verification built-tables";
}

}  // namespace
}  // namespace rodheat::verification
