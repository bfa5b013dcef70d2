#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "library/toml_places.hpp"
#include "rodheat/rod.hpp"

namespace rodheat {

namespace {

// `shape = [[z/L, power], ...]`: the points of a table shape.
AxialShape table_shape(const std::string& path, const toml::array& points) {
  AxialShape shape{ShapeKind::table, {}};
  for (const toml::node& point : points) {
    const toml::array* pair = point.as_array();
    if (pair == nullptr || pair->size() != 2) {
      fail(path, point.source(), "shape", "each point must be [z/L, relative power]");
    }
    shape.table.emplace_back(number_of(path, "shape", *pair->get(0)),
                             number_of(path, "shape", *pair->get(1)));
  }
  return shape;
}

AxialShape shape_of(const std::string& path, const toml::key& key, const toml::node& node) {
  if (const toml::array* points = node.as_array()) return table_shape(path, *points);
  const std::optional<ShapeKind> kind = parse_shape_kind(string_of(path, key, node));
  if (!kind) {
    fail(path, node.source(), key.str(),
         "must be \"flat\", \"cosine\" or a table [[z/L, relative power], ...]");
  }
  return {*kind, {}};
}

// The keys of a [rod] table, in the file's units.
void apply_rod_table(const std::string& path, UnitSystem units, const toml::table& table,
                     RodInput& rod) {
  std::vector<std::size_t> seen;
  for (auto&& [key, node] : table) {
    if (key.str() == "shape") {
      rod.shape = shape_of(path, key, node);
      continue;
    }
    if (key.str() == "burnup_follows_power") {
      rod.burnup_follows_power = boolean_of(path, key.str(), node);
      continue;
    }
    const std::optional<std::size_t> index = find_rod_quantity(key.str());
    if (!index) fail(path, key.source(), key.str(), "unknown rod quantity");
    if (std::find(seen.begin(), seen.end(), *index) != seen.end()) {
      fail(path, key.source(), key.str(), "given twice (by its name and its alias)");
    }
    seen.push_back(*index);
    const double value = number_of(path, key.str(), node);
    const InputQuantity& quantity = kRodQuantities[*index];
    if (quantity.name == "SLICES" && std::trunc(value) != value) {
      fail(path, node.source(), key.str(), "must be a whole number");
    }
    set_rod_value(rod, *index, from_units(quantity.kind, value, units));
  }
}

}  // namespace

RodFile read_rod_file(const std::string& path, std::optional<UnitSystem> units) {
  if (!path.ends_with(".toml")) {
    throw CaseFileError(path +
                        ": a rod is read from a labelled case file (a name ending in .toml)");
  }
  const CaseFile cases = read_labelled_case_file(path, units.value_or(UnitSystem::us));
  if (cases.cases.empty()) throw CaseFileError(path + ": the file holds no case");
  RodFile file{cases.units, cases.cases.front().title, RodInput{}};
  file.rod.slice = cases.cases.front().input;
  // The file has been read once, so it parses.
  const toml::table document = toml::parse_file(path);
  if (const toml::node* rod = document.get("rod")) {
    apply_rod_table(path, file.units, table_of(path, toml::key("rod"), *rod), file.rod);
  }
  return file;
}

}  // namespace rodheat
