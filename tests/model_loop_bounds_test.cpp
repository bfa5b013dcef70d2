// The pass bound of the cladding and gap-model loops: a loop that never meets
// its test ends after 10000 passes with one warning, and the case goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "texts/fixed_texts.hpp"
#include "support/model_case.hpp"

namespace rodheat::model_test {
namespace {

using LoopBoundTest = ModelTest;

struct BoundedLoopCase {
  const char* name;
  WorkingStore start;
  void (*stage)(WorkingStore&, WarningSink&);
  std::string_view warning;
  Single WorkingStore::*estimate;  // what the loop's last pass started from
  Single WorkingStore::*proposed;  // what that pass found, not adopted
};

WorkingStore with_negative_heat_rate() {
  WorkingStore w = worked_case();
  w.QLIN = -1000;
  return w;
}

WorkingStore closed_gap_of_xenon_at_high_heat_rate() {
  WorkingStore w = pure_xenon_case();
  w.QLIN = 50;
  w.PCON = 1000;
  w.HMEYER = 100000;
  w.EMPC = 0.1f;
  return w;
}

void no_stage(WorkingStore&, WarningSink&) {}

TEST_F(LoopBoundTest, LoopThatFlipsForeverEndsWithOneWarning) {
  // In each of these cases the loop never gets within 1 % of its last estimate.
  const BoundedLoopCase cases[] = {
      {"cladding", with_negative_heat_rate(), no_stage, kCladdingWarning, &WorkingStore::XKC,
       &WorkingStore::XKCN},
      {"Dean", pure_xenon_case(), dean_model, kDeanWarning, &WorkingStore::TSD,
       &WorkingStore::TSNEW},
      {"Ross/Stoute", closed_gap_of_xenon_at_high_heat_rate(), ross_stoute_model,
       kRossStouteWarning, &WorkingStore::TSR, &WorkingStore::TSNEW},
  };
  for (const BoundedLoopCase& c : cases) {
    w = c.start;
    sink.warnings.clear();
    cladding_stage(w, sink);
    c.stage(w, sink);
    EXPECT_EQ(sink.warnings, std::vector<std::string>{std::string(c.warning)}) << c.name;
    EXPECT_GE(w.ERR, 0.01f) << c.name;
    EXPECT_NE(w.*(c.estimate), w.*(c.proposed)) << c.name;
  }
}

TEST_F(LoopBoundTest, PureXenonCaseRunsToItsEndAfterTheDeanWarning) {
  w = pure_xenon_case();
  run_model_stages(w, sink);
  EXPECT_EQ(sink.warnings, std::vector<std::string>{std::string(kDeanWarning)});
  EXPECT_EQ(w.XHE, 1E-08f);
  EXPECT_GT(w.TSW, w.TCI);  // the Weisman/McDonald model ran after the Dean model
  EXPECT_GT(w.TO, w.TSW);
}

}  // namespace
}  // namespace rodheat::model_test
