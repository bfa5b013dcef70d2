// The properties as a case's stages use them: the classic correlation or the
// opt-in one the case chose, in the model's units (F, BTU/hr-ft-F), times the
// case's correlation factor. With the classic choices and factors of 1 each is
// exactly the classic function, KFUEL, KCLAD or KGAS.
#pragma once

#include "model/modern_properties.hpp"
#include "model/single.hpp"
#include "model/working_store.hpp"

namespace rodheat {

// The NFI fuel conductivity of the case's fuel inputs times FUEL_K_FACTOR and
// a further factor, BTU/hr-ft-F at T (F), unrounded: the integral interior
// integrates it.
class CaseNfiConductivity {
 public:
  CaseNfiConductivity(const WorkingStore& w, double factor);
  double operator()(double T) const;

 private:
  NfiConductivity nfi_;
  double scale_;
};

// Fuel conductivity at T (F), rounded as a stored quantity.
Single fuel_conductivity(const WorkingStore& w, Single T);

// Cladding conductivity at T (F), BTU/hr-ft-F.
Single cladding_conductivity(const WorkingStore& w, Single T);

// Gas mixture conductivity at TGAP (F), BTU/hr-ft-F. Like KGAS, raises a mole
// fraction below 0.0001 to 1E-08 in the case record and leaves the pure-gas
// conductivities, molar masses and mixture coefficients in the store.
Single gas_conductivity(WorkingStore& w, Single TGAP);

// A gap model's gap conductance times the case's GAP_H_FACTOR.
Single gap_conductance(const WorkingStore& w, Single conductance);

// Conversions between the model's units and SI.
double kelvin_of_fahrenheit(double T);
double fahrenheit_of_kelvin(double T);
inline constexpr double kBtuPerWatt = 0.5777893;  // BTU/hr-ft-F per W/m-K

}  // namespace rodheat
