#include "rodheat/case_files.hpp"

namespace rodheat {

CaseFile read_case_file(const std::string& path, std::optional<UnitSystem>) {
  throw CaseFileError(path + ": case files are not read yet");
}

}  // namespace rodheat
