// Uncertainty studies for the Python package: the library's run_uncertainty
// and the [uncertainty] table of a case file, carried as plain values.
#pragma once

#include <pybind11/pybind11.h>

namespace rodheat::python {

// Adds uncertainty(...), read_uncertainty(path, units) and parse_spread_width(text).
void define_uncertainty(pybind11::module_& m);

}  // namespace rodheat::python
