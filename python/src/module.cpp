// rodheat._core: the library interface for the Python package. The package's
// Python layer names things for its users; this module only carries values
// between Python and the library, converting units with the library's own
// conversions, and solves many cases without the interpreter lock.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "case_frame.hpp"
#include "case_values.hpp"
#include "life_frame.hpp"
#include "map_frame.hpp"
#include "rod_frame.hpp"
#include "rodheat/case_files.hpp"
#include "rodheat/parallel.hpp"
#include "rodheat/properties.hpp"
#include "rodheat/quantities.hpp"
#include "rodheat/rod.hpp"
#include "rodheat/rodheat.hpp"
#include "rodheat/table_size.hpp"
#include "rodheat/version.hpp"
#include "uncertainty_study.hpp"
#include "warning_kinds.hpp"

namespace py = pybind11;

namespace rodheat::python {

namespace {

using ValueArray = py::array_t<double, py::array::c_style | py::array::forcecast>;
// Varied or per-case inputs: the position of the quantity and its values.
using InputArrays = std::vector<std::pair<std::size_t, ValueArray>>;
using CodeArray = py::array_t<std::uint8_t, py::array::c_style | py::array::forcecast>;

InputValues input_values(const CaseInput& input) {
  InputValues values{};
  for (std::size_t i = 0; i < kEveryInputCount; ++i) values[i] = input_value(input, i);
  return values;
}

// The pellet temperatures of a gap model's finished block (TAVG, TEFF,
// MARGIN, and the profile temperatures, empty without the integral interior),
// None when the case did not reach it.
py::object pellet_block(const CaseResult& result, GapModel model, UnitSystem units) {
  const auto& pellet = result.pellet[static_cast<std::size_t>(model)];
  if (!pellet) return py::none();
  const auto values = fuel_row(result, model);
  py::dict block;
  for (std::size_t c = 1; c < kFuelColumnCount; ++c) {
    block[py::str(std::string(kFuelColumns[c].name))] =
        shown_value(kFuelColumns[c].kind, *values[c], units);
  }
  std::vector<double> profile;
  std::vector<double> radii;
  for (const float T : pellet->profile) {
    radii.push_back(profile_fraction(result.record, radii.size(), pellet->profile.size()));
    profile.push_back(shown_value(QuantityKind::temperature, T, units));
  }
  block["profile"] = profile;
  block["profile_radii"] = radii;
  // GAP_HOT and its parts with gap_state = as-fabricated.
  py::dict hot_gap;
  const auto gap = hot_gap_row(result, model);
  for (std::size_t c = 0; c < kHotGapColumnCount; ++c) {
    if (gap[c]) {
      hot_gap[py::str(std::string(kHotGapColumns[c].name))] =
          shown_value(kHotGapColumns[c].kind, *gap[c], units);
    }
  }
  block["hot_gap"] = hot_gap;
  return block;
}

// The columns of a table: those of its base case, and those that show each
// of its varied inputs.
ColumnSet columns_of(const CaseInput& base, const InputArrays& arrays) {
  ColumnSet columns = column_set(base);
  for (const auto& array : arrays) columns = std::max(columns, input_column_set(array.first));
  return columns;
}

bool is_cladding_column(std::string_view name) {
  return name == "TCO" || name == "TCI";
}

// The cladding values (cladding true) or the block of a gap model, None when
// the case did not reach it.
py::object result_block(const CaseResult& result, GapModel model, bool cladding, UnitSystem units) {
  const auto values = result_row(result, model);
  py::dict block;
  for (std::size_t c = 0; c < kResultColumnCount; ++c) {
    const ResultColumn& column = kResultColumns[c];
    const auto name = block_column_name(model, column.name);
    if (!values[c] || !name || is_cladding_column(column.name) != cladding) continue;
    block[py::str(std::string(*name))] = shown_value(column.kind, *values[c], units);
  }
  if (block.empty()) return py::none();
  return block;
}

py::dict solve_one(const InputValues& values, const PhysicsChoice& physics, UnitSystem units,
                   std::size_t profile_points) {
  const CaseInput input = case_input(values, physics, profile_points, units);
  CaseResult result;
  {
    py::gil_scoped_release unlocked;
    result = solve_checked(input);
  }
  py::dict out;
  out["cladding"] = result_block(result, GapModel::dean, true, units);
  for (GapModel model : kGapModels) {
    out[py::str(std::string(model_name(model)))] = result_block(result, model, false, units);
  }
  py::dict pellets;
  for (GapModel model : kGapModels) {
    pellets[py::str(std::string(model_name(model)))] = pellet_block(result, model, units);
  }
  out["pellet"] = pellets;
  out["TMELT"] = result.TMELT
                     ? py::cast(shown_value(QuantityKind::temperature, *result.TMELT, units))
                     : py::none();
  py::list warnings;
  for (const CaseWarning& warning : result.warnings) {
    warnings.append(py::make_tuple(warning_kind_name(warning.kind), warning.text));
  }
  out["warnings"] = warnings;
  out["error"] = py::none();
  if (result.error) {
    out["error"] = py::make_tuple(result.error->number, result.error->quantity, result.error->text,
                                  error_text(result));
  }
  return out;
}

// The values of each array in the model's units, checked to have `count` values.
std::vector<std::pair<std::size_t, std::vector<double>>> model_columns(
    const InputArrays& arrays, std::optional<std::size_t> count, UnitSystem units) {
  std::vector<std::pair<std::size_t, std::vector<double>>> columns;
  for (const auto& [index, array] : arrays) {
    if (index >= kEveryInputCount) throw py::value_error("no input quantity at that position");
    if (array.ndim() != 1) throw py::value_error("input values must be one-dimensional");
    if (count && static_cast<std::size_t>(array.shape(0)) != *count) {
      throw py::value_error("every input column must have one value per case");
    }
    std::vector<double> values(array.data(), array.data() + array.shape(0));
    for (double& value : values) value = model_input(index, value, units);
    columns.emplace_back(index, std::move(values));
  }
  return columns;
}

py::dict solve_grid(const InputValues& base, const PhysicsChoice& physics, const InputArrays& axes,
                    UnitSystem units, unsigned jobs, const py::object& progress) {
  std::vector<SweepAxis> grid_axes;
  for (auto& [index, values] : model_columns(axes, std::nullopt, units)) {
    grid_axes.push_back({index, std::move(values)});
  }
  const CaseInput base_input = case_input(base, physics, 0, units);
  const SweepGrid grid(base_input, std::move(grid_axes));
  return solve_frame(
      grid.size(), jobs, units, columns_of(base_input, axes),
      [&grid](std::size_t i) { return grid.case_at(i); }, progress);
}

// The physics of each case: the base case's correlations, with the codes of
// the "interior" and "radiation" columns.
std::vector<PhysicsOptions> case_physics(const PhysicsOptions& base, const CodeArray& interiors,
                                         const CodeArray& radiations, std::size_t count) {
  if (interiors.ndim() != 1 || radiations.ndim() != 1 ||
      static_cast<std::size_t>(interiors.shape(0)) != count ||
      static_cast<std::size_t>(radiations.shape(0)) != count) {
    throw py::value_error("every case must have its interior and radiation codes");
  }
  std::vector<PhysicsOptions> physics(count, base);
  for (std::size_t i = 0; i < count; ++i) {
    if (interiors.data()[i] > 1 || radiations.data()[i] > 1) {
      throw py::value_error("no interior or radiation form with that code");
    }
    physics[i].interior = static_cast<InteriorMethod>(interiors.data()[i]);
    physics[i].radiation = static_cast<RadiationForm>(radiations.data()[i]);
  }
  return physics;
}

py::dict solve_columns(const InputValues& base, const PhysicsChoice& base_physics,
                       const InputArrays& arrays, const CodeArray& interiors,
                       const CodeArray& radiations, std::size_t count, UnitSystem input_units,
                       UnitSystem units, unsigned jobs, const py::object& progress) {
  const CaseInput base_input = case_input(base, base_physics, 0, units);
  const auto columns = model_columns(arrays, count, input_units);
  const auto physics = case_physics(base_input.physics, interiors, radiations, count);
  return solve_frame(
      count, jobs, units, columns_of(base_input, arrays),
      [&](std::size_t i) {
        CaseInput input = base_input;
        for (const auto& [index, values] : columns) set_input_value(input, index, values[i]);
        input.physics = physics[i];
        return input;
      },
      progress);
}

// The impossible inputs of a case, as (quantity, text) pairs.
std::vector<std::pair<std::string, std::string>> input_problems(const InputValues& values) {
  std::vector<std::pair<std::string, std::string>> problems;
  for (const CaseError& problem : impossible_inputs(case_input(values, PhysicsChoice{}, 0))) {
    problems.emplace_back(problem.quantity, error_line(problem));
  }
  return problems;
}

// The name of each physics option's choice, in kPhysicsOptions order.
py::tuple choice_names(const PhysicsOptions& physics) {
  py::list names;
  for (std::size_t option = 0; option < kPhysicsOptionCount; ++option) {
    names.append(physics_choice(physics, option));
  }
  return py::tuple(names);
}

py::tuple read_cases(const std::string& path, std::optional<UnitSystem> units) {
  CaseFile file;
  {
    py::gil_scoped_release unlocked;
    file = read_case_file(path, units);
  }
  py::list cases;
  for (const NamedCase& named : file.cases) {
    cases.append(
        py::make_tuple(named.title, input_values(named.input), choice_names(named.input.physics)));
  }
  return py::make_tuple(unit_system_name(file.units), cases);
}

void define_enums(py::module_& m) {
  py::enum_<UnitSystem>(m, "UnitSystem").value("us", UnitSystem::us).value("si", UnitSystem::si);
  py::enum_<QuantityKind>(m, "QuantityKind")
      .value("heat_rate", QuantityKind::heat_rate)
      .value("conductance", QuantityKind::conductance)
      .value("temperature", QuantityKind::temperature)
      .value("length", QuantityKind::length)
      .value("roughness", QuantityKind::roughness)
      .value("conductivity", QuantityKind::conductivity)
      .value("ratio", QuantityKind::ratio)
      .value("as_entered", QuantityKind::as_entered)
      .value("flag", QuantityKind::flag)
      .value("mass_flow", QuantityKind::mass_flow)
      .value("specific_heat", QuantityKind::specific_heat)
      .value("burnup", QuantityKind::burnup)
      .value("percent", QuantityKind::percent)
      .value("inverse_length", QuantityKind::inverse_length)
      .value("temperature_difference", QuantityKind::temperature_difference)
      .value("density", QuantityKind::density)
      .value("stress", QuantityKind::stress)
      .value("pressure", QuantityKind::pressure)
      .value("volume", QuantityKind::volume)
      .value("micrometre", QuantityKind::micrometre)
      .value("fast_flux", QuantityKind::fast_flux)
      .value("flux_factor", QuantityKind::flux_factor)
      .value("time", QuantityKind::time);
  py::enum_<InteriorMethod>(m, "InteriorMethod")
      .value("classic", InteriorMethod::classic)
      .value("integral", InteriorMethod::integral);
  py::enum_<RadiationForm>(m, "RadiationForm")
      .value("classic", RadiationForm::classic)
      .value("grey_body", RadiationForm::grey_body);
  py::enum_<FuelConductivity>(m, "FuelConductivity")
      .value("classic", FuelConductivity::classic)
      .value("nfi", FuelConductivity::nfi)
      .value("constant", FuelConductivity::constant);
  py::enum_<CladdingConductivity>(m, "CladdingConductivity")
      .value("classic", CladdingConductivity::classic)
      .value("matpro", CladdingConductivity::matpro);
  py::enum_<GasConductivity>(m, "GasConductivity")
      .value("classic", GasConductivity::classic)
      .value("brokaw", GasConductivity::brokaw);
  py::enum_<ColumnSet>(m, "ColumnSet")
      .value("classic", ColumnSet::classic)
      .value("fuel", ColumnSet::fuel)
      .value("built", ColumnSet::built)
      .value("gapcon", ColumnSet::gapcon)
      .value("at_burnup", ColumnSet::at_burnup);
  py::enum_<GapState>(m, "GapState")
      .value("hot", GapState::hot)
      .value("as_fabricated", GapState::as_fabricated);
  py::enum_<GapModelSet>(m, "GapModelSet")
      .value("classic", GapModelSet::classic)
      .value("all", GapModelSet::all);
  py::enum_<GapConductance>(m, "GapConductance")
      .value("classic", GapConductance::classic)
      .value("fixed", GapConductance::fixed);
}

// The property correlations, vectorised over numpy arrays of every numeric
// argument.
void define_properties(py::module_& m) {
  using py::arg;
  m.def("fuel_conductivity", py::vectorize(&properties::fuel_conductivity), arg("model"), arg("T"),
        arg("burnup"), arg("gadolinia"), arg("density"), arg("units"));
  m.def("cladding_conductivity", py::vectorize(&properties::cladding_conductivity), arg("model"),
        arg("T"), arg("ISS"), arg("units"));
  m.def("gas_conductivity", py::vectorize(&properties::gas_conductivity), arg("model"), arg("T"),
        arg("XHE"), arg("XXE"), arg("units"));
  m.def("fuel_warnings", &properties::fuel_warnings, arg("model"), arg("T"), arg("burnup"),
        arg("gadolinia"), arg("density"), arg("units"));
  m.def("cladding_warnings", &properties::cladding_warnings, arg("model"), arg("T"), arg("ISS"),
        arg("units"));
  m.def("gas_warnings", &properties::gas_warnings, arg("model"), arg("T"), arg("units"));
  m.def("melting_temperature", py::vectorize(&properties::melting_temperature), arg("burnup"),
        arg("gadolinia"), arg("units"));
  m.def("kelvin", py::vectorize(&properties::kelvin), arg("T"), arg("units"));
  m.def("fuel_thermal_growth", py::vectorize(&properties::fuel_thermal_growth), arg("T"),
        arg("units"));
  m.def("cladding_thermal_growth", py::vectorize(&properties::cladding_thermal_growth), arg("T"),
        arg("units"));
  m.def("relocation", py::vectorize(&properties::relocation), arg("heat_rate"), arg("burnup"),
        arg("units"));
  m.def("densification", py::vectorize(&properties::densification), arg("burnup"),
        arg("resintering"), arg("density"));
  m.def("solid_swelling", py::vectorize(&properties::solid_swelling), arg("burnup"), arg("density"),
        arg("gadolinia"));
  m.def("gaseous_swelling", py::vectorize(&properties::gaseous_swelling), arg("T"), arg("burnup"),
        arg("units"));
  m.def("contact_conductance", py::vectorize(&properties::contact_conductance), arg("pressure"),
        arg("T"), arg("burnup"), arg("density"), arg("pellet_roughness"), arg("cladding_roughness"),
        arg("units"));
}

void define_tables(py::module_& m) {
  py::list inputs;
  for (const InputQuantity& q : kInputQuantities) {
    inputs.append(py::make_tuple(q.name, q.alias, q.kind, q.label));
  }
  m.attr("input_quantities") = inputs;
  py::list opt_in;
  for (const InputQuantity& q : kOptInInputQuantities) {
    opt_in.append(py::make_tuple(q.name, q.alias, q.kind, q.label));
  }
  m.attr("opt_in_quantities") = opt_in;
  py::list built;
  for (const InputQuantity& q : kBuiltInputQuantities) {
    built.append(py::make_tuple(q.name, q.alias, q.kind, q.label));
  }
  m.attr("built_quantities") = built;
  py::list fuel;
  for (const ResultColumn& c : kFuelColumns) fuel.append(py::make_tuple(c.name, c.kind, c.label));
  py::list hot_gap;
  for (const ResultColumn& c : kHotGapColumns) {
    hot_gap.append(py::make_tuple(c.name, c.kind, c.label));
  }
  m.attr("hot_gap_columns") = hot_gap;
  m.attr("fuel_columns") = fuel;
  py::list results;
  for (const ResultColumn& c : kResultColumns)
    results.append(py::make_tuple(c.name, c.kind, c.label));
  m.attr("result_columns") = results;
  py::list models;
  py::dict titles;
  for (GapModel model : kGapModels) {
    models.append(model_name(model));
    titles[py::str(std::string(model_name(model)))] = model_title(model);
  }
  m.attr("model_names") = models;
  py::list classic_models;
  for (GapModel model : kClassicGapModels) classic_models.append(model_name(model));
  m.attr("classic_model_names") = classic_models;
  py::list rod_quantities;
  for (const InputQuantity& q : kRodQuantities) {
    rod_quantities.append(py::make_tuple(q.name, q.alias, q.kind, q.label));
  }
  m.attr("rod_quantities") = rod_quantities;
  py::list life_quantities;
  for (const InputQuantity& q : kLifeQuantities) {
    life_quantities.append(py::make_tuple(q.name, q.alias, q.kind, q.label));
  }
  m.attr("life_quantities") = life_quantities;
  m.def("find_life_quantity", &find_life_quantity, py::arg("name"));
  m.attr("model_titles") = titles;
  // The physics options in order, and the names of each one's choices
  // ("interior_names" ...), indexed by the codes of its column.
  py::list options;
  for (std::size_t option = 0; option < kPhysicsOptionCount; ++option) {
    const std::string name(kPhysicsOptions[option].name);
    options.append(name);
    py::list choices;
    for (const std::string_view choice : physics_choices(option)) choices.append(choice);
    m.attr((name + "_names").c_str()) = py::tuple(choices);
  }
  m.attr("physics_options") = py::tuple(options);
  m.attr("fuel_melting_temperature") = kFuelMeltingTemperature;
  m.attr("default_inputs") = input_values(CaseInput{});
  m.attr("most_profile_points") = kMostProfilePoints;
  m.attr("max_slices") = kMaxSlices;
  m.attr("version") = kVersion;
}

// A function of a map's grids and of what its chunks share, each given as
// an argument of its own: work(request, grids).
template <typename Work>
void define_map_function(py::module_& m, const char* name, Work work) {
  using py::arg;
  m.def(
      name,
      [work](const InputValues& base, const PhysicsChoice& physics, const RodValues& rod,
             const std::string& shape, const std::vector<std::pair<double, double>>& table,
             bool burnup_follows_power, std::size_t nodes, const std::vector<MapGrid>& grids,
             const std::vector<std::size_t>& outputs, UnitSystem units, unsigned jobs) {
        for (const std::size_t c : outputs) {
          if (c >= kOutputColumnCount) throw py::value_error("no output column at that position");
        }
        return work(
            {base, physics, rod, {shape, table, burnup_follows_power}, nodes, outputs, units, jobs},
            grids);
      },
      arg("base"), arg("physics"), arg("rod"), arg("shape"), arg("table"),
      arg("burnup_follows_power"), arg("nodes"), arg("grids"), arg("outputs"), arg("units"),
      arg("jobs"));
}

}  // namespace

}  // namespace rodheat::python

PYBIND11_MODULE(_core, m) {
  using namespace rodheat;
  using namespace rodheat::python;
  using py::arg;
  m.doc() = "The rodheat library interface; use the rodheat package instead.";
  define_enums(m);
  define_tables(m);
  define_properties(m);
  py::register_exception<CaseFileError>(m, "CaseFileError", PyExc_ValueError);
  // A table too large and a property input no correlation takes raise the
  // package's own TableSizeError and InputError, whatever call found them.
  py::register_exception_translator([](std::exception_ptr thrown) {
    try {
      if (thrown) std::rethrow_exception(thrown);
    } catch (const TableSizeError& error) {
      const py::object raised = py::module_::import("rodheat._errors").attr("TableSizeError");
      PyErr_SetString(raised.ptr(), error.what());
    } catch (const properties::PropertyInputError& error) {
      const py::object raised = py::module_::import("rodheat._errors").attr("InputError");
      PyErr_SetObject(raised.ptr(), raised(error.what(), error.quantity()).ptr());
    }
  });
  m.def("check_table_memory", &check_table_memory, arg("bytes"), arg("what"), arg("advice"));

  m.def("find_input", &find_input, arg("name"));
  m.def("parse_unit_system", &parse_unit_system, arg("text"));
  m.def("parse_interior", &parse_interior, arg("text"));
  m.def("parse_radiation", &parse_radiation, arg("text"));
  m.def("parse_fuel_conductivity", &parse_fuel_conductivity, arg("text"));
  m.def("parse_cladding_conductivity", &parse_cladding_conductivity, arg("text"));
  m.def("parse_gas_conductivity", &parse_gas_conductivity, arg("text"));
  m.def("parse_gap_conductance", &parse_gap_conductance, arg("text"));
  m.def("parse_gap_state", &parse_gap_state, arg("text"));
  m.def("parse_gap_models", &parse_gap_models, arg("text"));
  m.def(
      "physics_preset",
      [](std::string_view text, std::int32_t ISS) -> std::optional<py::tuple> {
        const auto preset = parse_physics_preset(text, ISS);
        if (!preset) return std::nullopt;
        return choice_names(*preset);
      },
      arg("text"), arg("ISS"));
  m.def(
      "uses_fuel_physics",
      [](const InputValues& values, const PhysicsChoice& physics) {
        return uses_fuel_physics(case_input(values, physics, 0));
      },
      arg("values"), arg("physics"));
  m.def(
      "column_set",
      [](const InputValues& values, const PhysicsChoice& physics) {
        return column_set(case_input(values, physics, 0));
      },
      arg("values"), arg("physics"));
  m.def(
      "has_model_row",
      [](const InputValues& values, const PhysicsChoice& physics, const std::string& model) {
        const CaseInput input = case_input(values, physics, 0);
        for (const GapModel each : kGapModels) {
          if (model_name(each) == model) return has_model_row(input, each);
        }
        throw py::value_error(model + " is not a gap model");
      },
      arg("values"), arg("physics"), arg("model"));
  m.def("shown_input_count", &shown_input_count, arg("columns"));
  m.def("shown_option_count", &shown_option_count, arg("columns"));
  m.def("shown_hot_gap_count", &shown_hot_gap_count, arg("columns"));
  m.def("unit_name", &unit_name, arg("kind"), arg("units"));
  m.def("to_units", &to_units, arg("kind"), arg("model_value"), arg("units"));
  m.def("model_input", &model_input, arg("index"), arg("value"), arg("units"));
  m.def("shown_input", &shown_input, arg("index"), arg("model_value"), arg("units"));
  m.def("default_jobs", &default_jobs);
  m.def("solve", &solve_one, arg("values"), arg("physics"), arg("units"),
        arg("profile_points") = 21);
  m.def("input_problems", &input_problems, arg("values"));
  m.def("solve_grid", &solve_grid, arg("base"), arg("physics"), arg("axes"), arg("units"),
        arg("jobs"), arg("progress"));
  m.def("solve_columns", &solve_columns, arg("base"), arg("physics"), arg("columns"),
        arg("interiors"), arg("radiations"), arg("count"), arg("input_units"), arg("units"),
        arg("jobs"), arg("progress"));
  m.def("read_case_file", &read_cases, arg("path"), arg("units") = std::nullopt);
  m.def("from_units", &from_units, arg("kind"), arg("value"), arg("units"));
  m.def("find_rod_quantity", &find_rod_quantity, arg("name"));
  m.def(
      "solve_rod",
      [](const InputValues& base, const PhysicsChoice& physics, const RodValues& values,
         const std::string& shape, const std::vector<std::pair<double, double>>& table,
         bool burnup_follows_power, UnitSystem units, unsigned jobs) {
        return solve_rod_frame(base, physics, values, {shape, table, burnup_follows_power}, units,
                               jobs);
      },
      arg("base"), arg("physics"), arg("rod"), arg("shape"), arg("table"),
      arg("burnup_follows_power"), arg("units"), arg("jobs"));
  m.def(
      "run_life",
      [](const InputValues& base, const PhysicsChoice& physics, const LifeHistoryTuple& history,
         const std::optional<LifeRodArguments>& rod, UnitSystem units, unsigned jobs) {
        std::optional<LifeRod> whole;
        if (rod) {
          const auto& [values, shape, table] = *rod;
          whole = LifeRod{values, {shape, table, false}};
        }
        return run_life_frame(base, physics, life_history(history), whole, units, jobs);
      },
      arg("base"), arg("physics"), arg("history"), arg("rod"), arg("units"), arg("jobs"));
  define_map_function(m, "map_problem", &map_problem);
  define_map_function(m, "map_layout", &map_layout);
  define_map_function(m, "solve_map", &solve_map_chunk);
  define_uncertainty(m);
}
