// The output of `rodheat rod` in every format: the rows of rodheat/rod_rows.hpp
// with the slice number, the gap model, the warnings and the errors.
#pragma once

#include <string>
#include <string_view>

#include "cli/case_format.hpp"
#include "rodheat/rod.hpp"
#include "rodheat/rod_rows.hpp"

namespace rodheat::cli {

// The document of a solved rod. With `summary_only`, the summary alone.
struct RodDocument {
  const RodInput& rod;
  const RodResult& result;
  std::string_view title;
  UnitSystem units;
  bool summary_only;
};
std::string rod_csv(const RodDocument& document);
std::string rod_json(const RodDocument& document);
std::string rod_table(const RodDocument& document);

}  // namespace rodheat::cli
