#include "rodheat/pin_map.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "library/thread_team.hpp"
#include "rodheat/parallel.hpp"

namespace rodheat {

namespace {

std::size_t values_per_pin(const PinMap& map, const MapValues& grid) {
  return grid.per_node ? map.nodes : 1;
}

// The values of a grid at a pin: one, or one per node.
std::vector<double> pin_values(const PinMap& map, const MapValues& grid, std::size_t pin) {
  const std::size_t count = values_per_pin(map, grid);
  const auto first = grid.values.begin() + static_cast<std::ptrdiff_t>(pin * count);
  return {first, first + static_cast<std::ptrdiff_t>(count)};
}

std::string_view grid_name(const MapValues& grid) {
  if (grid.rod_quantity) {
    return grid.quantity < kRodQuantityCount ? kRodQuantities[grid.quantity].name : "";
  }
  return grid.quantity < kEveryInputCount ? input_quantity(grid.quantity).name : "";
}

void problem(std::vector<CaseError>& problems, std::string_view quantity, std::string_view what) {
  const std::string name = quantity.empty() ? "map" : std::string(quantity);
  problems.push_back({0, name, name + " " + std::string(what)});
}

// The problem of one grid of a map, if any.
std::optional<std::string> grid_problem(const PinMap& map, const MapValues& grid) {
  const std::string_view name = grid_name(grid);
  const bool axial = map.nodes > 0;
  if (name.empty()) return "is no quantity a map takes";
  if (grid.rod_quantity && !axial) return "is a rod quantity: it needs an axial dimension";
  if (grid.rod_quantity && (grid.per_node || name == "SLICES")) {
    return "is one value per pin (the rod's SLICES are the map's nodes)";
  }
  if (grid.per_node && !axial) return "has values per node but the map has no axial dimension";
  if (axial && name == "TBULK") return "is set node by node from the coolant's heating";
  if (axial && name == "QLIN" && !grid.per_node) {
    return "per pin needs no axial dimension: give QAVG per pin, or QLIN per node";
  }
  if (grid.values.size() != map.pin_count() * values_per_pin(map, grid)) {
    return grid.per_node ? "must have a value per pin and node" : "must have a value per pin";
  }
  return std::nullopt;
}

void take_largest(std::optional<MapExtreme>& extreme, std::optional<float> value, const MapPin& pin,
                  std::size_t node) {
  if (value && (!extreme || *value > extreme->value)) {
    extreme = MapExtreme{*value, pin.row, pin.column, node};
  }
}

void take_least(std::optional<MapExtreme>& extreme, std::optional<float> value, const MapPin& pin,
                std::size_t node) {
  if (value && (!extreme || *value < extreme->value)) {
    extreme = MapExtreme{*value, pin.row, pin.column, node};
  }
}

// A per-node QLIN gives the powers of a pin's slices (pin_rod), which the
// rod's checks would judge as its shape: judged here as the QLIN it is, by
// node (from 1).
std::optional<CaseError> node_power_problem(const PinMap& map, std::size_t pin) {
  for (const MapValues& grid : map.grids) {
    if (!grid.per_node || grid_name(grid) != "QLIN") continue;
    const std::vector<double> values = pin_values(map, grid, pin);
    for (std::size_t node = 0; node < values.size(); ++node) {
      if (!std::isfinite(values[node]) || values[node] < 0) {
        return CaseError{
            0, "QLIN",
            "QLIN of node " + std::to_string(node + 1) + " must be finite and 0 or more"};
      }
    }
    if (std::all_of(values.begin(), values.end(), [](double value) { return value == 0; })) {
      return CaseError{0, "QLIN", "QLIN must be greater than 0 at some node"};
    }
  }
  return std::nullopt;
}

MapPin solved_pin(const PinMap& map, std::size_t pin, const StopRequest* stop) {
  MapPin solved{pin / map.columns, pin % map.columns, is_fuel(map, pin), {}, {}, {}};
  if (!solved.fuel) return solved;
  if (map.nodes == 0) {
    const CaseInput input = pin_case(map, pin);
    solved.nodes.push_back(RodSlice{1, 0, input, solve_checked(input)});
    return solved;
  }
  if ((solved.error = node_power_problem(map, pin))) return solved;
  RodResult rod = solve_rod(pin_rod(map, pin), 1, stop);
  solved.error = std::move(rod.error);
  if (!solved.error) solved.TOUTLET = rod.TOUTLET;
  solved.nodes = std::move(rod.slices);
  return solved;
}

}  // namespace

std::vector<CaseError> impossible_map_inputs(const PinMap& map) {
  std::vector<CaseError> problems;
  if (map.pin_count() == 0) problem(problems, "", "has no pins");
  std::vector<std::string_view> seen;
  for (const MapValues& grid : map.grids) {
    const std::string_view name = grid_name(grid);
    if (const std::optional<std::string> what = grid_problem(map, grid)) {
      problem(problems, name, *what);
    } else if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
      problem(problems, name, "is given twice");
    }
    seen.push_back(name);
  }
  if (problems.empty() && map.nodes > 0) problems = impossible_rod_inputs(map.base);
  if (problems.empty()) problems = impossible_inputs(map.base.slice);
  return problems;
}

bool is_fuel(const PinMap& map, std::size_t pin) {
  for (const MapValues& grid : map.grids) {
    for (const double value : pin_values(map, grid, pin)) {
      if (std::isnan(value)) return false;
    }
  }
  return true;
}

CaseInput pin_case(const PinMap& map, std::size_t pin) {
  CaseInput input = map.base.slice;
  for (const MapValues& grid : map.grids) {
    set_input_value(input, grid.quantity, grid.values[pin]);
  }
  return input;
}

RodInput pin_rod(const PinMap& map, std::size_t pin) {
  RodInput rod = map.base;
  rod.SLICES = static_cast<int>(map.nodes);
  for (const MapValues& grid : map.grids) {
    std::vector<double> values = pin_values(map, grid, pin);
    if (grid.rod_quantity) {
      set_rod_value(rod, grid.quantity, values.front());
    } else if (!grid.per_node) {
      set_input_value(rod.slice, grid.quantity, values.front());
    } else if (grid_name(grid) == "QLIN") {
      // The node powers shape the rod; QAVG is their average.
      double total = 0;
      for (const double value : values) total += value;
      rod.QAVG = total / static_cast<double>(values.size());
      rod.shape = {ShapeKind::slices, {}, std::move(values)};
    } else {
      rod.slice_inputs.push_back({grid.quantity, std::move(values)});
    }
  }
  return rod;
}

std::vector<MapPin> solve_pins(const PinMap& map, std::size_t first, std::size_t last,
                               unsigned jobs, const StopRequest* stop) {
  std::vector<MapPin> pins(last - first);
  std::atomic<std::size_t> next{first};
  std::atomic<bool> failed{false};
  // Each member takes the next pin until none is left or one has failed.
  auto member = [&](std::size_t) {
    try {
      for (std::size_t pin; !failed.load(std::memory_order_relaxed) &&
                            (pin = next.fetch_add(1, std::memory_order_relaxed)) < last;) {
        throw_if_stopped(stop);
        pins[pin - first] = solved_pin(map, pin, stop);
      }
    } catch (...) {
      failed = true;
      throw;
    }
  };
  if (jobs == 0) jobs = default_jobs();
  run_team(std::min<std::size_t>(jobs, last - first), member);
  return pins;
}

MapColumns map_columns(const PinMap& map) {
  MapColumns columns{{kClassicGapModels.begin(), kClassicGapModels.end()}, 0, 0};
  if (has_model_row(map.base.slice, GapModel::gapcon)) columns.models.push_back(GapModel::gapcon);
  ColumnSet set = column_set(map.base.slice);
  for (const MapValues& grid : map.grids) {
    if (!grid.rod_quantity) set = std::max(set, input_column_set(grid.quantity));
  }
  if (set >= ColumnSet::built) {
    columns.options = shown_option_count(set);
    columns.hot_gap = shown_hot_gap_count(set);
  }
  return columns;
}

MapSummary::MapSummary(const std::vector<GapModel>& models) {
  for (const GapModel model : models) models_.push_back({model, std::nullopt, std::nullopt});
}

void MapSummary::take(const MapPin& pin) {
  constexpr std::size_t kTO = result_column("TO");
  constexpr std::size_t kMARGIN = kFuelColumnCount - 1;
  if (!pin.fuel) return;
  ++fuel_pins_;
  bool failed = pin.error.has_value();
  for (std::size_t node = 0; node < pin.nodes.size(); ++node) {
    const CaseResult& result = pin.nodes[node].result;
    failed = failed || result.error.has_value();
    for (MapModelSummary& summary : models_) {
      take_largest(summary.TO_MAX, result_row(result, summary.model)[kTO], pin, node);
      take_least(summary.MARGIN_MIN, fuel_row(result, summary.model)[kMARGIN], pin, node);
    }
  }
  if (failed) ++failed_pins_;
}

}  // namespace rodheat
