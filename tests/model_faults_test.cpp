// Arithmetic faults in the model stages end the run with the arithmetic error
// report; no infinite or not-a-number value ever leaves a stage.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "errors/run_end.hpp"
#include "texts/fixed_texts.hpp"
#include "support/model_case.hpp"

namespace rodheat::model_test {
namespace {

using ModelFaultTest = ModelTest;

struct FaultCase {
  const char* name;
  void (*change)(WorkingStore&);
  void (*stage)(WorkingStore&, WarningSink&);  // the stage that meets the fault
  int number;
  std::string_view text;
};

const FaultCase kFaultCases[] = {
    {"no film coefficient", [](WorkingStore& w) { w.HFILM = 0; }, cladding_stage, 6103,
     kFloatingDivideByZero},
    {"cladding thicker than half the rod", [](WorkingStore& w) { w.CLTHK = 0.3f; }, cladding_stage,
     6201, kLogDomain},
    {"no fuel emissivity", [](WorkingStore& w) { w.EMFUEL = 0; }, dean_model, 6103,
     kFloatingDivideByZero},
    {"gap gas below absolute zero", [](WorkingStore& w) { w.TBULK = -1000; }, dean_model, 6201,
     kPowerDomain},
    {"open gap without hardness: zero over zero",
     [](WorkingStore& w) {
       w.PCON = 0;
       w.HMEYER = 0;
     },
     ross_stoute_model, 6101, kFloatingInvalid},
    {"contact pressure on two smooth surfaces",
     [](WorkingStore& w) {
       w.PCON = 1000;
       w.RPEL = 0;
       w.RCLAD = 0;
     },
     ross_stoute_model, 6103, kFloatingDivideByZero},
    {"negative gap: contact fraction too large", [](WorkingStore& w) { w.GAP = -0.05f; },
     weisman_mcdonald_model, 6104, kFloatingOverflow},
};

TEST_F(ModelFaultTest, FaultEndsTheRunWithTheArithmeticErrorReport) {
  for (const FaultCase& c : kFaultCases) {
    w = worked_case();
    c.change(w);
    clear_arithmetic_faults();
    if (c.stage != cladding_stage) cladding_stage(w, sink);
    try {
      c.stage(w, sink);
      ADD_FAILURE() << c.name << ": no arithmetic error";
    } catch (const RunError& error) {
      EXPECT_EQ(error.number, c.number) << c.name;
      EXPECT_EQ(error.kind, StatementKind::Math) << c.name;
      EXPECT_EQ(error.text, c.text) << c.name;
    }
  }
}

bool results_finite(const WorkingStore& w) {
  for (const Single* result : {&w.TCO,    &w.TCI,    &w.TS0,  &w.TSD, &w.HGAPM1, &w.HGAPR, &w.TSR,
                               &w.HGAPM2, &w.HSOLID, &w.HGAS, &w.TSW, &w.HGAPM3, &w.FCON,  &w.FAC,
                               &w.XKMIX,  &w.TO,     &w.T14,  &w.T12, &w.T34,    &w.ERR}) {
    if (!std::isfinite(result->value())) return false;
  }
  return true;
}

TEST_F(ModelFaultTest, CaseEitherEndsInAnErrorReportOrHasFiniteResults) {
  // Inputs at and beyond the edges of single precision, in every combination.
  for (float QLIN : {6.0f, -6.0f, 1E+30f, 1E-30f}) {
    for (float HFILM : {5000.0f, 1E-30f, -5000.0f}) {
      for (float GAP : {0.006f, -0.0001728f, -0.05f, 1E+30f}) {
        for (float EMFUEL : {0.8f, 1E-30f}) {
          w = worked_case();
          w.QLIN = QLIN;
          w.HFILM = HFILM;
          w.GAP = GAP;
          w.EMFUEL = EMFUEL;
          clear_arithmetic_faults();
          try {
            run_model_stages(w, sink);
            EXPECT_TRUE(results_finite(w))
                << "QLIN " << QLIN << " HFILM " << HFILM << " GAP " << GAP << " EMFUEL " << EMFUEL;
          } catch (const RunError& error) {
            EXPECT_EQ(error.kind, StatementKind::Math);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace rodheat::model_test
