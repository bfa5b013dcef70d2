// The library's tables as the page reads them: every input, result column,
// gap model and physics option, each with its name, description and units,
// so that a new quantity of the library needs no new page code.
#pragma once

#include <string>

#include "js_values.hpp"

namespace rodheat::web {

// The inputs in table order: name, alias, label, units, group, whether it is
// the cladding flag, and the reference rod's value in the model's units.
val input_table();
// The result columns, the fuel columns, then the hot gap's: name, label,
// units, whether the column repeats a model's own (TS, HGAP), whether it is a
// fuel column and whether it is the hot gap's (a case entered as fabricated
// has its values, any other none).
val result_table();
// The gap models: name and title.
val model_table();
// The physics options: name, label and choices, the classic one first.
val physics_table();
// The choices of a preset ("classic", "modern") for the cladding flag ISS:
// {option: choice}; null for a name that is no preset.
val preset_choices(const std::string& name, int ISS);

}  // namespace rodheat::web
