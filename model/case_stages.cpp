#include "model/case_stages.hpp"

#include "errors/floating_point.hpp"
#include "model/cladding_stage.hpp"
#include "model/dean_model.hpp"
#include "model/interior_stage.hpp"
#include "model/ross_stoute_model.hpp"
#include "model/weisman_mcdonald_model.hpp"

namespace rodheat {

void run_case_stages(WorkingStore& w, WarningSink& warnings, BlockSink& blocks,
                     const PhysicsOptions& physics) {
  (void)physics;
  clear_arithmetic_faults();
  cladding_stage(w, warnings);

  dean_model(w, warnings);
  interior_stage(w, warnings, w.TSD);
  blocks.dean_finished(w);

  ross_stoute_model(w, warnings);
  interior_stage(w, warnings, w.TSR);
  blocks.ross_stoute_finished(w);

  // Only an open gap has a Weisman/McDonald block.
  if (w.PCON <= 0) {
    weisman_mcdonald_model(w, warnings);
    interior_stage_with_factor(w, warnings, w.TSW);
    blocks.weisman_mcdonald_finished(w);
  }
}

}  // namespace rodheat
