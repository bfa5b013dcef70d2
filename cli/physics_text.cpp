#include "cli/physics_text.hpp"

#include <algorithm>

#include "rodheat/quantities.hpp"

namespace rodheat::cli {

std::string physics_text(const PhysicsOptions& physics, std::size_t options) {
  std::string text;
  for (std::size_t option = 0; option < options; ++option) {
    std::string name(kPhysicsOptions[option].name);
    std::replace(name.begin(), name.end(), '_', ' ');
    if (!text.empty()) text += ", ";
    text += name + " " + std::string(physics_choice(physics, option));
  }
  return text;
}

}  // namespace rodheat::cli
