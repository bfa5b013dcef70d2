#include "model/case_stages.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "errors/floating_point.hpp"
#include "model/cladding_stage.hpp"
#include "model/dean_model.hpp"
#include "model/fixed_gap_stage.hpp"
#include "model/gapcon_model.hpp"
#include "model/hot_gap.hpp"
#include "model/integral_interior_stage.hpp"
#include "model/interior_stage.hpp"
#include "model/ross_stoute_model.hpp"
#include "model/weisman_mcdonald_model.hpp"
#include "texts/fixed_texts.hpp"

namespace rodheat {

namespace {

// The interior stage after the Dean and Ross/Stoute models, by the case's method.
void interior(WorkingStore& w, WarningSink& warnings, Single TSURF, InteriorMethod method) {
  if (method == InteriorMethod::integral) {
    integral_interior_stage(w, TSURF);
  } else {
    interior_stage(w, warnings, TSURF);
  }
}

// The interior stage after the Weisman/McDonald model, by the case's method.
void interior_with_factor(WorkingStore& w, WarningSink& warnings, Single TSURF,
                          InteriorMethod method) {
  if (method == InteriorMethod::integral) {
    integral_interior_stage_with_factor(w, TSURF);
  } else {
    interior_stage_with_factor(w, warnings, TSURF);
  }
}

bool fixed_gap(const WorkingStore& w) {
  return w.physics.gap_conductance == GapConductance::fixed;
}

// The parts of the hot gap that hold for every gap model, with gap_state =
// as-fabricated; none otherwise, or with a fixed conductance, which no gap changes.
std::optional<GapTerms> hot_gap_terms(const WorkingStore& w) {
  if (w.physics.gap_state != GapState::as_fabricated || fixed_gap(w)) return std::nullopt;
  return gap_terms(w);
}

// The parts of the gap of the gapcon model, which always finds its TS as
// the root of F: the hot gap's, or the gap as entered; none when the case
// does not ask for the model, or with a fixed conductance.
std::optional<GapTerms> gapcon_terms(const WorkingStore& w, const std::optional<GapTerms>& hot) {
  if (w.physics.gap_models != GapModelSet::all || fixed_gap(w)) return std::nullopt;
  return hot ? hot : entered_gap_terms(w);
}

// The gapcon model and its interior, with gap_models = all.
void run_gapcon(WorkingStore& w, WarningSink& warnings, const std::optional<GapTerms>& terms,
                PelletGrowth& growth) {
  if (terms) {
    w.hot_gap = solve_hot_gap(w, warnings, *terms, growth, w.TSG, w.HGAPM4,
                              [&](WorkingStore& s) { gapcon_conductance(s, *terms); });
    if (accommodation_held(w)) warnings.warn(kAccommodationHeldWarning);
  } else {
    fixed_gap_stage(w, w.TSG, w.HGAPM4);
  }
  interior(w, warnings, w.TSG, w.physics.interior);
}

// A finished block handed on, outside the model's statements: what the
// making of its results raises (a NaN input compared, a double of the opt-in
// physics rounded past the floats) is no fault of the case's next statement.
void hand_on(BlockSink& blocks, void (BlockSink::*finished)(const WorkingStore&),
             const WorkingStore& w) {
  const FloatingFlagsKept outside_statements;
  (blocks.*finished)(w);
}

void run_stages(WorkingStore& w, WarningSink& warnings, BlockSink& blocks) {
  const PhysicsOptions& physics = w.physics;
  cladding_stage(w, warnings);
  const std::optional<GapTerms> terms = hot_gap_terms(w);
  // Taken before the Ross/Stoute model turns the roughnesses into feet.
  const std::optional<GapTerms> terms_of_gapcon = gapcon_terms(w, terms);
  PelletGrowth growth;

  if (fixed_gap(w)) {
    fixed_gap_stage(w, w.TSD, w.HGAPM1);
  } else if (terms) {
    w.hot_gap = solve_hot_gap(w, warnings, *terms, growth, w.TSD, w.HGAPM1,
                              [&](WorkingStore& s) { dean_conductance(s, physics.radiation); });
  } else {
    dean_model(w, warnings, physics.radiation);
  }
  interior(w, warnings, w.TSD, physics.interior);
  hand_on(blocks, &BlockSink::dean_finished, w);

  if (fixed_gap(w)) {
    fixed_gap_stage(w, w.TSR, w.HGAPM2);
  } else if (terms) {
    ross_stoute_roughness(w);
    w.hot_gap =
        solve_hot_gap(w, warnings, *terms, growth, w.TSR, w.HGAPM2, ross_stoute_conductance);
  } else {
    ross_stoute_model(w, warnings);
  }
  interior(w, warnings, w.TSR, physics.interior);
  hand_on(blocks, &BlockSink::ross_stoute_finished, w);

  // Only an open gap has a Weisman/McDonald block. A fixed conductance has
  // no conductivity factor.
  if (w.PCON <= 0) {
    if (fixed_gap(w)) {
      fixed_gap_stage(w, w.TSW, w.HGAPM3);
      interior(w, warnings, w.TSW, physics.interior);
    } else if (terms) {
      w.hot_gap = solve_hot_gap(w, warnings, *terms, growth, w.TSW, w.HGAPM3, [](WorkingStore& s) {
        weisman_mcdonald_contact(s);
        weisman_mcdonald_conductance(s);
      });
      interior_with_factor(w, warnings, w.TSW, physics.interior);
    } else {
      weisman_mcdonald_model(w, warnings);
      interior_with_factor(w, warnings, w.TSW, physics.interior);
    }
    hand_on(blocks, &BlockSink::weisman_mcdonald_finished, w);
  }

  if (physics.gap_models == GapModelSet::all) {
    run_gapcon(w, warnings, terms_of_gapcon, growth);
    hand_on(blocks, &BlockSink::gapcon_finished, w);
  }
}

// What the optimistic run hands on: its warnings wait, and go on with each
// block, once a checkpoint has found no fault since the case began. What is
// handed on is counted, for the careful run to pass over.
class CheckedHandover final : public WarningSink, public BlockSink {
 public:
  CheckedHandover(WarningSink& warnings, BlockSink& blocks)
      : warnings_(warnings), blocks_(blocks) {}

  void warn(std::string_view text) override {
    if (waiting_ == waiting_texts_.size()) hand_on_warnings();
    waiting_texts_[waiting_++] = text;
  }
  void dean_finished(const WorkingStore& w) override {
    hand_on_warnings();
    blocks_.dean_finished(w);
    ++blocks_handed_;
  }
  void ross_stoute_finished(const WorkingStore& w) override {
    hand_on_warnings();
    blocks_.ross_stoute_finished(w);
    ++blocks_handed_;
  }
  void weisman_mcdonald_finished(const WorkingStore& w) override {
    hand_on_warnings();
    blocks_.weisman_mcdonald_finished(w);
    ++blocks_handed_;
  }
  void gapcon_finished(const WorkingStore& w) override {
    hand_on_warnings();
    blocks_.gapcon_finished(w);
    ++blocks_handed_;
  }
  void hand_on_warnings() {
    fault_checkpoint();
    for (std::size_t i = 0; i < waiting_; ++i) warnings_.warn(waiting_texts_[i]);
    warnings_handed_ += waiting_;
    waiting_ = 0;
  }

  std::size_t warnings_handed() const { return warnings_handed_; }
  std::size_t blocks_handed() const { return blocks_handed_; }

 private:
  WarningSink& warnings_;
  BlockSink& blocks_;
  // A case warns at most once per loop: the warning texts are fixed texts.
  std::array<std::string_view, 16> waiting_texts_{};
  std::size_t waiting_ = 0;
  std::size_t warnings_handed_ = 0;
  std::size_t blocks_handed_ = 0;
};

// The careful run after an optimistic one that suspected a fault: it repeats
// the optimistic run bit for bit up to the fault, so the warnings and blocks
// already handed on are passed over, and the rest go on as they come.
class RemainingHandover final : public WarningSink, public BlockSink {
 public:
  RemainingHandover(WarningSink& warnings, BlockSink& blocks, const CheckedHandover& handed)
      : warnings_(warnings),
        blocks_(blocks),
        warnings_to_skip_(handed.warnings_handed()),
        blocks_to_skip_(handed.blocks_handed()) {}

  void warn(std::string_view text) override {
    if (skipped(warnings_to_skip_)) return;
    warnings_.warn(text);
  }
  void dean_finished(const WorkingStore& w) override {
    if (!skipped(blocks_to_skip_)) blocks_.dean_finished(w);
  }
  void ross_stoute_finished(const WorkingStore& w) override {
    if (!skipped(blocks_to_skip_)) blocks_.ross_stoute_finished(w);
  }
  void weisman_mcdonald_finished(const WorkingStore& w) override {
    if (!skipped(blocks_to_skip_)) blocks_.weisman_mcdonald_finished(w);
  }
  void gapcon_finished(const WorkingStore& w) override {
    if (!skipped(blocks_to_skip_)) blocks_.gapcon_finished(w);
  }

 private:
  static bool skipped(std::size_t& to_skip) {
    if (to_skip == 0) return false;
    --to_skip;
    return true;
  }

  WarningSink& warnings_;
  BlockSink& blocks_;
  std::size_t warnings_to_skip_;
  std::size_t blocks_to_skip_;
};

void run_carefully(WorkingStore& w, WarningSink& warnings, BlockSink& blocks) {
  const FaultCheckScope careful(FaultCheck::careful);
  clear_arithmetic_faults();
  run_stages(w, warnings, blocks);
}

}  // namespace

void run_case_stages(WorkingStore& w, WarningSink& warnings, BlockSink& blocks, FaultCheck check) {
  if (check == FaultCheck::careful) {
    run_carefully(w, warnings, blocks);
    return;
  }
  const WorkingStore start = w;
  CheckedHandover handover(warnings, blocks);
  try {
    const FaultCheckScope optimistic(FaultCheck::optimistic);
    clear_arithmetic_faults();
    run_stages(w, handover, handover);
    handover.hand_on_warnings();
    return;
  } catch (...) {
    // A suspected fault, an error, or any other end of the case (a quantity
    // beyond its correlation): the careful run decides how the case ends,
    // after the warnings the optimistic one has not handed on yet.
  }
  w = start;
  RemainingHandover remaining(warnings, blocks, handover);
  run_carefully(w, remaining, remaining);
}

}  // namespace rodheat
