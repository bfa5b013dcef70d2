// The model stages of one case, in their fixed order: the cladding stage, then
// each gap model followed by its interior stage. The Weisman/McDonald model
// runs only for an open gap (PCON 0 or less).
#pragma once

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

 protected:
  ~BlockSink() = default;
};

// Runs the stages of the case held in the store, with the physics the store
// holds. Pending floating-point flags are cleared first, so only the model's
// own arithmetic is judged.
void run_case_stages(WorkingStore& w, WarningSink& warnings, BlockSink& blocks);

}  // namespace rodheat
