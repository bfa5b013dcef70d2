// Numbers as the commands write them: the shortest decimal text that reads
// back to the same float, in the unit system of the output.
#pragma once

#include <string>

#include "rodheat/quantities.hpp"

namespace rodheat::cli {

// Appends the shortest decimal that reads back to `value` ("inf", "nan" for
// values that are not finite).
void append_float(std::string& out, float value);

// Appends the shortest decimal of `value`, or null where it is not finite:
// JSON has no infinity or NaN.
void append_json_float(std::string& out, float value);

// The model float of input `index` (of input_quantity).
float model_input(const CaseInput& input, std::size_t index);

// The value of input `index` (of input_quantity) in `units`.
float input_in_units(const CaseInput& input, std::size_t index, UnitSystem units);

// Appends that value; ISS as an integer, TWALL not given as "none".
void append_input(std::string& out, const CaseInput& input, std::size_t index, UnitSystem units);

}  // namespace rodheat::cli
