// The case record: the nineteen input fields of a case in dialogue, echo and
// case-file order, as targets of the free-form reader.
#pragma once

#include <array>

#include "records/free_form.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat {

inline constexpr std::size_t kCaseFieldCount = 19;
inline constexpr std::size_t kIssPosition = 10;  // ISS, the only integer field

// The read targets of the case record, QLIN first.
std::array<ReadTarget, kCaseFieldCount> case_record_targets(CaseInput& record);

// The record before any case of a classic run: every field zero.
CaseInput zero_case_record();

}  // namespace rodheat
