// An uncertainty study as the page asks for it, read into the library's
// settings.
#pragma once

#include "js_values.hpp"
#include "rodheat/uncertainty.hpp"

namespace rodheat::web {

// The settings of a study {spread: [{input, shape, width, bounds?: [low,
// high]}], samples, seed, method, outputs?: [NAME], sobol?: N}, widths and
// bounds in `units`. What cannot be read throws SpreadError, worded as the
// library words its own.
UncertaintySettings study_settings(const val& study, UnitSystem units);

}  // namespace rodheat::web
