#include "rod_frame.hpp"

#include <pybind11/stl.h>

#include <cmath>
#include <limits>
#include <string>

#include "warning_kinds.hpp"
#include "watched_work.hpp"

namespace py = pybind11;

namespace rodheat::python {

namespace {

double shown(QuantityKind kind, double model_value, UnitSystem units) {
  return static_cast<float>(to_units(kind, model_value, units));
}

// The rows of the slices as the commands write them (rod_rows), a column each.
py::dict slice_columns(const RodInput& rod, const RodResult& result, UnitSystem units) {
  py::list number, model_names, warnings, errors;
  std::array<py::list, kSliceNumberCount> numbers;
  std::array<py::list, kHotGapColumnCount> hot_gap;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const RodSlice& slice : result.slices) {
    for (const GapModel model : kGapModels) {
      if (!has_model_row(slice.input, model)) continue;
      number.append(slice.number);
      model_names.append(model_name(model));
      const auto row = slice_numbers(slice, model, units);
      for (std::size_t c = 0; c < kSliceNumberCount; ++c) {
        numbers[c].append(row[c] ? double(*row[c]) : nan);
      }
      const auto gap = slice_hot_gap(slice, model, units);
      for (std::size_t c = 0; c < kHotGapColumnCount; ++c) {
        hot_gap[c].append(gap[c] ? double(*gap[c]) : nan);
      }
      warnings.append(warnings_line(slice.result.warnings, model));
      errors.append(slice.result.error ? py::object(py::str(error_text(slice.result)))
                                       : py::object(py::none()));
    }
  }
  py::dict columns;
  columns["slice"] = number;
  const auto names = slice_number_columns();
  for (std::size_t c = 0; c < kSliceNumberCount; ++c) {
    if (c == kSliceLeadCount) columns["model"] = model_names;
    columns[py::str(std::string(names[c].name))] = numbers[c];
  }
  for (std::size_t c = 0; c < kHotGapColumnCount && shows_hot_gap(rod); ++c) {
    columns[py::str(std::string(kHotGapColumns[c].name))] = hot_gap[c];
  }
  columns["warnings"] = warnings;
  columns["error"] = errors;
  return columns;
}

py::dict summary_columns(const RodInput& rod, const RodResult& result, UnitSystem units) {
  py::list models, outlet, to_peak, z_to_peak, tci_peak, z_tci_peak, margin, z_margin;
  std::array<py::list, kSummaryHotGapCount> hot_gap;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  auto peak = [&](const std::optional<RodPeak>& value, py::list& at, py::list& height,
                  QuantityKind kind = QuantityKind::temperature) {
    at.append(value ? double(shown_value(kind, value->value, units)) : nan);
    height.append(value ? shown(QuantityKind::length, value->z, units) : nan);
  };
  for (const RodSummary& summary : result.summary) {
    models.append(model_name(summary.model));
    outlet.append(shown(QuantityKind::temperature, summary.TOUTLET, units));
    peak(summary.TO_PEAK, to_peak, z_to_peak);
    peak(summary.TCI_PEAK, tci_peak, z_tci_peak);
    peak(summary.MARGIN_MIN, margin, z_margin, QuantityKind::temperature_difference);
    const auto gap = summary_hot_gap_numbers(summary, units);
    for (std::size_t c = 0; c < kSummaryHotGapCount; ++c) {
      hot_gap[c].append(gap[c] ? double(*gap[c]) : nan);
    }
  }
  py::dict columns;
  columns["model"] = models;
  columns["TOUTLET"] = outlet;
  columns["TO_PEAK"] = to_peak;
  columns["Z_TO_PEAK"] = z_to_peak;
  columns["TCI_PEAK"] = tci_peak;
  columns["Z_TCI_PEAK"] = z_tci_peak;
  columns["MARGIN_MIN"] = margin;
  columns["Z_MARGIN_MIN"] = z_margin;
  for (std::size_t c = 0; c < kSummaryHotGapCount && shows_hot_gap(rod); ++c) {
    columns[py::str(std::string(kSummaryHotGapColumns[c].name))] = hot_gap[c];
  }
  return columns;
}

py::list warning_pairs(const RodResult& result, UnitSystem units) {
  const std::vector<std::string> lines = rod_warning_lines(result, units);
  py::list pairs;
  std::size_t line = 0;
  if (result.z_saturation) pairs.append(py::make_tuple("saturation", lines[line++]));
  for (const RodSlice& slice : result.slices) {
    for (const CaseWarning& warning : slice.result.warnings) {
      pairs.append(py::make_tuple(warning_kind_name(warning.kind), lines[line++]));
    }
  }
  return pairs;
}

py::dict rod_quantities(const RodInput& rod, UnitSystem units) {
  py::dict quantities;
  for (std::size_t i = 0; i < kRodQuantityCount; ++i) {
    const std::optional<double> value = rod_value(rod, i);
    quantities[py::str(std::string(kRodQuantities[i].name))] =
        value ? py::object(py::float_(shown(kRodQuantities[i].kind, *value, units)))
              : py::object(py::none());
  }
  return quantities;
}

}  // namespace

RodInput rod_input(const InputValues& base, const PhysicsChoice& physics, const RodValues& values,
                   const RodProfile& profile, UnitSystem warning_units) {
  RodInput rod;
  rod.slice = case_input(base, physics, 0, warning_units);
  for (std::size_t i = 0; i < kRodQuantityCount && i < values.size(); ++i) {
    if (values[i]) set_rod_value(rod, i, *values[i]);
  }
  if (profile.shape == "table") {
    rod.shape = {ShapeKind::table, profile.table};
  } else if (const std::optional<ShapeKind> kind = parse_shape_kind(profile.shape)) {
    rod.shape.kind = *kind;
  } else {
    throw py::value_error("shape must be \"flat\", \"cosine\" or a table of (z/L, power) pairs");
  }
  rod.burnup_follows_power = profile.burnup_follows_power;
  return rod;
}

py::dict solve_rod_frame(const InputValues& base, const PhysicsChoice& physics,
                         const RodValues& values, const RodProfile& profile, UnitSystem units,
                         unsigned jobs) {
  const RodInput rod = rod_input(base, physics, values, profile, units);
  RodResult result;
  run_watched([&](const StopRequest& stopped) { result = solve_rod(rod, jobs, &stopped); });
  py::dict out;
  out["rod"] = rod_quantities(rod, units);
  out["error"] = py::none();
  if (result.error) {
    out["error"] =
        py::make_tuple(0, result.error->quantity, result.error->text, error_line(*result.error));
  }
  out["slices"] = slice_columns(rod, result, units);
  out["summary"] = summary_columns(rod, result, units);
  out["warnings"] = warning_pairs(result, units);
  return out;
}

}  // namespace rodheat::python
