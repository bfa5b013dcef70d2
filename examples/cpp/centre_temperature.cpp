// Solves the reference rod at 10 kW/ft and prints each gap model's pellet
// centre temperature, in F.
#include <cstdio>

#include "rodheat/rodheat.hpp"
#include "rodheat/version.hpp"

int main() {
  rodheat::CaseInput rod;  // the reference rod
  rod.QLIN = 10;           // kW/ft
  const rodheat::CaseResult result = rodheat::solve_checked(rod);
  if (result.error) {
    std::fprintf(stderr, "%s\n", rodheat::error_line(*result.error).c_str());
    return 1;
  }
  std::printf("rodheat %s\n", rodheat::kVersion);
  std::printf("Dean TO %.1f F\n", result.dean->TO);
  std::printf("Ross/Stoute TO %.1f F\n", result.ross_stoute->TO);
  std::printf("Weisman/McDonald TO %.1f F\n", result.weisman_mcdonald->TO);
  return 0;
}
