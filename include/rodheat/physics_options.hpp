// Opt-in physics of a case. The classic choices are the model of the classic
// console and the default everywhere; the others are corrected forms that a
// case selects explicitly.
#pragma once

#include <limits>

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
  classic,   // KFUEL: fresh fuel, no burnup, density or gadolinia term
  nfi,       // modified NFI model: burnup, gadolinia and density
  constant,  // the constant FUEL_K, the textbook mode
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

// The gap conductance of every gap model.
enum class GapConductance {
  classic,  // each gap model's own conductance
  fixed,    // the given HGAP_FIXED, with no loop: the textbook mode
};

// What GAP is.
enum class GapState {
  hot,            // the gap at power, as every gap model takes it
  as_fabricated,  // the cold gap at 300 K: each gap model finds its own gap at power
};

// Which gap models a case solves.
enum class GapModelSet {
  classic,  // Dean, Ross/Stoute and Weisman/McDonald
  all,      // the classic three, then GAPCON-THERMAL-2 (gapcon)
};

struct PhysicsOptions {
  InteriorMethod interior = InteriorMethod::classic;
  RadiationForm radiation = RadiationForm::classic;
  FuelConductivity fuel_conductivity = FuelConductivity::classic;
  CladdingConductivity cladding_conductivity = CladdingConductivity::classic;
  GasConductivity gas_conductivity = GasConductivity::classic;
  GapConductance gap_conductance = GapConductance::classic;
  GapState gap_state = GapState::hot;
  GapModelSet gap_models = GapModelSet::classic;
};

// The inputs of the fuel correlations. Used by the nfi fuel conductivity, the
// radial power profile and the melting point only.
struct FuelInputs {
  float BURNUP = 0;       // local pellet burnup                     GWd/tU
  float GADOLINIA = 0;    // Gd2O3 content                           wt %
  float DENSITY = 0.95f;  // fuel density, fraction of theoretical   -
  float KAPPA = 0;        // inverse diffusion length of the power   1/in
};

// The rod as built and the textbook modes. Their defaults change nothing:
// no hole, the coolant film, and FUEL_K, HGAP_FIXED and GAS_PRESSURE unused
// until a case chooses fuel_conductivity = constant, gap_conductance = fixed,
// gap_models = all or gap_state = as-fabricated; the inputs of the pellet at
// burnup unused until it chooses gap_state = as-fabricated.
inline constexpr float kNoWallTemperature = std::numeric_limits<float>::quiet_NaN();
struct BuiltInputs {
  float HOLE = 0;                    // diameter of the pellet's central hole       in
  float TWALL = kNoWallTemperature;  // cladding outer surface temperature, in place
                                     // of the film (HFILM, TBULK); NaN: none       F
  float FUEL_K = 1.7f;               // constant fuel conductivity                  BTU/hr-ft-F
  float HGAP_FIXED = 1000;           // fixed gap conductance                       BTU/hr-ft2-F
  float GAS_PRESSURE = 725.18869f;   // gap gas pressure at power, 5 MPa            psia
  // The pellet at burnup and the cladding under pressure, with gap_state =
  // as-fabricated (P_CONTACT_GIVEN also with gap_state = hot, for gapcon):
  float RESINTERING = 100;        // density gain of a resintering test; 0: no
                                  // densification                               kg/m3
  float CREEP_STRAIN = 0;         // hoop creep strain of the cladding's inner
                                  // radius, negative inwards                    -
  float COOLANT_PRESSURE = 2250;  // coolant pressure, 15.5 MPa                 psia
  float P_CONTACT_GIVEN = 0;      // contact pressure given where the gap is
                                  // closed; 0: computed (none with hot)         psia
  // A rod's life hands on the relocation its pellet has reached (a fraction
  // of the cold radial gap): a case takes its own, from QLIN and BURNUP, but
  // no less than RELOCATION_HELD, and no other once RELOCATION_STOPPED (the
  // gap closed at a step before). Not inputs of a single case.
  double RELOCATION_HELD = 0;
  bool RELOCATION_STOPPED = false;
};

// True when the case gives the cladding's outer surface temperature TWALL.
inline bool has_wall_temperature(const BuiltInputs& built) {
  return built.TWALL == built.TWALL;  // NaN, none, is unequal to itself
}

// Multipliers of the correlations, 1 for the correlation as it stands. A
// factor of exactly 1 is never applied, so it changes no bit of a result.
struct CorrelationFactors {
  float FUEL_K_FACTOR = 1;  // on the fuel conductivity, wherever it is used
  float CLAD_K_FACTOR = 1;  // on the cladding conductivity
  float GAP_H_FACTOR = 1;   // on each gap model's gap conductance
};

}  // namespace rodheat
