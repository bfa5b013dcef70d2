#include <string>

#include "errors/floating_point.hpp"
#include "errors/run_end.hpp"
#include "model/case_stages.hpp"
#include "rodheat/rodheat.hpp"
#include "texts/fixed_texts.hpp"

namespace rodheat {

namespace {

WorkingStore store_of(const CaseInput& input) {
  WorkingStore w;
  w.QLIN = input.QLIN;
  w.HFILM = input.HFILM;
  w.TBULK = input.TBULK;
  w.DPEL = input.DPEL;
  w.DROD = input.DROD;
  w.CLTHK = input.CLTHK;
  w.XHE = input.XHE;
  w.XXE = input.XXE;
  w.FDF = input.FDF;
  w.PCON = input.PCON;
  w.ISS = input.ISS;
  w.ALPHA = input.ALPHA;
  w.EMFUEL = input.EMFUEL;
  w.EMCLAD = input.EMCLAD;
  w.EMPC = input.EMPC;
  w.HMEYER = input.HMEYER;
  w.RPEL = input.RPEL;
  w.RCLAD = input.RCLAD;
  w.GAP = input.GAP;
  return w;
}

CaseInput record_of(const WorkingStore& w, const PhysicsOptions& physics) {
  return {w.QLIN.value(),   w.HFILM.value(),  w.TBULK.value(), w.DPEL.value(),
          w.DROD.value(),   w.CLTHK.value(),  w.XHE.value(),   w.XXE.value(),
          w.FDF.value(),    w.PCON.value(),   w.ISS,           w.ALPHA.value(),
          w.EMFUEL.value(), w.EMCLAD.value(), w.EMPC.value(),  w.HMEYER.value(),
          w.RPEL.value(),   w.RCLAD.value(),  w.GAP.value(),   physics};
}

// Keeps the non-convergence warnings of the case in order.
class WarningList final : public WarningSink {
 public:
  explicit WarningList(std::vector<CaseWarning>& warnings) : warnings_(warnings) {}
  void warn(std::string_view text) override {
    warnings_.push_back({WarningKind::non_convergence, std::string(text)});
  }

 private:
  std::vector<CaseWarning>& warnings_;
};

// Takes each finished block out of the store into the result.
class ResultBlocks final : public BlockSink {
 public:
  explicit ResultBlocks(CaseResult& result) : result_(result) {}
  void dean_finished(const WorkingStore& w) override {
    result_.cladding = CladdingResult{w.TCO.value(), w.TCI.value()};
    result_.dean = DeanResult{w.TSD.value(), w.T34.value(),    w.T12.value(),   w.T14.value(),
                              w.TO.value(),  w.HGAPM1.value(), w.HGAPR.value(), w.XKMIX.value()};
  }
  void ross_stoute_finished(const WorkingStore& w) override {
    result_.ross_stoute = RossStouteResult{w.TSR.value(),    w.T34.value(),  w.T12.value(),
                                           w.T14.value(),    w.TO.value(),   w.HGAPM2.value(),
                                           w.HSOLID.value(), w.HGAS.value(), w.XKMIX.value()};
  }
  void weisman_mcdonald_finished(const WorkingStore& w) override {
    result_.weisman_mcdonald = WeismanMcDonaldResult{
        w.TSW.value(),    w.T34.value(),  w.T12.value(), w.T14.value(),  w.TO.value(),
        w.HGAPM3.value(), w.FCON.value(), w.FAC.value(), w.XKMIX.value()};
  }

 private:
  CaseResult& result_;
};

}  // namespace

CaseResult solve(const CaseInput& input) {
  // Flags left raised by the caller's own arithmetic are no fault of the case.
  clear_arithmetic_faults();
  CaseResult result;
  WorkingStore w = store_of(input);
  WarningList warnings(result.warnings);
  ResultBlocks blocks(result);
  try {
    run_case_stages(w, warnings, blocks, input.physics);
  } catch (const RunError& error) {
    result.error = CaseError{error.number, "", error.text};
  }
  clear_arithmetic_faults();
  result.record = record_of(w, input.physics);
  return result;
}

}  // namespace rodheat
