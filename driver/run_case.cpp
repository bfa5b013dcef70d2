#include "driver/run_case.hpp"

#include "driver/console_warnings.hpp"
#include "errors/floating_point.hpp"
#include "model/cladding_stage.hpp"
#include "model/dean_model.hpp"
#include "model/interior_stage.hpp"
#include "model/ross_stoute_model.hpp"
#include "model/weisman_mcdonald_model.hpp"
#include "records/report_writes.hpp"

namespace rodheat {

void run_case(Units& units, WorkingStore& w) {
  ConsoleWarnings warnings(units);
  // Only the model's own arithmetic is judged by its statements.
  clear_arithmetic_faults();
  cladding_stage(w, warnings);

  dean_model(w, warnings);
  interior_stage(w, warnings, w.TSD);
  write_dean_report(units, w);

  ross_stoute_model(w, warnings);
  interior_stage(w, warnings, w.TSR);
  write_ross_stoute_report(units, w);

  // Only an open gap has a Weisman/McDonald block.
  if (w.PCON <= 0) {
    weisman_mcdonald_model(w, warnings);
    interior_stage_with_factor(w, warnings, w.TSW);
    write_weisman_mcdonald_report(units, w);
  }
}

}  // namespace rodheat
