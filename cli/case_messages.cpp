#include "cli/case_messages.hpp"

namespace rodheat::cli {
namespace {

// A title on one line: a line end or another control character shows as its
// escape, so that no title can start a line of its own.
std::string escaped(std::string_view text) {
  static constexpr std::string_view kHex = "0123456789abcdef";
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
      ((out += "\\x") += kHex[byte >> 4]) += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string case_name(std::size_t number, std::string_view title) {
  std::string name = "case " + std::to_string(number);
  if (!title.empty()) name += " (" + escaped(title) + ")";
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
