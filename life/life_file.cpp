/*
 * Reads a life from a TOML case file: the [life] table gives the history, and the rest of the file
 * gives the base case and, where present, the rod. The base is read first, because it settles the
 * units in which the [life] table is then read. Each key of that table is tried as a life key and
 * then as a case input, whose list becomes one entry of step_inputs. Lengths and ranges are not
 * judged here but by impossible_life_inputs when the life is run.
 */
#include <toml++/toml.h>

#include <algorithm>
#include <vector>

#include "library/toml_places.hpp"
#include "rodheat/case_files.hpp"
#include "rodheat/life.hpp"

namespace rodheat {

namespace {

std::vector<double> numbers_of(const std::string& path, std::string_view key,
                               const toml::node& node, QuantityKind kind, UnitSystem units) {
  const toml::array* array = node.as_array();
  if (array == nullptr) fail(path, node.source(), key, "must be a list of numbers, one per time");
  std::vector<double> values;
  // Each number is converted on its own by the quantity's kind. An empty list is accepted here and
  // gives an empty vector.
  for (const toml::node& value : *array) {
    values.push_back(from_units(kind, number_of(path, key, value), units));
  }
  return values;
}

// FAST_FLUX: a list over the times, or a factor per unit heat rate.
void set_fast_flux(const std::string& path, std::string_view key, const toml::node& node,
                   LifeInput& life) {
  if (node.is_array()) {
    // Read as SI whatever the file's units, unlike the other lists; the factor below is likewise
    // taken as written.
    life.FAST_FLUX = numbers_of(path, key, node, QuantityKind::fast_flux, UnitSystem::si);
  } else {
    life.FLUX_FACTOR = number_of(path, key, node);
  }
}

// A key of the [life] table that is not a case input.
bool apply_life_key(const std::string& path, UnitSystem units, const toml::key& key,
                    const toml::node& node, LifeInput& life) {
  const std::string_view name = key.str();
  if (name == "times") {
    life.times = numbers_of(path, name, node, QuantityKind::time, units);
  } else if (name == "release") {
    life.release = boolean_of(path, name, node);
  } else if (name == "creep") {
    life.creep = boolean_of(path, name, node);
  } else if (same_name(name, "FAST_FLUX") || same_name(name, "fast-flux")) {
    set_fast_flux(path, name, node, life);
  } else if (const std::optional<std::size_t> index = find_life_quantity(name)) {
    const InputQuantity& quantity = kLifeQuantities[*index];
    set_life_value(life, *index, from_units(quantity.kind, number_of(path, name, node), units));
  } else {
    // Not an error yet: the caller goes on to look the key up among the case inputs.
    return false;
  }
  return true;
}

// The keys of a [life] table, in the file's units: a case input is a list
// over the times.
void apply_life_table(const std::string& path, UnitSystem units, const toml::table& table,
                      LifeInput& life) {
  std::vector<std::size_t> seen;
  for (auto&& [key, node] : table) {
    if (apply_life_key(path, units, key, node, life)) continue;
    const std::optional<std::size_t> index = find_input(key.str());
    if (!index) fail(path, key.source(), key.str(), "unknown life quantity or case input");
    // A name and its alias are different keys to TOML but lead to the same index, so the repeat is
    // caught by index and not by text.
    if (std::find(seen.begin(), seen.end(), *index) != seen.end()) {
      fail(path, key.source(), key.str(), "given twice (by its name and its alias)");
    }
    seen.push_back(*index);
    life.step_inputs.push_back(
        {*index, numbers_of(path, key.str(), node, input_quantity(*index).kind, units)});
  }
}

}  // namespace

bool has_life_table(const std::string& path) {
  // The ending is tested first, so a file with another ending is never parsed as TOML.
  return path.ends_with(".toml") && parsed_file(path).contains("life");
}

LifeFile read_life_file(const std::string& path, std::optional<UnitSystem> units) {
  if (!path.ends_with(".toml")) {
    throw CaseFileError(path +
                        ": a life is read from a labelled case file (a name ending in .toml)");
  }
  const RodFile rod = read_rod_file(path, units);
  LifeFile file{rod.units, rod.title, LifeInput{}};
  file.life.base = rod.rod.slice;
  // The file has been read once, so it parses.
  const toml::table document = toml::parse_file(path);
  // Set only when the file has a [rod] table. Otherwise life.rod stays empty and the stack length
  // comes from STACK_LENGTH.
  if (document.contains("rod")) file.life.rod = rod.rod;
  const toml::node* life = document.get("life");
  if (life == nullptr) throw CaseFileError(path + ": a life needs a [life] table of its history");
  apply_life_table(path, file.units, table_of(path, toml::key("life"), *life), file.life);
  return file;
}

}  // namespace rodheat
