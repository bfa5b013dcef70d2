// Prints the verification tables as Markdown (`rodheat_verification tables`),
// the uncertainty rows (`rodheat_verification uncertainty`), the Dean
// temperature profile at 14 kW/ft as CSV for the plot
// (`rodheat_verification profile`), the tables of the opt-in fuel physics
// (`rodheat_verification fuel-tables`) or the centre temperature against
// burnup as CSV for its plot (`rodheat_verification burnup`), or the tables of
// the textbook modes and the annular pellet (`rodheat_verification
// built-tables`).
#include <cstdio>
#include <string_view>

#include "verification/built_rows.hpp"
#include "verification/fuel_rows.hpp"
#include "verification/markdown.hpp"
#include "verification/uncertainty_verification.hpp"

int main(int argc, char** argv) {
  const std::string_view what = argc == 2 ? argv[1] : "";
  if (what == "tables") {
    std::fputs(rodheat::verification::tables_markdown().c_str(), stdout);
    return 0;
  }
  if (what == "uncertainty") {
    std::fputs(rodheat::verification::uncertainty_markdown().c_str(), stdout);
    return 0;
  }
  if (what == "profile") {
    std::fputs(rodheat::verification::profile_csv().c_str(), stdout);
    return 0;
  }
  if (what == "fuel-tables") {
    std::fputs(rodheat::verification::fuel_tables_markdown().c_str(), stdout);
    return 0;
  }
  if (what == "burnup") {
    std::fputs(rodheat::verification::burnup_csv().c_str(), stdout);
    return 0;
  }
  if (what == "built-tables") {
    std::fputs(rodheat::verification::built_tables_markdown().c_str(), stdout);
    return 0;
  }
  std::fputs(
      "usage: rodheat_verification tables|uncertainty|profile|fuel-tables|burnup|built-tables\n",
      stderr);
  return 2;
}
