#include "support/case_folders.hpp"

#include <algorithm>
#include <cctype>

namespace rodheat::testing {

std::vector<std::string> folder_names(const std::filesystem::path& directory,
                                      const std::string& holding) {
  std::vector<std::string> names;
  if (!std::filesystem::is_directory(directory)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    if (!entry.is_directory()) continue;
    if (!holding.empty() && !std::filesystem::exists(entry.path() / holding)) continue;
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string folder_test_name(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
      '_');
  return name;
}

}  // namespace rodheat::testing
