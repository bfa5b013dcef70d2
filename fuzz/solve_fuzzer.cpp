// Fuzzing the library's solve on any input: the first byte chooses the five
// physics options (a bit each) and whether the checked solve is asked; then
// each input of the table, the fuel inputs and correlation factors included,
// takes the next four bytes as a float (the reference rod's value once the
// bytes run out). Every case must end, in bounded time, with its results or
// its error, and on finite inputs every result of a finished block must be
// finite: a fault ends the case instead. (The model on a NaN input carries it
// through quietly, as the hardware does; the checked solve refuses it.)
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"

namespace {

using namespace rodheat;

CaseInput case_of(const std::uint8_t* data, std::size_t size) {
  CaseInput input;
  for (std::size_t option = 0; option < kPhysicsOptionCount; ++option) {
    set_physics_choice(input.physics, option, physics_choices(option)[(data[0] >> option) & 1]);
  }
  std::size_t at = 1;
  for (std::size_t i = 0; i < kEveryInputCount && at + 4 <= size; ++i, at += 4) {
    float value;
    std::memcpy(&value, data + at, sizeof value);
    set_input_value(input, i, value);
  }
  return input;
}

}  // namespace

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
