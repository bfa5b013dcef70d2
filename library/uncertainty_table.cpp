// The [uncertainty] table of a labelled case file:
//
//   [uncertainty]
//   samples = 1000          # Monte Carlo runs
//   seed = 1
//   method = "random"       # or "lhs"
//   outputs = ["TO"]        # result columns
//   sobol = 0               # N of the Sobol design; 0: none
//
//   [uncertainty.spread]
//   QLIN = { normal = 0.3 }                 # sigma in the quantity's unit
//   HFILM = { normal = "10%" }              # sigma relative to the nominal value
//   GAP = { uniform = [0.005, 0.007] }      # low and high
//   RPEL = { uniform = "25%", bounds = [10, 60] }   # nominal +- half-width, truncated
#include <toml++/toml.h>

#include <limits>

#include "library/toml_places.hpp"
#include "rodheat/uncertainty.hpp"

namespace rodheat {

namespace {

std::size_t count_of(const std::string& path, const toml::key& key, const toml::node& node) {
  const std::optional<std::int64_t> value = node.value_exact<std::int64_t>();
  if (!value || *value < 0)
    fail(path, node.source(), key.str(), "must be a whole number, 0 or more");
  return static_cast<std::size_t>(*value);
}

std::array<double, 2> pair_of(const std::string& path, std::string_view key,
                              const toml::node& node) {
  const toml::array* values = node.as_array();
  if (values == nullptr || values->size() != 2) {
    fail(path, node.source(), key, "must be [low, high]");
  }
  return {number_of(path, key, *values->get(0)), number_of(path, key, *values->get(1))};
}

// A sigma or half-width: a number in the quantity's unit, or "10%".
SpreadWidth width_of(const std::string& path, std::string_view key, const toml::node& node) {
  if (node.is_string()) {
    const std::optional<SpreadWidth> width = parse_spread_width(*node.value<std::string>());
    if (!width) fail(path, node.source(), key, "must be a number or a percentage such as \"10%\"");
    return *width;
  }
  return {number_of(path, key, node), false};
}

SpreadEntry spread_entry(const std::string& path, UnitSystem units, const toml::key& key,
                         const toml::node& node) {
  const std::optional<std::size_t> quantity = find_input(key.str());
  if (!quantity) fail(path, key.source(), key.str(), "unknown quantity");
  SpreadEntry entry{*quantity, DistributionShape::normal, {0, false}, {}, {}, units};
  bool shaped = false;
  for (auto&& [part, value] : table_of(path, key, node)) {
    const std::string where = std::string(key.str()) + "." + std::string(part.str());
    if (part.str() == "bounds") {
      entry.bounds = pair_of(path, where, value);
      continue;
    }
    const std::optional<DistributionShape> shape = parse_distribution_shape(part.str());
    if (!shape || shaped) {
      fail(path, part.source(), where, "one of normal or uniform, and bounds, are allowed");
    }
    shaped = true;
    entry.shape = *shape;
    if (*shape == DistributionShape::uniform && value.is_array()) {
      entry.range = pair_of(path, where, value);
    } else {
      entry.width = width_of(path, where, value);
    }
  }
  if (!shaped) fail(path, node.source(), key.str(), "needs normal = ... or uniform = ...");
  return entry;
}

std::vector<std::string> outputs_of(const std::string& path, const toml::key& key,
                                    const toml::node& node) {
  const toml::array* names = node.as_array();
  if (names == nullptr) fail(path, node.source(), key.str(), "must be a list of result names");
  std::vector<std::string> outputs;
  for (const toml::node& name : *names) outputs.push_back(string_of(path, key, name));
  return outputs;
}

void apply_setting(const std::string& path, UnitSystem units, const toml::key& key,
                   const toml::node& node, UncertaintySettings& settings) {
  const std::string_view name = key.str();
  if (name == "samples") {
    settings.samples = count_of(path, key, node);
  } else if (name == "seed") {
    settings.seed = count_of(path, key, node);
  } else if (name == "sobol") {
    settings.sobol = count_of(path, key, node);
  } else if (name == "method") {
    const auto method = parse_sampling_method(string_of(path, key, node));
    if (!method) fail(path, node.source(), name, "must be \"random\" or \"lhs\"");
    settings.method = *method;
  } else if (name == "outputs") {
    settings.outputs = outputs_of(path, key, node);
  } else if (name == "spread") {
    for (auto&& [quantity, spread] : table_of(path, key, node)) {
      settings.spread.push_back(spread_entry(path, units, quantity, spread));
    }
  } else {
    fail(path, key.source(), name,
         "unknown key (samples, seed, method, outputs, sobol or [uncertainty.spread])");
  }
}

}  // namespace

std::optional<UncertaintySettings> read_uncertainty_table(const std::string& path,
                                                          UnitSystem units) {
  const toml::table document = parsed_file(path);
  const toml::node* table = document.get("uncertainty");
  if (table == nullptr) return std::nullopt;
  UncertaintySettings settings;
  for (auto&& [key, node] : table_of(path, toml::key("uncertainty"), *table)) {
    apply_setting(path, units, key, node, settings);
  }
  return settings;
}

}  // namespace rodheat
