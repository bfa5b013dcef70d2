// A case as the page asks for it, and its answer.
#pragma once

#include <string>

#include "js_values.hpp"

namespace rodheat::web {

// The case of a request {units, values: {NAME: number}, physics: {option:
// choice}} in the model's units; an input or option the request leaves out
// keeps the reference rod's.
CaseInput case_of(const val& request);

// Solves a request as the commands do (checked) or the model alone on any
// input (unchecked): {error, warnings, warningsLine, fuelPhysics, models},
// each model {name, applies, values: {COLUMN: shown value or null},
// warningsLine, profile: shown pellet temperatures from the centre out, or
// null}.
val solve_request(const val& request, bool checked);

// An input's value in another unit system, as the float the model would hold
// shown there: the page converts what is typed when the units change.
double converted_input(const std::string& name, double value, const std::string& from,
                       const std::string& to);

// A case's error {number, quantity, line}, or null.
val error_of(const CaseResult& result);

}  // namespace rodheat::web
