#include "support/fuzz_cases.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <variant>

#include "records/case_record.hpp"
#include "records/free_form.hpp"
#include "records/units.hpp"

namespace rodheat::testing {

RunInput split_run_input(std::string_view data) {
  const std::size_t mark = data.find(kCaseFileMark);
  if (mark == std::string_view::npos) return {std::string(data), std::nullopt};
  return {std::string(data.substr(0, mark)), std::string(data.substr(mark + 1))};
}

bool holds_non_finite_mark(std::string_view text) {
  constexpr std::array<std::string_view, 4> kMarks = {"NAN", "INF", "nan", "inf"};
  return std::any_of(kMarks.begin(), kMarks.end(), [text](std::string_view mark) {
    return text.find(mark) != std::string_view::npos;
  });
}

namespace {

bool reals_finite(const std::array<ReadTarget, kCaseFieldCount>& targets) {
  return std::all_of(targets.begin(), targets.end(), [](const ReadTarget& target) {
    const auto* real = std::get_if<float*>(&target);
    return real == nullptr || std::isfinite(**real);
  });
}

long file_size(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? static_cast<long>(info.st_size) : 0;
}

}  // namespace

CaseFileReading read_case_file(const std::string& path) {
  CaseFileReading reading;
  // The reading never touches the console, so it needs no standard streams.
  Units units(ConsoleStreams{-1, -1});
  CaseInput record;
  const auto targets = case_record_targets(record);
  const long read_limit = file_size(path) + 1;
  try {
    units.connect_unit(kCaseUnit, path);
    for (long read = 0; read < read_limit; ++read) {
      read_free_form(units, kCaseUnit, targets);
      ++reading.cases_read;
      reading.values_finite = reading.values_finite && reals_finite(targets);
    }
  } catch (const RunError& error) {
    reading.end = error;
  }
  units.close_all_units();
  return reading;
}

bool is_reader_error(const RunError& error) {
  constexpr std::array<int, 11> kNumbers = {6100, 6101, 6102, 6103, 6104, 6302,
                                            6303, 6501, 6502, 6503, 6504};
  return error.kind == StatementKind::Read &&
         std::find(kNumbers.begin(), kNumbers.end(), error.number) != kNumbers.end();
}

}  // namespace rodheat::testing
