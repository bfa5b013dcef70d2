// The fuel states beyond the qualification of the opt-in fuel correlations,
// as the case inputs and the properties alone warn about them.
#pragma once

#include <string_view>
#include <vector>

namespace rodheat {

// The warning texts of a BURNUP, GADOLINIA or DENSITY beyond the range of
// the fuel correlations, compared as the single-precision inputs they are.
std::vector<std::string_view> beyond_fuel_qualification(float burnup, float gadolinia,
                                                        float density);

}  // namespace rodheat
