// The rod's gas: the fill gas, the fission gas and helium the pellet has
// released, and the pressure of the rod's free volume at its temperatures.
#pragma once

#include <vector>

namespace rodheat {

inline constexpr double kGasConstant = 8.314462618;  // J/mol-K
inline constexpr double kFillTemperature = 298.15;   // K: FRAPCON-4 fills at 77 F

// Stable Xe and Kr made per MWd: 200 MeV a fission (4.477E-3 mol of
// fissions per MWd) at 31 atoms per 100 fissions (FRAPCON-4
// frap/FissionGas.f90, totgas, sgapf; fuel-life-equations §1).
inline constexpr double kFissionGasPerMegawattDay = 4.477E-3 * 0.31;  // mol/MWd
// Helium made in UO2 per MWd, 7.5E-4 a fission (gaspro; §1).
inline constexpr double kHeliumPerMegawattDay = 3.35E-6;  // mol/MWd
// The xenon share of the released fission gas, UO2 (totgas; §1); the rest
// is krypton.
inline constexpr double kXenonShare = 0.85;

// The moles of each gas in the rod.
struct RodGas {
  double helium = 0;
  double xenon = 0;
  double krypton = 0;
  double other = 0;  // the fill's rest: a gas the conductivity does not see
  double total() const { return helium + xenon + krypton + other; }
};

// The fill: n = P V / (R T) at 298.15 K, split by the fill's helium and
// xenon mole fractions (Initialization.f90, inital; §3). Pa, m3.
RodGas fill_gas(double pressure, double volume, double XHE, double XXE);

// The fill with the fission gas (mol, 0.85 xenon and 0.15 krypton) and the
// helium (mol) released (totgas; §3).
RodGas with_released(const RodGas& fill, double fission_gas, double helium);

// A part of the free volume at its temperature.
struct GasVolume {
  double volume;       // m3
  double temperature;  // K
};

// The pressure of n moles spread over volumes at their temperatures (Pa):
// P = n R / sum(V_k / T_k) (frap/void.f90, gspres; §6), with R itself where
// FRAPCON-4 writes 40.8 psi-in3/(mol-R) for 40.88, 0.2 % low.
double gas_pressure(double moles, const std::vector<GasVolume>& volumes);

}  // namespace rodheat
