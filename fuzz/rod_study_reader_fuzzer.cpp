// Fuzzing the readers of a rod and of an uncertainty study: the input is a
// labelled .toml case file, read as `rodheat rod` and `rodheat uncertainty`
// read it, and the rod and the study it gives are solved. Sizes (slices,
// samples, Sobol rows) are limited only by the library's own refusals: the
// rod's checks, and a study's overflow and memory checks, which every study
// passes through before a larger one than kLargestSolvedStudy runs is left
// unsolved. Every reading must end with the file's data or its error, and
// what is solved must be finite (rod_and_study_fault).
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "support/fuzz_cases.hpp"
#include "support/temp_dir.hpp"

namespace {

std::string g_scratch;

void remove_scratch() {
  std::error_code ignored;
  std::filesystem::remove_all(g_scratch, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string pattern = (std::filesystem::temp_directory_path() / "rodheat-fuzz-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) abort();
  g_scratch = pattern;
  std::atexit(remove_scratch);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rodheat::testing;
  const std::string path = g_scratch + "/rod.toml";
  write_file(path, std::string_view(reinterpret_cast<const char*>(data), size));
  if (!rod_and_study_fault(path).empty()) abort();
  return 0;
}
