#include "model/properties.hpp"

#include <gtest/gtest.h>

#include "errors/run_end.hpp"
#include "texts/fixed_texts.hpp"
#include "support/model_case.hpp"

namespace rodheat::model_test {
namespace {

using PropertiesTest = ModelTest;

TEST_F(PropertiesTest, FuelConductivityAt1000F) {
  EXPECT_NEAR(KFUEL(1000), 2.369, 0.0005);  // worked value of the fuel conductivity
}

struct CladdingCase {
  std::int32_t ISS;
  float T;
  float expected;
};

TEST_F(PropertiesTest, CladdingConductivityFollowsTheStainlessFlag) {
  // Worked values of the cladding conductivity (600 F), and the flag's edge
  // cases at 0 F: only ISS 1 is stainless steel.
  const CladdingCase cases[] = {
      {0, 600, 9.8f}, {1, 600, 10.1f}, {1, 0, 7.7f}, {0, 0, 8.0f}, {2, 0, 8.0f}, {-1, 0, 8.0f},
  };
  for (const CladdingCase& c : cases) {
    w.ISS = c.ISS;
    EXPECT_FLOAT_EQ(KCLAD(w, c.T), c.expected) << "ISS " << c.ISS << " at " << c.T << " F";
  }
}

struct GasCase {
  float XHE;
  float XXE;
  double expected;
  double half_unit;
};

TEST_F(PropertiesTest, GasMixtureConductivityAt540F) {
  // Worked values of the gas mixture conductivity at TGAP 540 F.
  const GasCase cases[] = {
      {1, 0, 0.1326, 0.00005},        // pure helium
      {0, 1, 0.005762, 0.0000005},    // pure xenon
      {0.9f, 0.1f, 0.1174, 0.00005},  // nine parts helium to one of xenon
      {0.5f, 0.5f, 0.06204, 0.000005},
      {5E-05f, 5E-05f, 0.06204, 0.000005},  // both floored: equal parts
  };
  for (const GasCase& c : cases) {
    w.XHE = c.XHE;
    w.XXE = c.XXE;
    EXPECT_NEAR(KGAS(w, 540), c.expected, c.half_unit) << "XHE " << c.XHE << " XXE " << c.XXE;
  }
}

struct PureGasBits {
  float TGAP;
  float XKHE;
  float XKXE;
};

TEST_F(PropertiesTest, PureGasConductivitiesHoldToTheLastBit) {
  // The exponents 0.872 and 0.668 are single-precision constants widened
  // exactly; a double constant moves the last bit, which the Weisman/McDonald
  // loops amplify. Reference bits: an independent re-computation of the
  // correlation with float exponents.
  const PureGasBits cases[] = {
      {400, 0x1.eb225ep-4f, 0x1.4b1538p-8f},
      {540, 0x1.0f98e2p-3f, 0x1.799e84p-8f},
  };
  for (const PureGasBits& c : cases) {
    w.XHE = 1;
    w.XXE = 0;
    KGAS(w, c.TGAP);
    EXPECT_EQ(w.XKHE.value(), c.XKHE) << "TGAP " << c.TGAP;
    EXPECT_EQ(w.XKXE.value(), c.XKXE) << "TGAP " << c.TGAP;
  }
}

TEST_F(PropertiesTest, GasLeavesItsMolarMassesInTheStore) {
  KGAS(w, 540);
  EXPECT_EQ(w.XMHE, 4.0026f);
  EXPECT_EQ(w.XMXE, 131.3f);
}

struct FloorCase {
  float entered;
  float kept;
};

TEST_F(PropertiesTest, MoleFractionBelow0Point0001IsFlooredIndependently) {
  const FloorCase cases[] = {
      {0.0001f, 0.0001f},  // exactly the floor's threshold stays
      {5E-05f, 1E-08f},
      {0, 1E-08f},
      {0.5f, 0.5f},
  };
  for (const FloorCase& c : cases) {
    w.XHE = c.entered;
    w.XXE = 0.3f;
    KGAS(w, 540);
    EXPECT_EQ(w.XHE, c.kept) << "XHE entered as " << c.entered;
    EXPECT_EQ(w.XXE, 0.3f);
    w.XHE = 0.3f;
    w.XXE = c.entered;
    KGAS(w, 540);
    EXPECT_EQ(w.XXE, c.kept) << "XXE entered as " << c.entered;
    EXPECT_EQ(w.XHE, 0.3f);
  }
}

TEST_F(PropertiesTest, OnlyTheRatioOfTheMoleFractionsCounts) {
  w.XHE = 0.5f;
  w.XXE = 0.25f;
  const float half_scale = KGAS(w, 540).value();
  w.XHE = 1;
  w.XXE = 0.5f;
  EXPECT_EQ(KGAS(w, 540).value(), half_scale);
}

TEST_F(PropertiesTest, GasTemperatureBelowAbsoluteZeroIsAPowerDomainError) {
  try {
    KGAS(w, -500);
    FAIL() << "no arithmetic error";
  } catch (const RunError& error) {
    EXPECT_EQ(error.number, 6201);
    EXPECT_EQ(error.kind, StatementKind::Math);
    EXPECT_EQ(error.text, kPowerDomain);
  }
}

}  // namespace
}  // namespace rodheat::model_test
