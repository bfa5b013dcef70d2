#include "support/fuzz_cases.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>
#include <exception>
#include <filesystem>
#include <variant>

#include "records/case_record.hpp"
#include "records/free_form.hpp"
#include "records/units.hpp"
#include "rodheat/case_files.hpp"
#include "rodheat/pin_map.hpp"
#include "rodheat/rod.hpp"
#include "rodheat/table_size.hpp"
#include "rodheat/uncertainty.hpp"
#include "support/temp_dir.hpp"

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

namespace {

std::string rod_fault(const std::string& path) {
  std::optional<RodFile> file;
  try {
    file = read_rod_file(path);
  } catch (const CaseFileError&) {
    return "";
  }
  const RodResult rod = solve_rod(file->rod, 1);
  if (rod.error) return rod.slices.empty() ? "" : "a refused rod has slices";
  if (!std::isfinite(rod.TOUTLET)) return "the rod's TOUTLET is not finite";
  for (const RodSlice& slice : rod.slices) {
    if (!std::isfinite(slice.z) || !std::isfinite(slice.input.QLIN) ||
        !std::isfinite(slice.input.TBULK) || !(slice.input.QLIN > 0)) {
      return "slice " + std::to_string(slice.number) + " has a height or input not finite";
    }
  }
  return "";
}

bool finite_or_absent(std::optional<double> value) {
  return !value || std::isfinite(*value);
}

std::string study_fault(const std::string& path) {
  std::optional<UncertaintySettings> settings;
  CaseFile file;
  try {
    file = read_labelled_case_file(path, UnitSystem::us);
    settings = read_uncertainty_table(path, file.units);
  } catch (const CaseFileError&) {
    return "";
  }
  if (!settings || file.cases.size() != 1) return "";
  const CaseInput& nominal = file.cases.front().input;
  try {
    if (check_uncertainty(nominal, *settings, 1) > kLargestSolvedStudy) return "";
    const UncertaintyResult result = run_uncertainty(nominal, *settings, file.units, 1);
    for (const OutputSummary& summary : result.summary) {
      if (!std::isfinite(summary.mean) || !finite_or_absent(summary.upper_95_95)) {
        return "a study's summary is not finite";
      }
    }
  } catch (const SpreadError&) {
  } catch (const TableSizeError&) {
  }
  return "";
}

}  // namespace

std::string rod_and_study_fault(const std::string& path) {
  // The floating-point flags the plain double arithmetic of a rod or a study
  // raises are the caller's no more after it than before.
  std::fenv_t caller;
  std::feholdexcept(&caller);
  const std::string rod = rod_fault(path);
  const std::string fault = rod.empty() ? study_fault(path) : rod;
  std::fesetenv(&caller);
  return fault;
}

std::string write_map_input(const std::string& folder, std::string_view data) {
  std::optional<std::string_view> rest = data;
  for (std::size_t part = 0; part < kMapPartNames.size(); ++part) {
    const std::string path = folder + "/" + std::string(kMapPartNames[part]);
    if (!rest) {
      std::error_code ignored;
      std::filesystem::remove(path, ignored);
      continue;
    }
    const bool last = part + 1 == kMapPartNames.size();
    const std::size_t mark = last ? std::string_view::npos : rest->find(kMapPartMark);
    write_file(path, rest->substr(0, mark));
    rest = mark == std::string_view::npos ? std::nullopt
                                          : std::optional<std::string_view>(rest->substr(mark + 1));
  }
  return folder + "/" + std::string(kMapPartNames[0]);
}

namespace {

// Whether the message begins with a file's name and a colon: every name the
// harness gives is absolute, and so is every grid's beside it.
bool names_a_file(const std::string& message) {
  return message.starts_with('/') && message.find(':') != std::string::npos;
}

std::string pins_fault(const PinMap& map, const std::vector<MapPin>& pins) {
  const std::size_t nodes = std::max<std::size_t>(map.nodes, 1);
  for (std::size_t pin = 0; pin < pins.size(); ++pin) {
    const MapPin& solved = pins[pin];
    const std::string where = "pin " + std::to_string(pin);
    if (solved.row != pin / map.columns || solved.column != pin % map.columns) {
      return where + " is not where it stands";
    }
    if (!solved.fuel && (!solved.nodes.empty() || solved.error)) {
      return where + " is no fuel but has results";
    }
    if (solved.fuel && !solved.error && solved.nodes.size() != nodes) {
      return where + " has " + std::to_string(solved.nodes.size()) + " nodes and no error";
    }
  }
  return "";
}

std::string map_reading_fault(const std::string& path) {
  std::optional<MapFile> file;
  try {
    file = read_map_file(path);
  } catch (const CaseFileError& error) {
    return names_a_file(error.what()) ? ""
                                      : "the error names no file: " + std::string(error.what());
  } catch (const std::exception& error) {
    return "the reading threw another exception: " + std::string(error.what());
  }
  const PinMap& map = file->map;
  if (!impossible_map_inputs(map).empty()) return "";
  if (map.pin_count() * std::max<std::size_t>(map.nodes, 1) > kLargestSolvedMap) return "";
  return pins_fault(map, solve_pins(map, 0, map.pin_count(), 1));
}

}  // namespace

std::string map_fault(const std::string& path) {
  std::fenv_t caller;
  std::feholdexcept(&caller);
  const std::string fault = map_reading_fault(path);
  std::fesetenv(&caller);
  return fault;
}

}  // namespace rodheat::testing
