// How a case's warnings and error read on one line each: in the table and
// CSV outputs, and on standard error, where each line names its case.
#pragma once

#include <string>
#include <string_view>

#include "cli/case_format.hpp"

namespace rodheat::cli {

// "case 3", or "case 3 (hot channel)" when the case has a title.
std::string case_name(std::size_t number, std::string_view title);

// Appends the standard-error lines of a case: "rodheat: case 3: warning: ..."
// for each warning in order, then "rodheat: case 3: error: ..." if it failed.
void append_case_messages(std::string& out, const CaseOutcome& outcome);

}  // namespace rodheat::cli
