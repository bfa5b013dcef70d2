// A life of one slice as the page asks for it: the page's case as the base,
// the history pasted on the page and the life quantities, and a row of the
// step's numbers per step.
#pragma once

#include <string>

#include "js_values.hpp"

namespace rodheat::web {

// The life quantities of kLifeQuantities, then the fast flux's factor
// (FAST_FLUX, per unit heat rate): name, alias, label, units, whether it may
// be left empty (the library's own default then) and the default in the
// model's units (null where it is left empty).
val life_table();

// The columns of a step's row: name, label, units, and the gap model whose
// row the column comes from (gapcon's TO and GAP_HOT) or null.
val life_column_table();

// A life quantity's value in another unit system (plain double conversion,
// as the life holds them): the page converts what is typed when the units
// change. NaN for a name that is none.
double converted_life_value(const std::string& name, double value, const std::string& from,
                            const std::string& to);

// Runs on one thread the life of a case request and a life request {times:
// [days], inputs: {NAME: [a value per time]}, values: {NAME: number}} (a
// quantity left out keeps its default; FAST_FLUX is the factor): {error,
// errorQuantity, warnings, closure: the day gapcon's gap first closes or
// null, columns: {COLUMN: [a number or null per step]}}, every number shown
// in the request's units. The steps before an error that ended the life
// early stay.
val run_life_request(const val& request, const val& life_request);

}  // namespace rodheat::web
