// Solving many cases on several threads and writing their document in case
// order, a chunk at a time, so that memory stays flat however many cases
// there are and the text is the same for any number of threads.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "cli/case_format.hpp"
#include "cli/output_file.hpp"

namespace rodheat::cli {

// The cases of a command: case i (from 0), its title and, for rodheat run,
// the file it came from (empty function otherwise). Each is called from
// several threads at once.
struct CaseSource {
  std::size_t count;
  std::function<CaseInput(std::size_t)> input;
  std::function<std::string_view(std::size_t)> title;
  std::function<std::string_view(std::size_t)> source = {};
};

// Writes the whole document of the cases to `out` (jobs 0: every core), the
// warnings and errors of the cases to standard error (summed up past the
// first few; quiet: only the count of failed cases), and a progress bar when
// that is a terminal. Returns the number of cases that failed.
std::size_t stream_cases(const CaseSource& cases, unsigned jobs, const CaseFormat& format,
                         OutputFile& out, bool quiet);

}  // namespace rodheat::cli
