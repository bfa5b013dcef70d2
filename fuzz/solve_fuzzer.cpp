// Fuzzing the library's solve on any input (fuzz/fuzz_case_input.hpp), the
// last bit of the first byte asking for the checked solve. Every case must
// end, in bounded time, with its results or its error, and on finite inputs
// every result of a finished block must be finite: a fault ends the case
// instead. A checked case keeps the physics of a heated rod, or warns that a
// correlation is outside its range.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/fuzz_cases.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string fault = rodheat::testing::solve_fault(data, size);
  if (fault.empty()) return 0;
  std::fprintf(stderr, "%s\n", fault.c_str());
  std::abort();
}
