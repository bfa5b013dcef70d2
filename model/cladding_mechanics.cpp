#include "model/cladding_mechanics.hpp"

#include <cmath>

namespace rodheat {

double zircaloy_elastic_modulus(double T) {
  return 1.088E11 - 5.475E7 * T;
}

// Meyer hardness (MATPRO; FRAPCON-4 matpro/Zirconium.f90, cmhard):
//   H = exp(26.034 - 2.6394E-2 T + 4.3502E-5 T^2 - 2.5621E-8 T^3).
double zircaloy_meyer_hardness(double T) {
  return std::exp(26.034 - 2.6394E-2 * T + 4.3502E-5 * T * T - 2.5621E-8 * T * T * T);
}

// The MATPRO yield stress (FRAPCON-4 frap/ZrModels.f90, cmlimt with ckmn),
//   sigma_y = (K (rate / 1E-3)^m / E^n)^(1 / (1 - n)),
// from the strength coefficient K, the strain hardening exponent n and the
// strain rate sensitivity m of Zircaloy-4 at a saturated fast fluence
// (7.5E25 n/m2 and above: K times 1 + 0.731995, n times 1.608953), without
// cold work, at the smallest strain rate MATPRO takes (1E-5 /s): the lowest
// yield stress irradiated Zircaloy reaches, against which an elastic
// cladding is judged. In the alpha phase, to 1090 K:
//   K = 1.17628E9 + 4.54859E5 T - 3.28185E3 T^2 + 1.72752 T^3 below 750 K,
//       2.5224880E6 exp(2.8500027E6 / T^2) above;
//   n = -9.490E-2 + 1.165E-3 T - 1.992E-6 T^2 + 9.558E-10 T^3 (0.11405 below 419.4 K);
//   m = 0.015 to 750 K, 7.458E-4 T - 0.544338 to 800 K, 3.24124E-4 T - 0.20701 above.
double irradiated_zircaloy_yield_stress(double T) {
  constexpr double kFluenceStrength = 1 + 0.731995;
  constexpr double kFluenceHardening = 1.608953;
  constexpr double kSlowestRate = 1E-5 / 1E-3;
  const double K = T < 750 ? 1.17628E9 + T * (4.54859E5 + T * (-3.28185E3 + T * 1.72752))
                           : 2.5224880E6 * std::exp(2.8500027E6 / (T * T));
  const double n =
      T >= 419.4 ? -9.490E-2 + T * (1.165E-3 + T * (-1.992E-6 + T * 9.558E-10)) : 0.11405;
  const double m = T > 800 ? 3.24124E-4 * T - 0.20701 : T > 750 ? 7.458E-4 * T - 0.544338 : 0.015;
  const double strength = K * kFluenceStrength * std::pow(kSlowestRate, m);
  const double hardening = n * kFluenceHardening;
  return std::pow(strength / std::pow(zircaloy_elastic_modulus(T), hardening), 1 / (1 - hardening));
}

double hoop_stress(const CladdingWall& wall, double gas, double coolant) {
  return (gas * wall.inner - coolant * wall.outer) / wall.thickness();
}

double elastic_displacement(const CladdingWall& wall, double stress, double modulus) {
  return wall.mean() * stress / modulus;
}

Contact contact(const CladdingWall& wall, double gas, double coolant, double interference,
                double modulus) {
  const double stress = hoop_stress(wall, gas, coolant) + modulus * interference / wall.mean();
  return {stress, (wall.thickness() * stress + wall.outer * coolant) / wall.inner};
}

}  // namespace rodheat
