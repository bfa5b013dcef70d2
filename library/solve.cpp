#include <string>

#include "errors/floating_point.hpp"
#include "errors/run_end.hpp"
#include "model/case_stages.hpp"
#include "model/store_results.hpp"
#include "rodheat/rodheat.hpp"
#include "texts/fixed_texts.hpp"

namespace rodheat {

namespace {

// Keeps the non-convergence warnings of the case in order, each with the gap
// model whose block was being computed when it arose.
class WarningList final : public WarningSink {
 public:
  explicit WarningList(std::vector<CaseWarning>& warnings) : warnings_(warnings) {}
  void warn(std::string_view text) override {
    // The cladding stage comes before every gap model.
    const std::optional<GapModel> model =
        text == kCladdingWarning ? std::nullopt : std::optional(model_);
    warnings_.push_back({WarningKind::non_convergence, std::string(text), model});
  }
  void next_model(GapModel model) { model_ = model; }

 private:
  std::vector<CaseWarning>& warnings_;
  GapModel model_ = GapModel::dean;
};

// Takes each finished block out of the store into the result, and tells the
// warnings which gap model comes next.
class ResultBlocks final : public BlockSink {
 public:
  ResultBlocks(CaseResult& result, WarningList& warnings) : result_(result), warnings_(warnings) {}
  void dean_finished(const WorkingStore& w) override {
    warnings_.next_model(GapModel::ross_stoute);
    result_.cladding = cladding_of(w);
    result_.dean = dean_of(w);
  }
  void ross_stoute_finished(const WorkingStore& w) override {
    warnings_.next_model(GapModel::weisman_mcdonald);
    result_.ross_stoute = ross_stoute_of(w);
  }
  void weisman_mcdonald_finished(const WorkingStore& w) override {
    result_.weisman_mcdonald = weisman_mcdonald_of(w);
  }

 private:
  CaseResult& result_;
  WarningList& warnings_;
};

}  // namespace

CaseResult solve(const CaseInput& input) {
  // Flags left raised by the caller's own arithmetic are no fault of the case.
  clear_arithmetic_faults();
  CaseResult result;
  WorkingStore w = store_of(input);
  WarningList warnings(result.warnings);
  ResultBlocks blocks(result, warnings);
  try {
    run_case_stages(w, warnings, blocks, input.physics);
  } catch (const RunError& error) {
    result.error = CaseError{error.number, "", error.text};
  }
  clear_arithmetic_faults();
  result.record = record_of(w, input.physics);
  return result;
}

}  // namespace rodheat
