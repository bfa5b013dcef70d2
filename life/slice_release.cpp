#include "life/slice_release.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "model/case_properties.hpp"
#include "model/modified_bessel.hpp"

namespace rodheat {

namespace {

// The gas a ring makes per MWd/tU at full density: 10.96 g/cm3 UO2, 0.88 of
// it uranium, 31 cm3 STP of Xe and Kr per MWd, over 22420 cm3 STP a mole
// (FRAPCON-4 frap/FissionGas.f90, massih; fuel-life-equations §1).
constexpr double kMassihGasPerBurnup = 0.013336;  // mol/m3 per MWd/tU

// The ring's temperature (K), linear in r/R between the profile's points.
double ring_temperature(const std::vector<float>& profile, double hole, double radius) {
  const double position = (radius - hole) / (1 - hole) * static_cast<double>(profile.size() - 1);
  const auto below = std::min(static_cast<std::size_t>(position), profile.size() - 2);
  const double share = position - static_cast<double>(below);
  const double T = profile[below] + share * (profile[below + 1] - profile[below]);
  return kelvin_of_fahrenheit(T);
}

}  // namespace

SliceGas fresh_slice_gas(const CaseInput& input) {
  SliceGas gas;
  const double hole = input.built.HOLE / input.DPEL;
  const double kR = input.fuel.KAPPA * input.DPEL / 2;
  double total = 0;
  for (std::size_t k = 0; k < kMassihRings; ++k) {
    const double r = massih_ring_radius(k, kMassihRings, hole);
    gas.radii.push_back(r);
    // The power I0(KAPPA r) of the interior's source, uniform at KAPPA 0.
    gas.power.push_back(kR > 0 ? bessel_i(0.0, kR * r) : 1.0);
    total += gas.power.back();
  }
  for (double& share : gas.power) share *= kMassihRings / total;
  gas.rings.resize(kMassihRings);
  return gas;
}

void advance_slice_gas(SliceGas& gas, const CaseInput& input, const std::vector<float>& profile,
                       const SliceStep& step) {
  const double hole = input.built.HOLE / input.DPEL;
  for (std::size_t k = 0; k < gas.rings.size(); ++k) {
    const double gain = step.burnup_gain * gas.power[k];
    advance_massih_ring(gas.rings[k], {ring_temperature(profile, hole, gas.radii[k]), step.seconds,
                                       gain * input.fuel.DENSITY * kMassihGasPerBurnup, gain,
                                       step.pressure, step.grain_radius, input.QLIN});
  }
}

double slice_release_fraction(const SliceGas& gas, double burnup) {
  return massih_pellet_fraction(gas.rings, burnup);
}

}  // namespace rodheat
