// The conductivity integral of the fuel: the antiderivative of KFUEL for the
// root search of rodheat/conductivity_integral.hpp.
#pragma once

#include "rodheat/conductivity_integral.hpp"

namespace rodheat {

// Antiderivative of KFUEL = 3978.1/(692.61 + T) + 6.02366E-12 (T + 460)^3, T in F:
// 3978.1 ln(692.61 + T) + 6.02366E-12/4 (T + 460)^4, in BTU/hr-ft.
double fuel_conductivity_antiderivative(double T);

// The fuel's conductivity integral; KFUEL is positive above -692.61 F.
inline constexpr ConductivityIntegral kFuelConductivityIntegral{&fuel_conductivity_antiderivative,
                                                                -692.61f};

}  // namespace rodheat
