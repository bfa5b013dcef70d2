// The model stages of one case, in their fixed order: the cladding stage, then
// each gap model followed by its interior stage. The Weisman/McDonald model
// runs only for an open gap (PCON 0 or less), the gapcon model only with
// gap_models = all. With gap_conductance = fixed
// each gap model is the fixed gap stage; with gap_state = as-fabricated each
// finds its gap at power with its pellet surface temperature (model/hot_gap).
#pragma once

#include "errors/floating_point.hpp"
#include "model/warnings.hpp"
#include "model/working_store.hpp"
#include "rodheat/physics_options.hpp"

namespace rodheat {

// Where each finished result block goes, while the store still holds its
// values: the report writes of the classic run, or the result of a solve.
class BlockSink {
 public:
  virtual void dean_finished(const WorkingStore& w) = 0;
  virtual void ross_stoute_finished(const WorkingStore& w) = 0;
  virtual void weisman_mcdonald_finished(const WorkingStore& w) = 0;
  virtual void gapcon_finished(const WorkingStore& w) = 0;

 protected:
  ~BlockSink() = default;
};

// Runs the stages of the case held in the store, with the physics the store
// holds. Pending floating-point flags are cleared first, so only the model's
// own arithmetic is judged.
//
// Optimistically (see errors/floating_point.hpp), the stages run with a test
// of the flags at their checkpoints only; their warnings wait and go on with
// each block once a checkpoint has found the case clean so far. When a
// checkpoint finds a flag raised, or any error ends the optimistic run, the
// store is set back to the case as it began and the stages run again
// carefully, testing every store: that run decides the fault the case
// reports, and its warnings and blocks go on except those already handed on,
// which it repeats bit for bit. Either way the sinks receive exactly what the
// careful run alone would give them.
void run_case_stages(WorkingStore& w, WarningSink& warnings, BlockSink& blocks,
                     FaultCheck check = FaultCheck::optimistic);

}  // namespace rodheat
