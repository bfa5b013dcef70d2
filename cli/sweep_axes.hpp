// The varied quantities of a sweep, as --vary gives them:
//   NAME=FROM:TO:STEP   FROM, FROM+STEP, FROM+2 STEP ... up to TO (TO included
//                       when it lies on the grid, within a millionth of a step)
//   NAME=V1,V2,...      the values listed, in that order
// NAME is a report name or alias; values are in the command's units.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rodheat/parallel.hpp"
#include "rodheat/quantities.hpp"

namespace rodheat::cli {

// The values of FROM:TO:STEP or V1,V2,... as above, at most max_values of
// them; a malformed text is a usage error beginning with `where` (the option
// as given).
std::vector<double> parse_values(std::string_view text, const std::string& where,
                                 double max_values);

// The axes in the order given, values in the model's units. A malformed
// text, an unknown or repeated name, or a grid too large is a usage error.
std::vector<SweepAxis> parse_sweep_axes(const std::vector<std::string>& texts, UnitSystem units);

}  // namespace rodheat::cli
