// Opt-in physics of a case. The classic choices are the model of the classic
// console and the default everywhere; the others are corrected forms that a
// case selects explicitly.
#pragma once

namespace rodheat {

// How the pellet interior temperatures are found.
enum class InteriorMethod {
  classic,   // conductivity at the mean of the centre and point temperatures
  integral,  // exact conductivity integral of the fuel conductivity between point and centre
};

// How the Dean model's radiation conductance is formed.
enum class RadiationForm {
  classic,    // SIGMA times (1/EMCLAD + 1/EMFUEL - 1)
  grey_body,  // grey-body exchange between long coaxial cylinders
};

// The fuel conductivity correlation.
enum class FuelConductivity {
  classic,  // KFUEL: fresh fuel, no burnup, density or gadolinia term
  nfi,      // modified NFI model: burnup, gadolinia and density
};

// The cladding conductivity correlation.
enum class CladdingConductivity {
  classic,  // KCLAD: linear lines for Zircaloy and stainless steel
  matpro,   // MATPRO cubic for Zircaloy-4
};

// The gap gas mixture conductivity.
enum class GasConductivity {
  classic,  // KGAS: mixture rule with an unsquared bracket
  brokaw,   // Brokaw's mixture rule with modern pure-gas lines
};

struct PhysicsOptions {
  InteriorMethod interior = InteriorMethod::classic;
  RadiationForm radiation = RadiationForm::classic;
  FuelConductivity fuel_conductivity = FuelConductivity::classic;
  CladdingConductivity cladding_conductivity = CladdingConductivity::classic;
  GasConductivity gas_conductivity = GasConductivity::classic;
};

// The inputs of the fuel correlations. Used by the nfi fuel conductivity, the
// radial power profile and the melting point only.
struct FuelInputs {
  float BURNUP = 0;       // local pellet burnup                     GWd/tU
  float GADOLINIA = 0;    // Gd2O3 content                           wt %
  float DENSITY = 0.95f;  // fuel density, fraction of theoretical   -
  float KAPPA = 0;        // inverse diffusion length of the power   1/in
};

// Multipliers of the correlations, 1 for the correlation as it stands. A
// factor of exactly 1 is never applied, so it changes no bit of a result.
struct CorrelationFactors {
  float FUEL_K_FACTOR = 1;  // on the fuel conductivity, wherever it is used
  float CLAD_K_FACTOR = 1;  // on the cladding conductivity
  float GAP_H_FACTOR = 1;   // on each gap model's gap conductance
};

}  // namespace rodheat
