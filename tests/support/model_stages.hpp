// The model stages of one case without its report writes, for tests and
// benchmarks that run a case on a store they set up.
#pragma once

#include "model/cladding_stage.hpp"
#include "model/dean_model.hpp"
#include "model/interior_stage.hpp"
#include "model/ross_stoute_model.hpp"
#include "model/warnings.hpp"
#include "model/weisman_mcdonald_model.hpp"
#include "model/working_store.hpp"

namespace rodheat {

// The model stages of one case, in the order the case loop runs them.
inline void run_model_stages(WorkingStore& w, WarningSink& sink) {
  cladding_stage(w, sink);
  dean_model(w, sink);
  interior_stage(w, sink, w.TSD);
  ross_stoute_model(w, sink);
  interior_stage(w, sink, w.TSR);
  if (w.PCON <= 0) {
    weisman_mcdonald_model(w, sink);
    interior_stage_with_factor(w, sink, w.TSW);
  }
}

}  // namespace rodheat
