// The case a fuzzing input spells, for the harnesses of the library's solve:
// bit i of the first byte and bit i of the second (i from 0 to 6) choose the
// physics option i before gap_models, the choice (low + 2 high) modulo the
// option's count of choices, so that every choice of every option is tried
// (fuel_conductivity has three); every case solves every gap model, gapcon
// included, which leaves the classic blocks as they are; then each input of
// the table, the fuel inputs and correlation factors included, takes the
// next four bytes as a float (the reference rod's value once the bytes run
// out). Bit 7 of the first byte is the harness's own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat::fuzzing {

// The options the first byte chooses, those before gap_models.
inline constexpr std::size_t kChosenOptions = 7;
// The bit of the first byte that no option takes.
inline constexpr int kHarnessBit = 7;

// The bytes that choose the options.
inline constexpr std::size_t kChoiceBytes = 2;

inline CaseInput case_of(const std::uint8_t* data, std::size_t size) {
  CaseInput input;
  const std::uint8_t high = size > 1 ? data[1] : 0;
  for (std::size_t option = 0; option < kChosenOptions; ++option) {
    const std::vector<std::string_view> choices = physics_choices(option);
    const unsigned choice = ((data[0] >> option) & 1) + 2 * ((high >> option) & 1);
    set_physics_choice(input.physics, option, choices[choice % choices.size()]);
  }
  input.physics.gap_models = GapModelSet::all;
  std::size_t at = kChoiceBytes;
  for (std::size_t i = 0; i < kEveryInputCount && at + 4 <= size; ++i, at += 4) {
    float value;
    std::memcpy(&value, data + at, sizeof value);
    set_input_value(input, i, value);
  }
  return input;
}

}  // namespace rodheat::fuzzing
