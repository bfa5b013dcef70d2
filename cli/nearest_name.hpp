// The name a mistyped word was most likely meant to be: "solv" -> "solve",
// "--heat-rat" -> "--heat-rate".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rodheat::cli {

// The candidate nearest to `typed` in edit distance (letters compared in any
// case), if it lies within a third of the typed length.
std::optional<std::string> nearest_name(std::string_view typed,
                                        const std::vector<std::string>& candidates);

}  // namespace rodheat::cli
