// Test runs kept as folders: the folder names below a directory, and a test
// name made from a folder name.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace rodheat::testing {

// The names of the folders directly below a directory, sorted; none when the
// directory does not exist. With `holding`, only the folders holding that file.
std::vector<std::string> folder_names(const std::filesystem::path& directory,
                                      const std::string& holding = "");

// A folder name with every character that is not a letter or digit replaced
// by '_', as test names require.
std::string folder_test_name(const ::testing::TestParamInfo<std::string>& info);

}  // namespace rodheat::testing
