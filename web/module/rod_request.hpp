// The whole rod as the page asks for it: the page's case as every slice's
// base, the rod quantities and the power shape, and the solved rod's rows.
#pragma once

#include <string>

#include "js_values.hpp"

namespace rodheat::web {

// The rod quantities: name, label, units, whether it is a whole number
// (SLICES), whether it may be left empty (TSAT) and the default in the
// model's units (null for TSAT).
val rod_table();

// The columns of a slice row (z, QLIN, TBULK, the results, TAVG, TEFF,
// MARGIN) and of a summary row, and those a rod entered as fabricated adds
// to each (hotGap, hotGapSummary): name and units.
val rod_column_table();

// A rod quantity's value in another unit system (plain double conversion, as
// the rod holds them): the page converts what is typed when the units change.
double converted_rod_value(const std::string& name, double value, const std::string& from,
                           const std::string& to);

// Solves the rod of a case request and a rod request {values: {NAME:
// number}, shape: "flat" | "cosine", burnupFollowsPower} (a value left out,
// or TSAT not a number, keeps the default): {error, warnings, hotGap,
// models}, each model {name, applies, summary: [numbers of the summary row],
// slices: {COLUMN: [a number or null per slice]}, errors: [the error line or
// null per slice]}, every number shown in the request's units. With hotGap
// (a rod entered as fabricated) the summary goes on with the hotGapSummary
// columns and the slices have the hotGap columns.
val solve_rod_request(const val& request, const val& rod_request);

}  // namespace rodheat::web
