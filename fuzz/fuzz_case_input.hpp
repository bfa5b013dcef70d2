// The case a fuzzing input spells, for the harnesses of the library's solve:
// bits 0 to 6 of the first byte choose the physics options before
// gap_models (a bit each), and every case solves every gap model, gapcon
// included, which leaves the classic blocks as they are; then each input of
// the table, the fuel inputs and correlation factors included, takes the
// next four bytes as a float (the reference rod's value once the bytes run
// out). Bit 7 is the harness's own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat::fuzzing {

// The options the first byte chooses, those before gap_models.
inline constexpr std::size_t kChosenOptions = 7;
// The bit of the first byte that no option takes.
inline constexpr int kHarnessBit = 7;

inline CaseInput case_of(const std::uint8_t* data, std::size_t size) {
  CaseInput input;
  for (std::size_t option = 0; option < kChosenOptions; ++option) {
    set_physics_choice(input.physics, option, physics_choices(option)[(data[0] >> option) & 1]);
  }
  input.physics.gap_models = GapModelSet::all;
  std::size_t at = 1;
  for (std::size_t i = 0; i < kEveryInputCount && at + 4 <= size; ++i, at += 4) {
    float value;
    std::memcpy(&value, data + at, sizeof value);
    set_input_value(input, i, value);
  }
  return input;
}

}  // namespace rodheat::fuzzing
