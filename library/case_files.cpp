#include "rodheat/case_files.hpp"

#include <filesystem>

namespace rodheat {

CaseFile read_case_file(const std::string& path, std::optional<UnitSystem> units) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) throw CaseFileError(path + ": no such case file");
  if (std::filesystem::is_directory(status)) {
    throw CaseFileError(path + ": a directory, not a case file");
  }
  if (path.ends_with(".toml")) return read_labelled_case_file(path, units.value_or(UnitSystem::us));
  return read_classic_deck(path);
}

}  // namespace rodheat
