// The cladding stage and the three gap models on the worked case and its variants.
#include <gtest/gtest.h>

#include <cmath>

#include "errors/floating_point.hpp"
#include "model/properties.hpp"
#include "texts/fixed_texts.hpp"
#include "support/model_case.hpp"

namespace rodheat::model_test {
namespace {

using CladdingStageTest = ModelTest;

TEST_F(CladdingStageTest, WorkedExampleSettlesInOnePass) {
  cladding_stage(w, sink);
  // Worked example of the cladding stage.
  EXPECT_EQ(w.QPRIME, 20484.0f);
  EXPECT_EQ(w.PI, 3.14159f);
  EXPECT_NEAR(w.TCO, 617.3, 0.05);
  EXPECT_NEAR(w.TCI, 657.4, 0.05);
  EXPECT_NEAR(w.ERR, 0.006, 0.0005);
  EXPECT_NEAR(w.TS0, 874.8, 0.05);
  // A single pass: the conductivity is still the one at the outer surface.
  EXPECT_EQ(w.XKC.value(), KCLAD(w, w.TCO).value());
  EXPECT_TRUE(sink.warnings.empty());
}

TEST_F(CladdingStageTest, NoWallMeansNoRiseAcrossIt) {
  w.CLTHK = 0;
  cladding_stage(w, sink);
  EXPECT_EQ(w.TCI, w.TCO);
  EXPECT_EQ(w.ERR, 0.0f);
}

TEST_F(CladdingStageTest, StainlessSteelConductsBetterAbove300F) {
  cladding_stage(w, sink);
  const float zircaloy_TCI = w.TCI.value();
  w.ISS = 1;
  cladding_stage(w, sink);
  EXPECT_LT(w.TCI, zircaloy_TCI);
}

using DeanModelTest = ModelTest;

TEST_F(DeanModelTest, WorkedExampleOfAnOpenGap) {
  cladding_stage(w, sink);
  dean_model(w, sink);
  // Worked example of the Dean model: three passes, the third pass's TSNEW not adopted.
  EXPECT_NEAR(w.TSD, 1007.5, 0.05);
  EXPECT_NEAR(w.TSNEW, 1009.1, 0.05);
  EXPECT_NEAR(w.HGAPM1, 617.9, 0.05);
  EXPECT_NEAR(w.HGAPR, 22.61, 0.005);
  EXPECT_NEAR(w.XKMIX, 0.1574, 0.00005);
  EXPECT_EQ(w.XXE, 1E-08f);  // floored in the first pass; the input block shows it
  EXPECT_TRUE(sink.warnings.empty());
}

TEST_F(DeanModelTest, ClosedGapTakesRadiationAtTheStartingEstimate) {
  w.PCON = 1000;
  cladding_stage(w, sink);
  dean_model(w, sink);
  const double TS0_abs = w.TS0 + 460;
  const double TCI_abs = w.TCI + 460;
  const double at_TS0 = (std::pow(TS0_abs, 4) - std::pow(TCI_abs, 4)) * w.EMFAC / (w.TS0 - w.TCI);
  EXPECT_NEAR(w.HGAPR / at_TS0, 1.0, 1E-5);
  EXPECT_NE(w.TSD, w.TS0);
  // The closed gap ignores GAP.
  const float HGAPM1 = w.HGAPM1.value();
  w.GAP = 0.05f;
  dean_model(w, sink);
  EXPECT_EQ(w.HGAPM1, HGAPM1);
}

struct EmissivityCase {
  float EMFUEL;
  float EMCLAD;
  double multiple_of_sigma;
};

TEST_F(DeanModelTest, EmissivityFactorMultipliesSigma) {
  const EmissivityCase cases[] = {{1, 1, 1.0}, {0.5f, 0.5f, 3.0}};
  for (const EmissivityCase& c : cases) {
    w = worked_case();
    w.EMFUEL = c.EMFUEL;
    w.EMCLAD = c.EMCLAD;
    cladding_stage(w, sink);
    dean_model(w, sink);
    EXPECT_EQ(w.SIGMA, 1.714E-09f);
    EXPECT_NEAR(w.EMFAC / w.SIGMA, c.multiple_of_sigma, 1E-6) << "emissivity " << c.EMFUEL;
  }
}

using RossStouteModelTest = ModelTest;

TEST_F(RossStouteModelTest, WorkedExampleOfAnOpenGap) {
  cladding_stage(w, sink);
  ross_stoute_model(w, sink);
  // Worked example of the Ross/Stoute model, open gap.
  EXPECT_NEAR(w.RPEL, 3.3333E-06, 0.00005E-06);
  EXPECT_NEAR(w.RCLAD, 1.6667E-06, 0.00005E-06);
  EXPECT_EQ(w.CRS, 2.75f);
  EXPECT_NEAR(w.GROUGH, 1.375E-05, 0.0005E-05);
  EXPECT_NEAR(w.GJUMP, 3.2808E-05, 0.00005E-05);
  EXPECT_NEAR(w.RMS, 2.6352E-06, 0.00005E-06);
  EXPECT_NEAR(w.TSR, 1098.5, 0.05);
  EXPECT_NEAR(w.TSNEW, 1101.8, 0.05);
  EXPECT_EQ(w.HSOLID, 0.0f);
  EXPECT_EQ(w.HGAPM2, w.HGAS);
  EXPECT_NEAR(w.HGAS, 489.1, 0.05);
  EXPECT_NEAR(w.XKMIX, 0.1611, 0.00005);
  EXPECT_TRUE(sink.warnings.empty());
}

TEST_F(RossStouteModelTest, WorkedExampleOfAClosedGap) {
  w.PCON = 1000;
  w.HMEYER = 100000;
  w.EMPC = 0.1f;
  cladding_stage(w, sink);
  ross_stoute_model(w, sink);
  // Worked example of the Ross/Stoute model, closed gap: two passes.
  EXPECT_NEAR(w.CRS, 2.58, 0.005);
  EXPECT_NEAR(w.GROUGH, 1.29E-05, 0.005E-05);
  EXPECT_NEAR(w.TSR, 962.4, 0.05);
  EXPECT_NEAR(w.TSNEW, 962.1, 0.05);
  EXPECT_NEAR(w.HSOLID, 239.7, 0.05);
  EXPECT_NEAR(w.HGAS, 473.5, 0.05);
  EXPECT_NEAR(w.HGAPM2, 713.3, 0.05);
  EXPECT_NEAR(w.XKMIX, 0.1556, 0.00005);
}

TEST_F(RossStouteModelTest, PureXenonHasTheShorterJumpDistance) {
  w = pure_xenon_case();
  cladding_stage(w, sink);
  ross_stoute_model(w, sink);
  EXPECT_NEAR(w.GJUMP, 3.2808E-06, 0.00005E-06);
}

TEST_F(RossStouteModelTest, OneSmoothSurfaceLeavesTheOtherRoughnessOverRootTwo) {
  w.RPEL = 0;
  cladding_stage(w, sink);
  ross_stoute_model(w, sink);
  EXPECT_NEAR(w.RMS / (w.RCLAD / std::sqrt(2.0)), 1.0, 1E-6);
}

using WeismanMcDonaldModelTest = ModelTest;

struct WeismanMcDonaldCase {
  float GAP;
  double HGAPM3;
  double TSW;
};

TEST_F(WeismanMcDonaldModelTest, WorkedExamplesEndAfterOnePass) {
  // Worked examples of the Weisman/McDonald model.
  const WeismanMcDonaldCase cases[] = {
      {0.006f, 3373, 721.9},
      {0.001f, 4685, 703.8},
  };
  for (const WeismanMcDonaldCase& c : cases) {
    w = worked_case();
    w.GAP = c.GAP;
    cladding_stage(w, sink);
    weisman_mcdonald_model(w, sink);
    EXPECT_NEAR(w.HGAPM3, c.HGAPM3, 0.5) << "GAP " << c.GAP;
    EXPECT_NEAR(w.TSW, c.TSW, 0.05) << "GAP " << c.GAP;
    // The loop adopts its last TSNEW on leaving.
    EXPECT_EQ(w.TSW, w.TSNEW);
  }
  EXPECT_TRUE(sink.warnings.empty());
}

TEST_F(WeismanMcDonaldModelTest, OnePassTakesTheGasAtTheStartingEstimate) {
  cladding_stage(w, sink);
  weisman_mcdonald_model(w, sink);
  // Worked example of the Weisman/McDonald model, GAP 0.006.
  EXPECT_NEAR(w.XKMIX, 0.1520, 0.00005);
  EXPECT_EQ(w.TGAP.value(), static_cast<float>((w.TS0 + w.TCI) / 2));
  EXPECT_NEAR(w.ERR, 0.212, 0.0005);
}

struct ContactFractionCase {
  float GAP;
  double FCON;
  double half_unit;
};

TEST_F(WeismanMcDonaldModelTest, ContactFractionFallsWithTheGap) {
  // Contact fractions for DPEL 0.36 given with the Weisman/McDonald model.
  const ContactFractionCase cases[] = {
      {0, 1.0, 0},
      {0.0005f, 0.4831, 0.00005},
      {0.001f, 0.3479, 0.00005},
      {0.002f, 0.3033, 0.00005},
      {0.006f, 0.3000, 0.00005},
  };
  for (const ContactFractionCase& c : cases) {
    w = worked_case();
    w.GAP = c.GAP;
    cladding_stage(w, sink);
    weisman_mcdonald_model(w, sink);
    EXPECT_NEAR(w.FCON, c.FCON, c.half_unit) << "GAP " << c.GAP;
  }
}

TEST_F(WeismanMcDonaldModelTest, NoGapConductsAcrossTheContactLengthAlone) {
  w.GAP = 0;
  cladding_stage(w, sink);
  weisman_mcdonald_model(w, sink);
  EXPECT_EQ(w.FCON, 1.0f);
  EXPECT_EQ(w.HGAPM3.value(), static_cast<float>(w.XKMIX / 1.44E-05f));
}

}  // namespace
}  // namespace rodheat::model_test
