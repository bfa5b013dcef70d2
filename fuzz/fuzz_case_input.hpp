// The case a fuzzing input spells, for the harnesses of the library's solve:
// the first byte chooses the five physics options (a bit each); then each
// input of the table, the fuel inputs and correlation factors included,
// takes the next four bytes as a float (the reference rod's value once the
// bytes run out).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat::fuzzing {

inline CaseInput case_of(const std::uint8_t* data, std::size_t size) {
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

}  // namespace rodheat::fuzzing
