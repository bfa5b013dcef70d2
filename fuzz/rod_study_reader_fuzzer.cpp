// Fuzzing the readers of a rod and of an uncertainty study: the input is a
// labelled .toml case file, read as `rodheat rod` and `rodheat uncertainty`
// read it, and the rod and the study it gives are solved. Sizes (slices,
// samples, Sobol rows) are limited only by the library's own refusals: the
// rod's checks, and a study's overflow and memory checks, which every study
// passes through before a larger one than kLargestSolvedStudy runs is left
// unsolved. Every reading must end with the file's data or its error, and
// what is solved must be finite (rod_and_study_fault).
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "support/fuzz_cases.hpp"
#include "support/temp_dir.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rodheat::testing;
  const std::string path = process_temp_dir().file("rod.toml");
  write_file(path, std::string_view(reinterpret_cast<const char*>(data), size));
  if (!rod_and_study_fault(path).empty()) abort();
  return 0;
}
