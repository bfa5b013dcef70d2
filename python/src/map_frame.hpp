// A chunk of a pin map for the Python package: the library's check of a map
// before anything is allocated, and its solve_pins without the interpreter
// lock, the outputs returned as numpy arrays that the package places into
// the map's Dataset.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstddef>
#include <tuple>
#include <vector>

#include "case_values.hpp"
#include "rod_frame.hpp"

namespace rodheat::python {

// One grid of a chunk: whether it is a rod quantity, its position (in
// kRodQuantities or input_quantity) and its values in the caller's units,
// one per pin or a row of one per node per pin; NaN: not fuel.
using MapGrid =
    std::tuple<bool, std::size_t,
               pybind11::array_t<double, pybind11::array::c_style | pybind11::array::forcecast>>;

// What every chunk of a map shares.
struct MapRequest {
  InputValues base;
  PhysicsChoice physics;
  RodValues rod;  // the rod quantities given for every pin, model units
  RodProfile profile;
  std::size_t nodes;                 // 0: no axial dimension
  std::vector<std::size_t> outputs;  // positions of output_column
  UnitSystem units;
  unsigned jobs;
};

// The first of the inputs no map can have (impossible_map_inputs) in the
// grids with the request, as (0, quantity, text, line); None when there is
// none. The library looks at the grids' quantities and shapes, the base rod
// and the base case, never at a pin's values: a map's first pin (or none
// for a map without pins) stands for the whole map.
pybind11::object map_problem(const MapRequest& request, const std::vector<MapGrid>& grids);

// What the map's Dataset holds (map_columns): its gap models' names, the
// physics options it names and the columns of the hot gap it offers, as
// (models, options, hot_gap).
pybind11::tuple map_layout(const MapRequest& request, const std::vector<MapGrid>& grids);

// Solves the pins of the grids, which must pass map_problem (ValueError
// otherwise), without the interpreter lock; Ctrl-C stops it within a
// fraction of a second (run_watched). Returns a dict:
//   each output's name   float32 (models, pins, max(nodes, 1)) in `units`, NaN
//                        where a model has no value or the pin is not fuel
//   "QLIN", "TBULK", "z" float32 (pins, max(nodes, 1)): each node's own
//   "TOUTLET"            float32 (pins,): a rod's coolant outlet
//   "fuel"               bool (pins,)
//   "warnings"           kind name -> (nodes warned, first pin, first node, text)
//   "errors"             (pin, node, text) of each failed node or pin
pybind11::dict solve_map_chunk(const MapRequest& request, const std::vector<MapGrid>& grids);

}  // namespace rodheat::python
