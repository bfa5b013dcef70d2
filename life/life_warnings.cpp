#include <algorithm>
#include <string>

#include "library/decimal_text.hpp"
#include "rodheat/life.hpp"

namespace rodheat {

namespace {

std::string step_name(const LifeStep& step, std::size_t index) {
  return "step " + std::to_string(index + 1) + " (day " +
         shortest_text(static_cast<float>(step.time_days)) + ")";
}

bool given_before(const std::vector<CaseWarning>& before, const CaseWarning& warning) {
  return std::any_of(before.begin(), before.end(),
                     [&](const CaseWarning& w) { return w.text == warning.text; });
}

}  // namespace

std::vector<std::string> life_warning_lines(const LifeResult& result) {
  std::vector<std::string> lines;
  for (std::size_t s = 0; s < result.steps.size(); ++s) {
    const LifeStep& step = result.steps[s];
    if (!step.settled) {
      lines.push_back(step_name(step, s) + ": the rod's pressure did not settle in " +
                      std::to_string(step.iterations) + " passes");
    }
    for (std::size_t i = 0; i < step.slices.size(); ++i) {
      const std::vector<CaseWarning> none;
      const std::vector<CaseWarning>& before =
          s > 0 ? result.steps[s - 1].slices[i].result.warnings : none;
      const std::string where =
          step_name(step, s) + (step.slices.size() > 1 ? ", slice " + std::to_string(i + 1) : "");
      for (const CaseWarning& warning : step.slices[i].result.warnings) {
        if (!given_before(before, warning)) lines.push_back(where + ": " + warning.text);
      }
    }
  }
  return lines;
}

std::optional<double> gap_closure_time(const LifeResult& result) {
  constexpr auto kDriving = static_cast<std::size_t>(GapModel::gapcon);
  for (const LifeStep& step : result.steps) {
    for (const LifeSlice& slice : step.slices) {
      const auto& gap = slice.result.hot_gap[kDriving];
      if (gap && gap->closed) return step.time_days;
    }
  }
  return std::nullopt;
}

}  // namespace rodheat
