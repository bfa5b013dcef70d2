#include "rodheat/case_files.hpp"

namespace rodheat {

CaseFile read_case_file(const std::string& path, std::optional<UnitSystem> units) {
  if (path.ends_with(".toml")) return read_labelled_case_file(path, units.value_or(UnitSystem::us));
  return read_classic_deck(path);
}

}  // namespace rodheat
