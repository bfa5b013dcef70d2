// Fuzzing the free-form reader over a case file: the input is the case file,
// read nineteen values at a time as answer 1 reads it. The reading must end
// with one of the reader's own errors (the end of the file at the latest) and
// put only finite values into the real fields.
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
  const std::string path = g_scratch + "/rodheat.in";
  write_file(path, std::string_view(reinterpret_cast<const char*>(data), size));
  const CaseFileReading reading = read_case_file(path);
  if (!reading.end || !is_reader_error(*reading.end) || !reading.values_finite) abort();
  return 0;
}
