// Fuzzing the reader of a map: the input is split at its first three '~'
// into a map file map.toml and the grid files a.csv, b.csv and c.csv beside
// it, read as `rodheat map` reads them (read_map_file); a map the library
// accepts and of at most kLargestSolvedMap slices is solved. The reading must
// end with the map or a CaseFileError naming a file (no other exception, no
// abort), and every fuel pin must come back with its results or its error
// (map_fault).
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "support/fuzz_cases.hpp"
#include "support/temp_dir.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rodheat::testing;
  const std::string path = write_map_input(
      process_temp_dir().path(), std::string_view(reinterpret_cast<const char*>(data), size));
  if (const std::string fault = map_fault(path); !fault.empty()) {
    std::fprintf(stderr, "map_reader: %s\n", fault.c_str());
    abort();
  }
  return 0;
}
