// Fuzzing the optimistic fault check against the careful one: the same case
// (fuzz/fuzz_case_input.hpp) solved both ways must give the same result,
// every field bit for bit, the warnings and the error included. Solving
// optimistically skips the test of the flags at each store; a fault found at
// a checkpoint sends the case to the careful run, which must then decide it
// exactly as the careful run alone does.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/fuzz_cases.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string difference = rodheat::testing::fault_check_difference(data, size);
  if (difference.empty()) return 0;
  std::fprintf(stderr, "optimistic and careful differ: %s\n", difference.c_str());
  std::abort();
}
