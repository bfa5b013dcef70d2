#include "life_frame.hpp"

#include <pybind11/stl.h>

#include <array>
#include <limits>
#include <string>

#include "watched_work.hpp"

namespace py = pybind11;

namespace rodheat::python {

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

double shown(QuantityKind kind, double model_value, UnitSystem units) {
  return static_cast<float>(to_units(kind, model_value, units));
}

}  // namespace

LifeHistory life_history(const LifeHistoryTuple& given) {
  const auto& [times, inputs, fast_flux, flux_factor, quantities, release, creep] = given;
  return {times, inputs, fast_flux, flux_factor, quantities, release, creep};
}

LifeInput life_input(const InputValues& base, const PhysicsChoice& physics,
                     const LifeHistory& history, const std::optional<LifeRod>& rod,
                     UnitSystem units) {
  LifeInput life;
  life.base = case_input(base, physics, 0, units);
  if (rod) life.rod = rod_input(base, physics, rod->values, rod->profile, units);
  life.times = history.times;
  for (const auto& [quantity, values] : history.inputs)
    life.step_inputs.push_back({quantity, values});
  life.FAST_FLUX = history.fast_flux;
  life.FLUX_FACTOR = history.flux_factor;
  for (std::size_t i = 0; i < kLifeQuantityCount && i < history.quantities.size(); ++i) {
    if (history.quantities[i]) set_life_value(life, i, *history.quantities[i]);
  }
  life.release = history.release;
  life.creep = history.creep;
  return life;
}

namespace {

py::dict step_columns(const LifeResult& result, UnitSystem units) {
  std::array<py::list, 10> columns;
  for (const LifeStep& step : result.steps) {
    columns[0].append(step.time_days);
    columns[1].append(shown(QuantityKind::heat_rate, step.QLIN, units));
    columns[2].append(step.BURNUP);
    columns[3].append(step.FGR);
    columns[4].append(shown(QuantityKind::pressure, step.ROD_PRESSURE, units));
    columns[5].append(step.XHE);
    columns[6].append(step.XXE);
    columns[7].append(step.XKR);
    columns[8].append(shown(QuantityKind::temperature, step.PLENUM_TEMPERATURE, units));
    columns[9].append(step.iterations);
  }
  const std::array<const char*, 10> names = {"time_days",          "QLIN",      "BURNUP", "FGR",
                                             "ROD_PRESSURE",       "XHE",       "XXE",    "XKR",
                                             "PLENUM_TEMPERATURE", "ITERATIONS"};
  py::dict out;
  for (std::size_t c = 0; c < names.size(); ++c) out[names[c]] = columns[c];
  return out;
}

// The slice's own columns of a row, before its model.
constexpr std::array<const char*, 9> kSliceColumns = {
    "time_days", "slice", "z", "QLIN", "BURNUP", "FGR", "CREEP_STRAIN", "FAST_FLUX", "FLUENCE"};

void append_slice(const LifeStep& step, std::size_t number, const LifeSlice& slice,
                  UnitSystem units, std::array<py::list, kSliceColumns.size()>& columns) {
  columns[0].append(step.time_days);
  columns[1].append(number);
  columns[2].append(shown(QuantityKind::length, slice.z, units));
  columns[3].append(shown(QuantityKind::heat_rate, slice.input.QLIN, units));
  columns[4].append(double(slice.input.fuel.BURNUP));
  columns[5].append(slice.FGR);
  columns[6].append(slice.CREEP_STRAIN);
  columns[7].append(slice.FAST_FLUX);
  columns[8].append(slice.FLUENCE);
}

py::dict row_columns(const LifeResult& result, UnitSystem units) {
  std::array<py::list, kSliceColumns.size()> lead;
  std::array<py::list, kOutputColumnCount> outputs;
  py::list models;
  for (const LifeStep& step : result.steps) {
    for (std::size_t i = 0; i < step.slices.size(); ++i) {
      const LifeSlice& slice = step.slices[i];
      for (const GapModel model : kGapModels) {
        if (!has_model_row(slice.input, model)) continue;
        append_slice(step, i + 1, slice, units, lead);
        models.append(model_name(model));
        const auto row = output_row(slice.result, model);
        for (std::size_t c = 0; c < kOutputColumnCount; ++c) {
          outputs[c].append(row[c] ? double(shown_value(output_column(c).kind, *row[c], units))
                                   : kNan);
        }
      }
    }
  }
  py::dict out;
  for (std::size_t c = 0; c < kSliceColumns.size(); ++c) out[kSliceColumns[c]] = lead[c];
  out["model"] = models;
  for (std::size_t c = 0; c < kOutputColumnCount; ++c) {
    out[py::str(std::string(output_column(c).name))] = outputs[c];
  }
  return out;
}

}  // namespace

py::dict run_life_frame(const InputValues& base, const PhysicsChoice& physics,
                        const LifeHistory& history, const std::optional<LifeRod>& rod,
                        UnitSystem units, unsigned jobs) {
  const LifeInput life = life_input(base, physics, history, rod, units);
  LifeResult result;
  run_watched([&](const StopRequest& stopped) { result = run_life(life, jobs, &stopped); });
  py::dict out;
  out["error"] = py::none();
  if (result.error) {
    out["error"] =
        py::make_tuple(0, result.error->quantity, result.error->text, error_line(*result.error));
  }
  out["steps"] = step_columns(result, units);
  out["rows"] = row_columns(result, units);
  const std::optional<double> closure = gap_closure_time(result);
  out["gap_closure_days"] = closure ? py::object(py::float_(*closure)) : py::object(py::none());
  py::list lines;
  for (const std::string& line : life_warning_lines(result)) lines.append(line);
  out["warnings"] = lines;
  return out;
}

}  // namespace rodheat::python
