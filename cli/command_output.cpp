#include "cli/command_output.hpp"

namespace rodheat::cli {

int write_command_output(const CaseSource& cases, const OutputOptions& options, UnitSystem units,
                         unsigned jobs, const std::vector<std::string>& input_files,
                         ColumnSet columns) {
  OutputFile out(options.output, input_files);
  const auto format = make_case_format(output_format(options, out.is_terminal()), units,
                                       static_cast<bool>(cases.source), columns);
  const std::size_t failed = stream_cases(cases, jobs, *format, out, options.quiet);
  return failed > 0 ? 1 : 0;
}

}  // namespace rodheat::cli
