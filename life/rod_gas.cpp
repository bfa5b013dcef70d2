#include "life/rod_gas.hpp"

namespace rodheat {

RodGas fill_gas(double pressure, double volume, double XHE, double XXE) {
  const double moles = pressure * volume / (kGasConstant * kFillTemperature);
  return {moles * XHE, moles * XXE, 0, moles * (1 - XHE - XXE)};
}

RodGas with_released(const RodGas& fill, double fission_gas, double helium) {
  RodGas gas = fill;
  gas.helium += helium;
  gas.xenon += kXenonShare * fission_gas;
  gas.krypton += (1 - kXenonShare) * fission_gas;
  return gas;
}

double gas_pressure(double moles, const std::vector<GasVolume>& volumes) {
  double volume_over_temperature = 0;
  for (const GasVolume& part : volumes) volume_over_temperature += part.volume / part.temperature;
  return moles * kGasConstant / volume_over_temperature;
}

}  // namespace rodheat
