#include "uncertainty_study.hpp"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "case_values.hpp"
#include "life_frame.hpp"
#include "rodheat/uncertainty.hpp"
#include "warning_kinds.hpp"
#include "watched_work.hpp"

namespace py = pybind11;

namespace rodheat::python {

namespace {

// A spread as the Python layer gives it: (input position, "normal" or
// "uniform", width, relative, (low, high) or None, bounds or None, units).
using Pair = std::optional<std::array<double, 2>>;
using SpreadTuple = std::tuple<std::size_t, std::string, double, bool, Pair, Pair, UnitSystem>;

SpreadEntry spread_entry(const SpreadTuple& t) {
  const auto& [quantity, shape, width, relative, range, bounds, units] = t;
  if (quantity >= kEveryInputCount) throw py::value_error("no input quantity at that position");
  const std::optional<DistributionShape> parsed = parse_distribution_shape(shape);
  if (!parsed) throw py::value_error("a distribution is \"normal\" or \"uniform\", not " + shape);
  return {quantity, *parsed, {width, relative}, range, bounds, units};
}

SpreadTuple spread_tuple(const SpreadEntry& e) {
  return {e.quantity,    e.shape == DistributionShape::normal ? "normal" : "uniform",
          e.width.value, e.width.relative,
          e.range,       e.bounds,
          e.units};
}

template <typename T>
py::array_t<T> array_of(const std::vector<T>& values, std::vector<py::ssize_t> shape) {
  py::array_t<T> array(shape);
  std::copy(values.begin(), values.end(), array.mutable_data());
  return array;
}

py::list summary_records(const UncertaintyResult& r) {
  py::list records;
  for (const OutputSummary& s : r.summary) {
    records.append(py::make_tuple(model_name(s.model), output_column(r.outputs[s.output]).name,
                                  s.count, s.mean, s.std, s.p05, s.p50, s.p95, s.lower_95_95,
                                  s.upper_95_95, s.wilks_rank, limit_side_name(s.side)));
  }
  return records;
}

py::list sensitivity_records(const UncertaintyResult& r) {
  py::list records;
  for (const InputSensitivity& s : r.sensitivity) {
    py::object sobol = py::none();
    if (s.sobol) {
      const SobolEstimate& e = *s.sobol;
      sobol = py::make_tuple(e.first, e.first_low, e.first_high, e.total, e.total_low, e.total_high,
                             shows_sampling_noise(e));
    }
    records.append(py::make_tuple(model_name(s.model), output_column(r.outputs[s.output]).name,
                                  input_quantity(r.inputs[s.input]).name, s.spearman, sobol));
  }
  return records;
}

py::dict result_dict(const UncertaintyResult& r) {
  const auto samples =
      static_cast<py::ssize_t>(r.models.empty() ? 0 : r.has_row.size() / r.models.size());
  const auto d = static_cast<py::ssize_t>(r.inputs.size());
  const auto m = static_cast<py::ssize_t>(r.models.size());
  const auto o = static_cast<py::ssize_t>(r.outputs.size());
  py::dict out;
  py::list inputs, outputs, models;
  for (const std::size_t i : r.inputs) inputs.append(input_quantity(i).name);
  for (const std::size_t c : r.outputs) outputs.append(output_column(c).name);
  for (const GapModel model : r.models) models.append(model_name(model));
  out["inputs"] = inputs;
  out["outputs"] = outputs;
  out["models"] = models;
  out["sample_inputs"] = array_of(r.sample_inputs, {samples, d});
  out["sample_outputs"] = array_of(r.sample_outputs, {samples, m, o});
  const std::vector<std::uint8_t> has_row(r.has_row.begin(), r.has_row.end());
  out["has_row"] = array_of(has_row, {samples, m});
  out["summary"] = summary_records(r);
  out["sensitivity"] = sensitivity_records(r);
  out["redrawn"] = r.redrawn;
  out["failed"] = r.failed;
  out["sobol_runs"] = r.sobol_runs;
  py::list warnings;
  for (const CaseWarning& warning : r.warnings) {
    warnings.append(py::make_tuple(warning_kind_name(warning.kind), warning.text));
  }
  out["warnings"] = warnings;
  return out;
}

using ValueRows = py::array_t<double, py::array::c_style | py::array::forcecast>;
using RowFlags = py::array_t<std::uint8_t, py::array::c_style | py::array::forcecast>;

// The outputs of runs as numpy arrays: values (runs, 3, outputs), has_row
// (runs, 3), and the count of failed runs.
py::tuple outputs_tuple(const StudyOutputs& outputs, std::size_t columns) {
  const auto runs = static_cast<py::ssize_t>(outputs.has_row.size() / kGapModels.size());
  const auto models = static_cast<py::ssize_t>(kGapModels.size());
  ValueRows values({runs, models, static_cast<py::ssize_t>(columns)});
  std::copy(outputs.values.begin(), outputs.values.end(), values.mutable_data());
  RowFlags has_row({runs, models});
  std::copy(outputs.has_row.begin(), outputs.has_row.end(), has_row.mutable_data());
  return py::make_tuple(values, has_row, outputs.failed);
}

// A study's runs solved by a Python callable runner(inputs, values, outputs)
// that returns the tuple of outputs_tuple for them.
StudyRunner python_runner(const py::object& runner, UnitSystem units) {
  return [runner, units](const StudyRunValues& runs) {
    const py::gil_scoped_acquire locked;
    const std::size_t d = runs.inputs.size();
    const auto rows = static_cast<py::ssize_t>(d == 0 ? 0 : runs.values.size() / d);
    ValueRows values({rows, static_cast<py::ssize_t>(d)});
    std::copy(runs.values.begin(), runs.values.end(), values.mutable_data());
    const py::tuple given = runner(runs.inputs, values, runs.outputs, unit_system_name(units));
    const auto solved = given[0].cast<ValueRows>();
    const auto has_row = given[1].cast<RowFlags>();
    return StudyOutputs{{solved.data(), solved.data() + solved.size()},
                        {has_row.data(), has_row.data() + has_row.size()},
                        given[2].cast<std::size_t>()};
  };
}

// The outputs of some runs of a study, on `jobs` threads.
py::tuple study_outputs(const InputValues& base, const PhysicsChoice& physics,
                        const std::vector<std::size_t>& inputs, const ValueRows& values,
                        const std::vector<std::size_t>& outputs, UnitSystem units, unsigned jobs) {
  if (values.ndim() != 2 || static_cast<std::size_t>(values.shape(1)) != inputs.size()) {
    throw py::value_error("the runs' values must be a row of one value per input");
  }
  for (const std::size_t c : outputs) {
    if (c >= kOutputColumnCount) throw py::value_error("no output column at that position");
  }
  for (const std::size_t q : inputs) {
    if (q >= kEveryInputCount) throw py::value_error("no input quantity at that position");
  }
  const StudyRunValues runs{inputs, {values.data(), values.data() + values.size()}, outputs};
  const CaseInput nominal = case_input(base, physics, 0);
  StudyOutputs solved;
  {
    py::gil_scoped_release unlocked;
    solved = solve_study_runs(nominal, runs, units, jobs);
  }
  return outputs_tuple(solved, outputs.size());
}

// A study of a life: its history, and the day of the step whose outputs it
// studies (the last when absent).
using LifeStudyTuple = std::tuple<LifeHistoryTuple, std::optional<double>>;

py::dict uncertainty(const InputValues& base, const PhysicsChoice& physics,
                     const std::vector<SpreadTuple>& spread, std::size_t samples,
                     std::uint64_t seed, SamplingMethod method, std::size_t sobol,
                     const std::vector<std::string>& outputs, UnitSystem units, unsigned jobs,
                     const py::object& runner, const std::optional<LifeStudyTuple>& life_study) {
  UncertaintySettings settings;
  for (const SpreadTuple& t : spread) settings.spread.push_back(spread_entry(t));
  settings.samples = samples;
  settings.seed = seed;
  settings.method = method;
  settings.sobol = sobol;
  settings.outputs = outputs;
  UncertaintyResult result;
  if (!life_study) {
    const CaseInput nominal = case_input(base, physics, 0, units);
    run_watched([&](const StopRequest& stopped) {
      result = run_uncertainty(nominal, settings, units, jobs, {},
                               runner.is_none() ? StudyRunner() : python_runner(runner, units),
                               &stopped);
    });
    return result_dict(result);
  }
  const auto& [history, at_day] = *life_study;
  const LifeInput life = life_input(base, physics, life_history(history), std::nullopt, units);
  const std::vector<CaseError> problems = impossible_life_inputs(life);
  if (!problems.empty()) throw SpreadError(error_line(problems.front()));
  settings.life = true;
  check_life_study(life, at_day, settings);
  run_watched([&](const StopRequest& stopped) {
    result = run_uncertainty(life_study_nominal(life, at_day), settings, units, jobs, {},
                             life_study_runner(life, at_day, units, jobs, {}, &stopped), &stopped);
  });
  return result_dict(result);
}

py::object read_uncertainty(const std::string& path, UnitSystem units) {
  std::optional<UncertaintySettings> settings;
  {
    py::gil_scoped_release unlocked;
    settings = read_uncertainty_table(path, units);
  }
  if (!settings) return py::none();
  py::dict out;
  std::vector<SpreadTuple> spread;
  for (const SpreadEntry& e : settings->spread) spread.push_back(spread_tuple(e));
  out["spread"] = spread;
  out["samples"] = settings->samples;
  out["seed"] = settings->seed;
  out["method"] = sampling_method_name(settings->method);
  out["outputs"] = settings->outputs;
  out["sobol"] = settings->sobol;
  return out;
}

}  // namespace

void define_uncertainty(py::module_& m) {
  using py::arg;
  py::enum_<SamplingMethod>(m, "SamplingMethod")
      .value("random", SamplingMethod::random)
      .value("lhs", SamplingMethod::latin_hypercube);
  py::register_exception<SpreadError>(m, "SpreadError", PyExc_ValueError);
  m.def("parse_sampling_method", &parse_sampling_method, arg("text"));
  m.attr("sobol_noise_note") = std::string(sobol_noise_note());
  m.def("parse_spread_width", [](const std::string& text) -> std::optional<py::tuple> {
    const std::optional<SpreadWidth> width = parse_spread_width(text);
    if (!width) return std::nullopt;
    return py::make_tuple(width->value, width->relative);
  });
  m.def("uncertainty", &uncertainty, arg("base"), arg("physics"), arg("spread"), arg("samples"),
        arg("seed"), arg("method"), arg("sobol"), arg("outputs"), arg("units"), arg("jobs"),
        arg("runner") = py::none(), arg("life") = py::none());
  m.def("study_outputs", &study_outputs, arg("base"), arg("physics"), arg("inputs"), arg("values"),
        arg("outputs"), arg("units"), arg("jobs"));
  m.def("read_uncertainty", &read_uncertainty, arg("path"), arg("units"));
}

}  // namespace rodheat::python
