#include "model/conductivity_integral.hpp"

namespace rodheat {

ConductivityIntegral fuel_conductivity_integral() {
  return kFuelConductivityIntegral;
}

}  // namespace rodheat
