#include <string>

#include "errors/floating_point.hpp"
#include "errors/run_end.hpp"
#include "library/pellet_outputs.hpp"
#include "library/solve_with_check.hpp"
#include "model/case_stages.hpp"
#include "model/hot_gap.hpp"
#include "model/store_results.hpp"
#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"
#include "texts/fixed_texts.hpp"

namespace rodheat {

namespace {

// Keeps the model's warnings of the case in order, each with the gap
// model whose block was being computed when it arose.
class WarningList final : public WarningSink {
 public:
  explicit WarningList(std::vector<CaseWarning>& warnings) : warnings_(warnings) {}
  void warn(std::string_view text) override {
    // The cladding stage comes before every gap model.
    const std::optional<GapModel> model =
        text == kCladdingWarning ? std::nullopt : std::optional(model_);
    // The one warning of the model that is not a loop's: a correlation held at its edge.
    const WarningKind kind = text == kAccommodationHeldWarning ? WarningKind::outside_validity
                                                               : WarningKind::non_convergence;
    warnings_.push_back({kind, std::string(text), model});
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
    take_hot_gap(w, GapModel::dean);
  }
  void ross_stoute_finished(const WorkingStore& w) override {
    warnings_.next_model(w.PCON <= 0 ? GapModel::weisman_mcdonald : GapModel::gapcon);
    result_.ross_stoute = ross_stoute_of(w);
    take_hot_gap(w, GapModel::ross_stoute);
  }
  void weisman_mcdonald_finished(const WorkingStore& w) override {
    warnings_.next_model(GapModel::gapcon);
    result_.weisman_mcdonald = weisman_mcdonald_of(w);
    take_hot_gap(w, GapModel::weisman_mcdonald);
  }
  void gapcon_finished(const WorkingStore& w) override {
    result_.gapcon = gapcon_of(w);
    take_hot_gap(w, GapModel::gapcon);
  }

 private:
  void take_hot_gap(const WorkingStore& w, GapModel model) {
    if (w.physics.gap_state == GapState::as_fabricated &&
        w.physics.gap_conductance != GapConductance::fixed) {
      result_.hot_gap[static_cast<std::size_t>(model)] = hot_gap_of(w);
    }
  }

  CaseResult& result_;
  WarningList& warnings_;
};

// The pellet temperatures of each finished block, once the stages are done:
// the store still holds the case's geometry, heat rate and physics.
void add_pellet_temperatures(CaseResult& result, const WorkingStore& w, const CaseInput& input) {
  const auto add = [&](GapModel model, const auto& block, float TSURF, double factor) {
    const InteriorPoints points{TSURF, block.T34, block.T12, block.T14, block.TO};
    result.pellet[static_cast<std::size_t>(model)] = pellet_temperatures(w, input, points, factor);
  };
  if (result.dean) add(GapModel::dean, *result.dean, result.dean->TSD, 1);
  if (result.ross_stoute)
    add(GapModel::ross_stoute, *result.ross_stoute, result.ross_stoute->TSR, 1);
  if (result.weisman_mcdonald) {
    add(GapModel::weisman_mcdonald, *result.weisman_mcdonald, result.weisman_mcdonald->TSW,
        result.weisman_mcdonald->FAC);
  }
  if (result.gapcon) add(GapModel::gapcon, *result.gapcon, result.gapcon->TSG, 1);
}

}  // namespace

CaseResult solve_with_check(const CaseInput& input, FaultCheck check) {
  CaseResult result;
  if (const std::optional<CaseError> refusal = unsolvable_options(input)) {
    result.error = refusal;
    result.record = input;
    // The comparisons of a NaN input raise flags that are no fault of the caller's.
    clear_arithmetic_faults();
    return result;
  }
  // Flags left raised by the caller's own arithmetic are no fault of the case.
  clear_arithmetic_faults();
  WorkingStore w = store_of(input);
  WarningList warnings(result.warnings);
  ResultBlocks blocks(result, warnings);
  try {
    run_case_stages(w, warnings, blocks, check);
  } catch (const RunError& error) {
    result.error = CaseError{error.number, "", error.text};
  } catch (const BeyondCorrelation& beyond) {
    result.error = CaseError{0, beyond.quantity, beyond.text};
  }
  result.TMELT = static_cast<float>(melting_point(input));
  add_pellet_temperatures(result, w, input);
  clear_arithmetic_faults();
  result.record = record_of(w, input);
  // The gap models leave their gap at power in the store; the case's is the cold one.
  result.record.GAP = input.GAP;
  return result;
}

CaseResult solve(const CaseInput& input) {
  return solve_with_check(input, FaultCheck::optimistic);
}

}  // namespace rodheat
