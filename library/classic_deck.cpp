#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include "errors/run_end.hpp"
#include "records/case_record.hpp"
#include "records/free_form.hpp"
#include "records/units.hpp"
#include "rodheat/case_files.hpp"

namespace rodheat {

namespace {

// A field that the read did not assign still holds this pattern (a NaN that
// no number read from text can be), and takes the carried value instead.
constexpr std::uint32_t kUnassignedBits = 0x7fc0dec0u;
constexpr std::int32_t kUnassignedFlag = std::numeric_limits<std::int32_t>::min();

bool unassigned(float value) {
  return std::bit_cast<std::uint32_t>(value) == kUnassignedBits;
}

// A case record whose every field is still unassigned.
CaseInput unassigned_record() {
  CaseInput record;
  for (const ReadTarget& target : case_record_targets(record)) {
    if (auto* real = std::get_if<float*>(&target)) **real = std::bit_cast<float>(kUnassignedBits);
  }
  record.ISS = kUnassignedFlag;
  return record;
}

// The number of assigned fields, and whether every real field was assigned
// (the cladding flag is never carried: every pass of the case loop resets it).
struct Assigned {
  std::size_t count = 0;
  bool every_real = true;
};

Assigned assigned_fields(CaseInput& w) {
  Assigned assigned;
  const auto targets = case_record_targets(w);
  for (std::size_t i = 0; i < kCaseFieldCount; ++i) {
    if (auto* real = std::get_if<float*>(&targets[i])) {
      const bool is_assigned = !unassigned(**real);
      assigned.count += is_assigned ? 1 : 0;
      assigned.every_real = assigned.every_real && is_assigned;
    } else {
      assigned.count += w.ISS != kUnassignedFlag ? 1 : 0;
    }
  }
  return assigned;
}

// The case read: assigned fields as read, the others carried from the
// previous case as the model left it (the cladding flag is 0, as every pass
// of the classic case loop resets it).
CaseInput completed(CaseInput& read, const CaseInput& carried) {
  CaseInput input = carried;
  input.ISS = read.ISS == kUnassignedFlag ? 0 : read.ISS;
  const auto targets = case_record_targets(read);
  for (std::size_t i = 0; i < kCaseFieldCount; ++i) {
    if (i == kIssPosition) continue;
    const float value = **std::get_if<float*>(&targets[i]);
    if (!unassigned(value)) set_input_value(input, i, value);
  }
  return input;
}

std::string run_error_text(const RunError& error) {
  return "F" + std::to_string(error.number) + " " + error.text;
}

}  // namespace

CaseFile read_classic_deck(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    throw CaseFileError(path + ": no such case file");
  }
  CaseFile file{UnitSystem::us, {}};
  Units deck_units(ConsoleStreams{-1, -1});
  try {
    deck_units.connect_unit(kCaseUnit, path);
  } catch (const RunError& open_error) {
    throw CaseFileError(path + ": " + run_error_text(open_error));
  }
  for (;;) {
    CaseInput read = unassigned_record();
    try {
      read_free_form(deck_units, kCaseUnit, case_record_targets(read));
    } catch (const RunError& read_error) {
      const std::size_t count = assigned_fields(read).count;
      // The end of the deck, or the stop answer's lone 0 echoed after it.
      const bool at_end = count == 0 || (count == 1 && read.QLIN == 0);
      if (read_error.number == 6501 && at_end) break;
      // The fields before the one that failed were read.
      const std::size_t position = assigned_fields(read).count;
      throw CaseFileError(path + ": case " + std::to_string(file.cases.size() + 1) + ", value " +
                          std::to_string(position + 1) + " (" +
                          std::string(kInputQuantities[std::min(position, kInputCount - 1)].name) +
                          "): " + run_error_text(read_error));
    }
    // A field left empty keeps what the previous case's field held once the
    // model had run on it; only then is that case solved here.
    const CaseInput carried = assigned_fields(read).every_real ? CaseInput{}
                              : file.cases.empty()             ? zero_case_record()
                                                   : solve(file.cases.back().input).record;
    file.cases.push_back({"", completed(read, carried)});
  }
  return file;
}

}  // namespace rodheat
