// Many cases solved on several threads into the columns of a table: one row
// per case and gap model, in case order and, within a case, in report order
// of the models (Weisman/McDonald for an open gap only).
#pragma once

#include <pybind11/pybind11.h>

#include <cstddef>
#include <functional>

#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat::python {

// Solves cases 0 .. count-1, made by make(i), with solve_checked on `jobs`
// threads (0: every core) without the interpreter lock, and returns the
// columns as a dict of numpy arrays, each filled in place as its case is
// solved:
//   "case"            int64, the case number from 1
//   "model", "interior", "radiation"
//                     uint8, positions in the lists of the same names
//   every input and result column by its report name
//                     float64 in `units`, NaN where a result does not apply;
//                     ISS int64
//   "warnings", "error"
//                     int32, positions in the lists "warning_texts" and
//                     "error_texts", whose first entry is ""
//   "summary"         per warning kind name, and "error":
//                     (cases, first case number, its text)
// With the fuel columns also "fuel_conductivity", "cladding_conductivity" and
// "gas_conductivity" (uint8, positions in the lists of their names), the
// opt-in inputs and TMELT, TAVG, TEFF and MARGIN (float64); with the built
// columns also "gap_conductance", "gap_state", the built inputs and the hot
// gap's GAP_HOT, U_FUEL, U_CLAD, U_RELOC and GAP_CLOSED.
// make must be safe to call from several threads at once. Ctrl-C stops the
// solve within a fraction of a second with KeyboardInterrupt, and the table
// is dropped. `progress`, unless None, is called with the number of cases
// solved so far, a few times a second and once at the end.
pybind11::dict solve_frame(std::size_t count, unsigned jobs, UnitSystem units, ColumnSet columns,
                           const std::function<CaseInput(std::size_t)>& make,
                           const pybind11::object& progress);

}  // namespace rodheat::python
