#include "model/interior_stage.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "texts/fixed_texts.hpp"
#include "support/model_case.hpp"

namespace rodheat::model_test {
namespace {

class InteriorStageTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    w.PI = 3.14159f;  // as the cladding stage leaves it
  }
};

TEST_F(InteriorStageTest, WorkedValuesOfTheStandardForm) {
  interior_stage(w, sink, 1007.5f);
  // Worked values of the interior stage, with the passes of each sub-loop.
  EXPECT_NEAR(w.QVOL, 2.898E+07, 0.0005E+07);
  EXPECT_NEAR(w.TO, 1854.8, 0.05);
  EXPECT_EQ(w.NTO, 3.0f);
  EXPECT_NEAR(w.T14, 1792.5, 0.05);
  EXPECT_EQ(w.NT14, 1.0f);
  EXPECT_NEAR(w.T12, 1615.8, 0.05);
  EXPECT_EQ(w.NT12, 2.0f);
  EXPECT_NEAR(w.T34, 1344.7, 0.05);
  EXPECT_EQ(w.NT34, 2.0f);
  EXPECT_TRUE(sink.warnings.empty());
}

TEST_F(InteriorStageTest, VolumetricHeatRateIgnoresTheFluxDepressionFactor) {
  w.FDF = 0.5f;
  interior_stage(w, sink, 1007.5f);
  EXPECT_NEAR(w.QVOL, 2.898E+07, 0.0005E+07);
}

struct FactorCase {
  float GAP;
  double FAC;
  double half_unit;
};

TEST_F(InteriorStageTest, ConductivityFactorIsCutTo1) {
  // Worked values of the conductivity factor: XKMIX 0.1574, XKF 1.5. With no
  // heat, every sub-loop makes one pass at the surface conductivity, and
  // KFUEL(2167.94) is 1.5 to six figures.
  const FactorCase cases[] = {{0.006f, 0.7036, 0.00005}, {0.002f, 1.0, 0}};
  for (const FactorCase& c : cases) {
    w.QLIN = 0;
    w.GAP = c.GAP;
    w.XKMIX = 0.1574f;
    interior_stage_with_factor(w, sink, 2167.94f);
    EXPECT_NEAR(w.XKF, 1.5, 0.000005);
    EXPECT_NEAR(w.FAC, c.FAC, c.half_unit) << "GAP " << c.GAP;
  }
}

TEST_F(InteriorStageTest, FactorFormWithANarrowGapGivesTheStandardTemperatures) {
  w.GAP = 0.0025f;
  w.XKMIX = 0.1574f;
  interior_stage(w, sink, 1007.5f);
  const WorkingStore standard = w;
  interior_stage_with_factor(w, sink, 1007.5f);
  EXPECT_EQ(w.FAC, 1.0f);
  EXPECT_EQ(w.TO, standard.TO);
  EXPECT_EQ(w.T14, standard.T14);
  EXPECT_EQ(w.T12, standard.T12);
  EXPECT_EQ(w.T34, standard.T34);
  // Each form counts its own passes.
  EXPECT_EQ(w.NTO_FAC, standard.NTO);
  EXPECT_EQ(w.NTO, standard.NTO);
}

TEST_F(InteriorStageTest, WiderGapLowersTheFactorAndRaisesEveryTemperature) {
  w.GAP = 0.006f;
  w.XKMIX = 0.1574f;
  interior_stage(w, sink, 1007.5f);
  const WorkingStore standard = w;
  interior_stage_with_factor(w, sink, 1007.5f);
  EXPECT_LT(w.FAC, 1.0f);
  EXPECT_GT(w.TO, standard.TO);
  EXPECT_GT(w.T14, standard.T14);
  EXPECT_GT(w.T12, standard.T12);
  EXPECT_GT(w.T34, standard.T34);
}

struct CapCase {
  bool with_factor;
  float QLIN;
  std::vector<std::string> warnings;
};

TEST_F(InteriorStageTest, EachSubLoopStopsAtItsOwn500thPass) {
  // At these heat rates the conductivity flips between two values; at 50
  // kW/ft only the centre sub-loop does, at 1000 kW/ft all four do.
  const std::string centre(kInteriorWarnings[0]);
  const std::vector<std::string> standard(kInteriorWarnings.begin(), kInteriorWarnings.end());
  const std::vector<std::string> factor(kFactorInteriorWarnings.begin(),
                                        kFactorInteriorWarnings.end());
  const CapCase cases[] = {
      {false, 50, {centre}},
      {false, 1000, standard},
      {true, 1000, factor},
  };
  for (const CapCase& c : cases) {
    w.QLIN = c.QLIN;
    w.GAP = 0.002f;  // the factor form's factor is 1
    w.XKMIX = 0.1574f;
    sink.warnings.clear();
    if (c.with_factor) {
      interior_stage_with_factor(w, sink, 1000);
    } else {
      interior_stage(w, sink, 1000);
    }
    EXPECT_EQ(sink.warnings, c.warnings) << "QLIN " << c.QLIN;
    const Single& centre_passes = c.with_factor ? w.NTO_FAC : w.NTO;
    EXPECT_EQ(centre_passes, 500.0f) << "QLIN " << c.QLIN;
  }
}

TEST_F(InteriorStageTest, CountersStartAgainAtEveryRun) {
  w.QLIN = 50;
  interior_stage(w, sink, 1000);
  interior_stage(w, sink, 1000);
  EXPECT_EQ(w.NTO, 500.0f);
  EXPECT_EQ(sink.warnings.size(), 2u);
}

}  // namespace
}  // namespace rodheat::model_test
