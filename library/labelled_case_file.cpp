#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "library/toml_places.hpp"
#include "rodheat/case_files.hpp"

namespace rodheat {

namespace {

// A physics choice of a case, read with its parse function.
template <typename Parse, typename Choice>
void apply_choice(const std::string& path, const toml::key& key, const toml::node& node,
                  Parse parse, std::string_view choices, Choice& choice) {
  const auto chosen = parse(string_of(path, key, node));
  if (!chosen) fail(path, node.source(), key.str(), "must be " + std::string(choices));
  choice = *chosen;
}

// The keys choosing a correlation or the gap conductance; they apply after a
// `physics` preset.
bool apply_correlation(const std::string& path, const toml::key& key, const toml::node& node,
                       CaseInput& input) {
  const std::string_view name = key.str();
  PhysicsOptions& physics = input.physics;
  if (name == "fuel_conductivity") {
    apply_choice(path, key, node, parse_fuel_conductivity, "\"classic\", \"nfi\" or \"constant\"",
                 physics.fuel_conductivity);
  } else if (name == "cladding_conductivity") {
    apply_choice(path, key, node, parse_cladding_conductivity, "\"classic\" or \"matpro\"",
                 physics.cladding_conductivity);
  } else if (name == "gas_conductivity") {
    apply_choice(path, key, node, parse_gas_conductivity, "\"classic\" or \"brokaw\"",
                 physics.gas_conductivity);
  } else if (name == "gap_conductance") {
    apply_choice(path, key, node, parse_gap_conductance, "\"classic\" or \"fixed\"",
                 physics.gap_conductance);
  } else if (name == "gap_state") {
    apply_choice(path, key, node, parse_gap_state, "\"hot\" or \"as-fabricated\"",
                 physics.gap_state);
  } else if (name == "gap_models") {
    apply_choice(path, key, node, parse_gap_models, "\"classic\" or \"all\"", physics.gap_models);
  } else {
    return false;
  }
  return true;
}

bool is_correlation_key(std::string_view name) {
  return name.ends_with("_conductivity") || name == "gap_conductance" || name == "gap_state" ||
         name == "gap_models";
}

// The preset of a table, once its inputs (ISS among them) are applied.
void apply_preset(const std::string& path, const toml::key& key, const toml::node& node,
                  CaseInput& input) {
  const auto preset = parse_physics_preset(string_of(path, key, node), input.ISS);
  if (!preset) {
    fail(path, node.source(), key.str(), "must be \"classic\", \"modern\" or \"best-estimate\"");
  }
  input.physics = *preset;
}

// One key of a [defaults] or [[case]] table, applied to the case.
void apply(const std::string& path, UnitSystem units, const toml::key& key, const toml::node& node,
           CaseInput& input) {
  const std::string_view name = key.str();
  if (name == "interior") {
    const auto method = parse_interior(string_of(path, key, node));
    if (!method) fail(path, node.source(), name, "must be \"classic\" or \"integral\"");
    input.physics.interior = *method;
    return;
  }
  if (name == "radiation") {
    const auto form = parse_radiation(string_of(path, key, node));
    if (!form) fail(path, node.source(), name, "must be \"classic\" or \"grey-body\"");
    input.physics.radiation = *form;
    return;
  }
  const std::optional<std::size_t> index = find_input(name);
  if (!index) fail(path, key.source(), name, "unknown quantity");
  const double value = number_of(path, name, node);
  const InputQuantity& quantity = input_quantity(*index);
  if (quantity.kind == QuantityKind::flag && std::trunc(value) != value) {
    fail(path, node.source(), name, "must be 0 or 1");
  }
  const double model_value = from_units(quantity.kind, value, units);
  if (quantity.kind != QuantityKind::flag && beyond_input_range(model_value)) {
    fail(path, node.source(), name, kBeyondInputRange);
  }
  set_input_value(input, *index, model_value);
}

// Applies a table's keys; `title`, when allowed, names the case. A `physics`
// preset applies after the inputs and before the single correlation choices,
// which override it, wherever the keys stand.
void apply_table(const std::string& path, UnitSystem units, const toml::table& table,
                 CaseInput& input, std::string* title) {
  std::vector<std::size_t> seen;
  for (auto&& [key, node] : table) {
    if (key.str() == "physics" || is_correlation_key(key.str())) continue;
    if (title != nullptr && key.str() == "title") {
      *title = string_of(path, key, node);
      continue;
    }
    if (const auto index = find_input(key.str())) {
      if (std::find(seen.begin(), seen.end(), *index) != seen.end()) {
        fail(path, key.source(), key.str(), "given twice (by its name and its alias)");
      }
      seen.push_back(*index);
    }
    apply(path, units, key, node, input);
  }
  if (const toml::node* preset = table.get("physics")) {
    apply_preset(path, toml::key("physics"), *preset, input);
  }
  for (auto&& [key, node] : table) {
    if (is_correlation_key(key.str()) && !apply_correlation(path, key, node, input)) {
      fail(path, key.source(), key.str(), "unknown quantity");
    }
  }
}

}  // namespace

CaseFile read_labelled_case_file(const std::string& path, UnitSystem units) {
  const toml::table document = parsed_file(path);
  CaseFile file{units, {}};
  CaseInput defaults;
  const toml::array* cases = nullptr;
  // The units first: every value of the file is in them.
  if (const toml::node* stated = document.get("units")) {
    const auto system = parse_unit_system(string_of(path, toml::key("units"), *stated));
    if (!system) fail(path, stated->source(), "units", "must be \"us\" or \"si\"");
    file.units = *system;
  }
  for (auto&& [key, node] : document) {
    if (key.str() == "units") continue;
    if (key.str() == "defaults") {
      apply_table(path, file.units, table_of(path, key, node), defaults, nullptr);
    } else if (key.str() == "uncertainty") {
      continue;  // the study of `rodheat uncertainty`: read_uncertainty_table
    } else if (key.str() == "case") {
      cases = node.as_array();
      if (cases == nullptr || !cases->is_array_of_tables()) {
        fail(path, node.source(), "case", "must be [[case]] tables");
      }
    } else if (key.str() != "rod" && key.str() != "map" && key.str() != "life") {
      // [rod] is the rod's, read by read_rod_file; [map] the map's, by
      // read_map_file; [life] the life's, by read_life_file
      fail(path, key.source(), key.str(), "unknown key (units, [defaults] or [[case]])");
    }
  }
  if (cases == nullptr) {
    file.cases.push_back({"", defaults});
    return file;
  }
  for (const toml::node& node : *cases) {
    NamedCase named{"", defaults};
    apply_table(path, file.units, *node.as_table(), named.input, &named.title);
    file.cases.push_back(std::move(named));
  }
  return file;
}

}  // namespace rodheat
