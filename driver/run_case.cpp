#include "driver/run_case.hpp"

#include "driver/console_warnings.hpp"
#include "model/case_stages.hpp"
#include "records/report_writes.hpp"

namespace rodheat {

namespace {

// Each finished block goes to the report file: the heading and input block
// come with the Dean block.
class ReportBlocks final : public BlockSink {
 public:
  explicit ReportBlocks(Units& units) : units_(units) {}
  void dean_finished(const WorkingStore& w) override { write_dean_report(units_, w); }
  void ross_stoute_finished(const WorkingStore& w) override { write_ross_stoute_report(units_, w); }
  void weisman_mcdonald_finished(const WorkingStore& w) override {
    write_weisman_mcdonald_report(units_, w);
  }

 private:
  Units& units_;
};

}  // namespace

void run_case(Units& units, WorkingStore& w) {
  ConsoleWarnings warnings(units);
  ReportBlocks blocks(units);
  run_case_stages(w, warnings, blocks);
}

}  // namespace rodheat
