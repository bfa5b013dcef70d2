#include "model/case_stages.hpp"

#include "errors/floating_point.hpp"
#include "model/cladding_stage.hpp"
#include "model/dean_model.hpp"
#include "model/integral_interior_stage.hpp"
#include "model/interior_stage.hpp"
#include "model/ross_stoute_model.hpp"
#include "model/weisman_mcdonald_model.hpp"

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

}  // namespace

void run_case_stages(WorkingStore& w, WarningSink& warnings, BlockSink& blocks) {
  const PhysicsOptions& physics = w.physics;
  clear_arithmetic_faults();
  cladding_stage(w, warnings);

  dean_model(w, warnings, physics.radiation);
  interior(w, warnings, w.TSD, physics.interior);
  blocks.dean_finished(w);

  ross_stoute_model(w, warnings);
  interior(w, warnings, w.TSR, physics.interior);
  blocks.ross_stoute_finished(w);

  // Only an open gap has a Weisman/McDonald block.
  if (w.PCON <= 0) {
    weisman_mcdonald_model(w, warnings);
    interior_with_factor(w, warnings, w.TSW, physics.interior);
    blocks.weisman_mcdonald_finished(w);
  }
}

}  // namespace rodheat
