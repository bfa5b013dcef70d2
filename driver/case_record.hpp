// The case record: the nineteen input fields of a case in dialogue, echo and
// case-file order.
#pragma once

#include <array>

#include "model/working_store.hpp"
#include "records/free_form.hpp"

namespace rodheat {

inline constexpr std::size_t kCaseFieldCount = 19;
inline constexpr std::size_t kIssPosition = 10;  // ISS, the only integer field

// The read targets of the case record, QLIN first.
std::array<ReadTarget, kCaseFieldCount> case_record_targets(WorkingStore& store);

}  // namespace rodheat
