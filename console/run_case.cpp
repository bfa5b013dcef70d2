#include "console/run_case.hpp"

#include "console/report_writes.hpp"
#include "errors/run_end.hpp"
#include "records/free_form.hpp"

namespace rodheat {

namespace {

// The warnings of one gap model, each a free-form record on the console;
// those of the cladding stage, which belong to no gap model, come first
// with the Dean model's.
void write_warnings(Units& units, const CaseResult& result, GapModel model) {
  for (const CaseWarning& warning : result.warnings) {
    const GapModel shown_with = warning.model.value_or(GapModel::dean);
    if (shown_with == model) write_free_form(units, kConsoleUnit, warning.text);
  }
}

// The input block shows the mole fractions as the gas mixture rule floored
// them, and the roughnesses as entered: the Ross/Stoute model converts them
// to feet only after the block is written.
CaseInput input_block_record(const CaseInput& entered, const CaseResult& result) {
  CaseInput shown = entered;
  shown.XHE = result.record.XHE;
  shown.XXE = result.record.XXE;
  return shown;
}

}  // namespace

void run_case(Units& units, CaseInput& record) {
  const CaseResult result = solve(record);
  write_warnings(units, result, GapModel::dean);
  if (result.dean) {
    write_dean_report(units, input_block_record(record, result), *result.cladding, *result.dean);
  }
  write_warnings(units, result, GapModel::ross_stoute);
  if (result.ross_stoute) {
    write_ross_stoute_report(units, record.TBULK, *result.cladding, *result.ross_stoute);
  }
  write_warnings(units, result, GapModel::weisman_mcdonald);
  if (result.weisman_mcdonald) {
    write_weisman_mcdonald_report(units, record.TBULK, *result.cladding, *result.weisman_mcdonald);
  }
  if (result.error) {
    fatal_error(result.error->number, StatementKind::Math, "", result.error->text);
  }
  record = result.record;
}

}  // namespace rodheat
