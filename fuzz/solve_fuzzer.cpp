// Fuzzing the library's solve on any input (fuzz/fuzz_case_input.hpp), the
// sixth bit of the first byte asking for the checked solve. Every case must
// end, in bounded time, with its results or its error, and on finite inputs
// every result of a finished block must be finite: a fault ends the case
// instead. (The model on a NaN input carries it through quietly, as the
// hardware does; the checked solve refuses it.)
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_case_input.hpp"
#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"

using rodheat::fuzzing::case_of;
using namespace rodheat;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const CaseInput input = case_of(data, size);
  const bool checked = (data[0] >> kPhysicsOptionCount) & 1;
  const CaseResult result = checked ? solve_checked(input) : solve(input);
  for (std::size_t i = 0; i < kEveryInputCount; ++i) {
    if (!std::isfinite(input_value(input, i))) return 0;
  }
  for (const GapModel model : kGapModels) {
    for (const auto& value : result_row(result, model)) {
      if (value && !std::isfinite(*value)) std::abort();
    }
  }
  return 0;
}
