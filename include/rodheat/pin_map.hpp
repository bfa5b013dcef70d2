// A map of pins: an assembly or a core at once, each pin a case, or with an
// axial dimension a rod, built from grids of inputs over a base case.
//
// The grid has rows x columns pins, numbered row by row (pin = row * columns
// + column, from 0). An input given as a map has a value per pin, or with an
// axial dimension a value per pin and node (node fastest); every other input
// is the base case's. A pin with a NaN in any of its map values is not fuel
// (a guide or instrument tube, a cell outside the core): it is not solved and
// has no results.
//
// Without an axial dimension a pin is the case of its own inputs, solved by
// solve_checked. With one, a pin is a rod of `nodes` slices (rod.hpp): the
// base rod with the pin's rod quantities (QAVG, FLOW, TINLET ...), its slice
// inputs per pin or per node, and a per-node QLIN as the powers of its slices
// (QAVG their average). Each pin's slices heat its own coolant channel with
// the pin's FLOW; no heat or mass passes between channels (no cross-flow).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rodheat/parallel.hpp"
#include "rodheat/quantities.hpp"
#include "rodheat/rod.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat {

// The grid of one quantity: a slice input (position in input_quantity) or,
// with an axial dimension, a rod quantity (position in kRodQuantities), with
// a value per pin, or per pin and node, in the model's units.
struct MapValues {
  bool rod_quantity = false;
  std::size_t quantity = 0;
  bool per_node = false;
  std::vector<double> values;
};

struct PinMap {
  std::size_t rows = 0;
  std::size_t columns = 0;
  std::size_t nodes = 0;  // 0: no axial dimension
  // The base: rod.slice is the base case; the rest is the base rod, used with
  // an axial dimension (its SLICES taken as `nodes`).
  RodInput base;
  std::vector<MapValues> grids;

  std::size_t pin_count() const { return rows * columns; }
};

// The inputs no map can have, each naming its quantity: first its grids (a
// size that is not one value per pin, or per pin and node; a grid per node,
// or a rod quantity, without an axial dimension; QLIN per pin or TBULK at all
// with one, as QAVG gives a pin's average and a QLIN per node the powers of
// its slices; a quantity given twice; SLICES as a map), then, with an axial
// dimension, the base rod's impossible_rod_inputs, then the base case's
// impossible_inputs. A single pin's impossible values are that pin's error.
std::vector<CaseError> impossible_map_inputs(const PinMap& map);

// Whether the pin is fuel: none of its map values is NaN.
bool is_fuel(const PinMap& map, std::size_t pin);

// The case of a pin without an axial dimension, and the rod of a pin with one.
CaseInput pin_case(const PinMap& map, std::size_t pin);
RodInput pin_rod(const PinMap& map, std::size_t pin);

// A solved pin: its nodes (one slice, at z 0, without an axial dimension),
// each the very result of solve_checked of its inputs; none when the pin is
// not fuel or its rod inputs are impossible (`error`: a per-node QLIN below 0
// or nowhere above it, named by node, or the rod's checks of the pin's rod).
struct MapPin {
  std::size_t row;
  std::size_t column;
  bool fuel;
  std::vector<RodSlice> nodes;
  std::optional<double> TOUTLET;   // the coolant outlet of a rod, F
  std::optional<CaseError> error;  // an impossible rod input of the pin
};

// Solves the pins first .. last-1 on `jobs` threads (0: every core), a pin
// at a time per thread, and returns them in order. The result does not
// depend on the number of threads, nor on how the pins are split into calls.
// Throws WorkStopped once `stop` (when given) is set, between the slices of
// a pin's rod or between pins.
std::vector<MapPin> solve_pins(const PinMap& map, std::size_t first, std::size_t last,
                               unsigned jobs = 0, const StopRequest* stop = nullptr);

// What the outputs of a map show beside what every map shows (each node's
// result and fuel columns, per gap model): the gap models with rows, the
// classic three and gapcon when the base case asks for every gap model
// (gap_models = all); and, for a map whose pins use the rod as built (the
// column set of its base case, raised by each slice input given as a grid
// as a sweep's axes raise it, at ColumnSet::built or beyond), the physics
// options it names, from the first of kPhysicsOptions on, and the columns
// of kHotGapColumns it shows, as shown_option_count and shown_hot_gap_count
// give them. A map of the classic or the modern physics names no option and
// shows no hot gap, as maps always wrote it.
struct MapColumns {
  std::vector<GapModel> models;
  std::size_t options = 0;
  std::size_t hot_gap = 0;
};
MapColumns map_columns(const PinMap& map);

// Where a map runs hottest and closest to melting, per gap model (those of
// map_columns), gathered pin by pin in pin order: the largest TO and the
// least MARGIN with their pins and nodes (from 0); of equal values the
// first in pin and node order.
struct MapExtreme {
  float value;
  std::size_t row;
  std::size_t column;
  std::size_t node;
};
struct MapModelSummary {
  GapModel model;
  std::optional<MapExtreme> TO_MAX;
  std::optional<MapExtreme> MARGIN_MIN;
};
class MapSummary {
 public:
  explicit MapSummary(const std::vector<GapModel>& models);
  void take(const MapPin& pin);
  const std::vector<MapModelSummary>& models() const { return models_; }
  std::size_t fuel_pins() const { return fuel_pins_; }
  std::size_t failed_pins() const { return failed_pins_; }

 private:
  std::vector<MapModelSummary> models_;
  std::size_t fuel_pins_ = 0;
  std::size_t failed_pins_ = 0;
};

// The map of a labelled case file (a name ending in .toml): its first case
// is the base case, a [rod] table (as for read_rod_file) the base rod, and its
// [map] table names a grid file per quantity, by name or alias, relative to
// the case file's folder:
//   QLIN = "power.csv"                          a grid in the file's units
//   QLIN = { file = "relative.csv", times = 5.5 }   each value times 5.5
// (an inline table takes `file` and a finite `times`, no other key). A grid
// file holds a row of pins per line, values separated by commas, a cell
// perhaps in double quotes, the file perhaps opened by a UTF-8 byte-order
// mark; an empty cell or "nan" is not fuel, any other cell a finite number
// (within single precision for a slice input, once in the model's units and
// times its factor). A grid per node holds one block of rows per node, bottom
// up, the blocks separated by an empty line. The map has an axial dimension
// when the file has a [rod] table or a grid per node; its node count is the
// rod's SLICES, which the blocks give when [rod] does not.
// A grid file is read within bounds judged as it is read, a regular file's
// size before: at most kMaxGridFileBytes, lines of at most kMaxGridLineBytes
// and kMaxGridValues values (a core of 70 000 pins at 480 nodes); a file,
// device or pipe beyond them is refused by name.
// Throws CaseFileError, naming the file (and the line where one is to blame)
// and what is wrong with it.
inline constexpr std::uintmax_t kMaxGridFileBytes = std::uintmax_t{256} << 20;
inline constexpr std::size_t kMaxGridLineBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxGridValues = std::size_t{1} << 25;
struct MapFile {
  UnitSystem units = UnitSystem::us;
  std::string title;
  PinMap map;
  // The grid files read, in the order of the [map] table, each as the map
  // file's folder and its name in the table give it: the command's inputs,
  // which its output may not replace.
  std::vector<std::string> grid_files;
};
MapFile read_map_file(const std::string& path, std::optional<UnitSystem> units = std::nullopt);

}  // namespace rodheat
