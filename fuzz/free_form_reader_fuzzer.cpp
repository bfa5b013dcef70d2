// Fuzzing the free-form reader over a case file: the input is the case file,
// read nineteen values at a time as answer 1 reads it. The reading must end
// with one of the reader's own errors (the end of the file at the latest) and
// put only finite values into the real fields.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "support/fuzz_cases.hpp"
#include "support/temp_dir.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rodheat::testing;
  const std::string path = process_temp_dir().file("rodheat.in");
  write_file(path, std::string_view(reinterpret_cast<const char*>(data), size));
  const CaseFileReading reading = read_case_file(path);
  if (!reading.end || !is_reader_error(*reading.end) || !reading.values_finite) abort();
  return 0;
}
