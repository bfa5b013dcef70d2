// The physics options as the tables for reading name them on one line.
#pragma once

#include <cstddef>
#include <string>

#include "rodheat/rodheat.hpp"

namespace rodheat::cli {

// The first `options` of kPhysicsOptions with their choices, their names'
// '_' as blanks: "interior integral, radiation grey-body, fuel conductivity
// nfi".
std::string physics_text(const PhysicsOptions& physics, std::size_t options);

}  // namespace rodheat::cli
