// The verification of the opt-in fuel physics: the correlations against
// their published values, the integral interior with the I0 power profile
// against its closed form and with the NFI conductivity against an
// independent quadrature, and the reference rod's centre temperature against
// burnup with the classic and the modern physics.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "verification/rows.hpp"

namespace rodheat::verification {

// NFI at 1000 K and 95 % density, and MATPRO Zircaloy-4, against their
// published four- and five-figure values.
CheckedTable nfi_table();
CheckedTable matpro_table();
// The I0 source with a constant conductivity (SI), and through the whole
// solve on the Kirchhoff transform of KFUEL.
CheckedTable power_profile_table();
CheckedTable power_profile_solve_table();
// The NFI integral interior against Simpson quadrature and bisection.
CheckedTable nfi_interior_table();

// All five, in the order above.
std::vector<CheckedTable> fuel_checked_tables();

// The Dean model's centre temperature of the reference rod at one heat rate
// and burnup: classic physics, classic physics with the integral interior,
// and the modern preset.
struct BurnupComparison {
  float QLIN;
  float BURNUP;
  double classic;
  double classic_integral;
  double modern;
};

inline constexpr std::array<float, 2> kBurnupHeatRates = {6, 10};

// Burnup 0 to 60 GWd/tU in steps of 10 at each heat rate above.
std::vector<BurnupComparison> burnup_comparison();

// The checked tables and the burnup table as the Markdown of the document.
std::string fuel_tables_markdown();

// QLIN,BURNUP,classic_F,classic_integral_F,modern_F: the data of the plot.
std::string burnup_csv();

}  // namespace rodheat::verification
