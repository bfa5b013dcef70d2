// The model stages of one case without its report writes, for tests and
// benchmarks that run a case on a store they set up.
#pragma once

#include "model/case_stages.hpp"
#include "model/cladding_stage.hpp"
#include "model/dean_model.hpp"
#include "model/interior_stage.hpp"
#include "model/ross_stoute_model.hpp"
#include "model/weisman_mcdonald_model.hpp"

namespace rodheat {

// A block sink that keeps nothing: the store holds the last block's values.
class IgnoredBlocks final : public BlockSink {
 public:
  void dean_finished(const WorkingStore&) override {}
  void ross_stoute_finished(const WorkingStore&) override {}
  void weisman_mcdonald_finished(const WorkingStore&) override {}
  void gapcon_finished(const WorkingStore&) override {}
};

// The model stages of one case, in the order the case loop runs them.
inline void run_model_stages(WorkingStore& w, WarningSink& sink) {
  IgnoredBlocks blocks;
  run_case_stages(w, sink, blocks);
}

}  // namespace rodheat
