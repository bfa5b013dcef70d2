// Prints the verification tables as Markdown (`rodheat_verification tables`),
// the uncertainty rows (`rodheat_verification uncertainty`) or the Dean
// temperature profile at 14 kW/ft as CSV for the plot
// (`rodheat_verification profile`).
#include <cstdio>
#include <string_view>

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
  std::fputs("usage: rodheat_verification tables|uncertainty|profile\n", stderr);
  return 2;
}
