// The output of a command: its cases solved and written in the chosen format
// to standard output or the -o file.
#pragma once

#include <string>
#include <vector>

#include "cli/case_stream.hpp"
#include "cli/command_options.hpp"

namespace rodheat::cli {

// Exit status 1 when a case failed, 0 otherwise (jobs 0: every core). The
// output may not replace any of the input files. With the fuel or built columns the
// outputs carry the opt-in columns.
int write_command_output(const CaseSource& cases, const OutputOptions& options, UnitSystem units,
                         unsigned jobs, const std::vector<std::string>& input_files,
                         ColumnSet columns);

}  // namespace rodheat::cli
