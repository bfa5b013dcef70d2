#include "map_frame.hpp"

#include <pybind11/stl.h>

#include <limits>
#include <string>

#include "rodheat/pin_map.hpp"
#include "rodheat/rod_rows.hpp"
#include "warning_kinds.hpp"
#include "watched_work.hpp"

namespace py = pybind11;

namespace rodheat::python {

namespace {

constexpr float kAbsent = std::numeric_limits<float>::quiet_NaN();

template <typename T>
T* new_array(py::dict& out, const std::string& name, std::vector<py::ssize_t> shape, T fill) {
  py::array_t<T> array(shape);
  std::fill(array.mutable_data(), array.mutable_data() + array.size(), fill);
  out[py::str(name)] = array;
  return array.mutable_data();
}

PinMap chunk_map(const MapRequest& request, const std::vector<MapGrid>& grids, std::size_t& pins) {
  PinMap map;
  map.nodes = request.nodes;
  map.base = rod_input(request.base, request.physics, request.rod, request.profile);
  pins = 0;
  for (const auto& [rod_quantity, quantity, array] : grids) {
    if (array.ndim() < 1 || array.ndim() > 2) {
      throw py::value_error("a grid is one value per pin, or a row of one per node per pin");
    }
    pins = static_cast<std::size_t>(array.shape(0));
    MapValues grid{rod_quantity, quantity, array.ndim() == 2, {}};
    grid.values.assign(array.data(), array.data() + array.size());
    const bool known = rod_quantity ? quantity < kRodQuantityCount : quantity < kEveryInputCount;
    if (!known) throw py::value_error("no quantity at that position");
    const QuantityKind kind =
        rod_quantity ? kRodQuantities[quantity].kind : input_quantity(quantity).kind;
    for (double& value : grid.values) value = from_units(kind, value, request.units);
    map.grids.push_back(std::move(grid));
  }
  map.rows = 1;
  map.columns = pins;
  return map;
}

// Where the arrays of a chunk are written.
struct ChunkArrays {
  std::size_t pins;
  std::size_t width;  // nodes per pin, at least 1
  std::vector<GapModel> models;
  std::vector<float*> outputs;
  float* QLIN;
  float* TBULK;
  float* z;
  float* TOUTLET;
  bool* fuel;
};

ChunkArrays new_arrays(py::dict& out, const MapRequest& request, const PinMap& map,
                       std::size_t pins) {
  const auto n = static_cast<py::ssize_t>(pins);
  const auto width = static_cast<py::ssize_t>(std::max<std::size_t>(request.nodes, 1));
  ChunkArrays arrays{};
  arrays.pins = pins;
  arrays.width = static_cast<std::size_t>(width);
  arrays.models = map_columns(map).models;
  const auto models = static_cast<py::ssize_t>(arrays.models.size());
  for (const std::size_t c : request.outputs) {
    arrays.outputs.push_back(
        new_array<float>(out, std::string(output_column(c).name), {models, n, width}, kAbsent));
  }
  arrays.QLIN = new_array<float>(out, "QLIN", {n, width}, kAbsent);
  arrays.TBULK = new_array<float>(out, "TBULK", {n, width}, kAbsent);
  arrays.z = new_array<float>(out, "z", {n, width}, kAbsent);
  arrays.TOUTLET = new_array<float>(out, "TOUTLET", {n}, kAbsent);
  arrays.fuel = new_array<bool>(out, "fuel", {n}, false);
  return arrays;
}

void write_node(const ChunkArrays& arrays, const MapRequest& request, std::size_t pin,
                std::size_t k, const RodSlice& node) {
  const std::size_t at = pin * arrays.width + k;
  arrays.QLIN[at] = shown_value(QuantityKind::heat_rate, node.input.QLIN, request.units);
  arrays.TBULK[at] = shown_value(QuantityKind::temperature, node.input.TBULK, request.units);
  if (request.nodes > 0) arrays.z[at] = shown_double(QuantityKind::length, node.z, request.units);
  for (std::size_t m = 0; m < arrays.models.size(); ++m) {
    const auto row = output_row(node.result, arrays.models[m]);
    for (std::size_t o = 0; o < request.outputs.size(); ++o) {
      const std::size_t c = request.outputs[o];
      // The array of an output is (model, pin, node).
      if (row[c]) {
        arrays.outputs[o][(m * arrays.pins + pin) * arrays.width + k] =
            shown_value(output_column(c).kind, *row[c], request.units);
      }
    }
  }
}

// How many nodes warned of one kind, and the first of them.
struct MapTally {
  std::size_t count = 0;
  std::size_t pin = 0;
  std::size_t node = 0;
  std::string text;
};

struct ChunkNotes {
  std::array<MapTally, kWarningKindCount> warnings;
  py::list errors;

  void take(std::size_t pin, const MapPin& solved) {
    if (solved.error) errors.append(py::make_tuple(pin, py::none(), error_line(*solved.error)));
    for (std::size_t k = 0; k < solved.nodes.size(); ++k) {
      const CaseResult& result = solved.nodes[k].result;
      std::array<bool, kWarningKindCount> seen{};
      for (const CaseWarning& warning : result.warnings) {
        const auto kind = static_cast<std::size_t>(warning.kind);
        if (seen[kind]) continue;
        seen[kind] = true;
        MapTally& tally = warnings[kind];
        if (tally.count++ == 0) tally = {1, pin, k, warning.text};
      }
      if (result.error) errors.append(py::make_tuple(pin, k, error_line(*result.error)));
    }
  }

  py::dict warning_tallies() const {
    py::dict tallies;
    for (std::size_t kind = 0; kind < kWarningKindCount; ++kind) {
      if (warnings[kind].count == 0) continue;
      const MapTally& tally = warnings[kind];
      tallies[py::str(std::string(warning_kind_name(static_cast<WarningKind>(kind))))] =
          py::make_tuple(tally.count, tally.pin, tally.node, tally.text);
    }
    return tallies;
  }
};

}  // namespace

py::object map_problem(const MapRequest& request, const std::vector<MapGrid>& grids) {
  std::size_t pins = 0;
  const std::vector<CaseError> problems = impossible_map_inputs(chunk_map(request, grids, pins));
  if (problems.empty()) return py::none();
  const CaseError& problem = problems.front();
  return py::make_tuple(0, problem.quantity, problem.text, error_line(problem));
}

py::tuple map_layout(const MapRequest& request, const std::vector<MapGrid>& grids) {
  std::size_t pins = 0;
  const MapColumns columns = map_columns(chunk_map(request, grids, pins));
  py::list models;
  for (const GapModel model : columns.models) models.append(model_name(model));
  return py::make_tuple(py::tuple(models), columns.options, columns.hot_gap);
}

py::dict solve_map_chunk(const MapRequest& request, const std::vector<MapGrid>& grids) {
  std::size_t pins = 0;
  const PinMap map = chunk_map(request, grids, pins);
  if (const std::vector<CaseError> problems = impossible_map_inputs(map); !problems.empty()) {
    throw py::value_error(error_line(problems.front()));
  }
  std::vector<MapPin> solved;
  run_watched([&](const StopRequest& stopped) {
    solved = solve_pins(map, 0, pins, request.jobs, &stopped);
  });
  py::dict out;
  const ChunkArrays arrays = new_arrays(out, request, map, pins);
  ChunkNotes notes;
  for (std::size_t pin = 0; pin < pins; ++pin) {
    arrays.fuel[pin] = solved[pin].fuel;
    if (solved[pin].TOUTLET) {
      arrays.TOUTLET[pin] =
          shown_double(QuantityKind::temperature, *solved[pin].TOUTLET, request.units);
    }
    for (std::size_t k = 0; k < solved[pin].nodes.size(); ++k) {
      write_node(arrays, request, pin, k, solved[pin].nodes[k]);
    }
    notes.take(pin, solved[pin]);
  }
  out["warnings"] = notes.warning_tallies();
  out["errors"] = notes.errors;
  return out;
}

}  // namespace rodheat::python
