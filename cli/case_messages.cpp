#include "cli/case_messages.hpp"

#include "cli/quoted_text.hpp"

namespace rodheat::cli {

std::string case_name(std::size_t number, std::string_view title) {
  std::string name = "case " + std::to_string(number);
  if (!title.empty()) name += " (" + one_line_text(title) + ")";
  return name;
}

void append_case_messages(std::string& out, const CaseOutcome& outcome) {
  const CaseResult& result = outcome.result;
  if (result.warnings.empty() && !result.error) return;
  const std::string name = case_name(outcome.number, outcome.title);
  for (const CaseWarning& warning : result.warnings) {
    out += "rodheat: " + name + ": warning: " + warning.text + '\n';
  }
  if (result.error) out += "rodheat: " + name + ": error: " + error_line(*result.error) + '\n';
}

}  // namespace rodheat::cli
