#include "cli/standard_input_file.hpp"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "cli/usage_error.hpp"

namespace rodheat::cli {

StandardInputFile::StandardInputFile() {
  const std::string text(std::istreambuf_iterator<char>(std::cin), {});
  const bool labelled = text.find_first_of("=[") != std::string::npos;
  path_ = (std::filesystem::temp_directory_path() /
           ("rodheat-stdin-" + std::to_string(::getpid()) + (labelled ? ".toml" : ".in")))
              .string();
  std::ofstream file(path_, std::ios::binary | std::ios::trunc);
  file << text;
  if (!file.flush()) throw UsageError("cannot keep standard input in " + path_);
}

StandardInputFile::~StandardInputFile() {
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

}  // namespace rodheat::cli
