// The named quantities of a run: the case record and the working quantities of
// the model. Every quantity starts at zero, lives for the whole run and is
// overwritten case by case. Units are those of the model: temperatures in F,
// lengths in inches as entered (feet inside the formulas), conductivities in
// BTU/hr-ft-F, conductances in BTU/hr-ft2-F.
#pragma once

#include <cstdint>

#include "model/single.hpp"
#include "rodheat/physics_options.hpp"

namespace rodheat {

// The radial gap at power of gap_state = as-fabricated at one pellet surface
// temperature, and its parts, in inches (model/hot_gap); the contact
// pressure across it (psia) and the cladding's hoop stress (psi).
struct HotGap {
  double gap;               // g, the thermal gap the gas crosses, at or above its floor
  double fuel;              // u_fuel, thermal
  double cladding;          // u_clad, thermal
  double relocation;        // u_reloc
  bool closed;              // g at its floor, or a contact pressure
  double mechanical;        // the mechanical gap; negative: the pellet's interference
  double densification;     // u_dens, negative: the pellet shrinks
  double swelling;          // u_swell, the solid fission products
  double gaseous_swelling;  // u_gswell
  double elastic;           // u_elastic, the cladding under the pressures
  double creep;             // u_creep, CREEP_STRAIN on the cladding's inner radius
  double contact_pressure;  // P_c, psia; 0 without contact
  double hoop_stress;       // the cladding's hoop stress, psi
};

struct WorkingStore {
  // ---- Case record, in dialogue and case-file order ----
  Single QLIN;           // local linear heat rate; also the mode answer   kW/ft
  Single HFILM;          // forced-convection film coefficient              BTU/hr-ft2-F
  Single TBULK;          // coolant bulk temperature                        F
  Single DPEL;           // fuel pellet diameter                            in
  Single DROD;           // fuel rod (cladding outer) diameter              in
  Single CLTHK;          // cladding wall thickness                         in
  Single XHE;            // helium mole fraction of the gap gas             -
  Single XXE;            // xenon mole fraction of the gap gas              -
  Single FDF;            // flux depression factor                          -
  Single PCON;           // contact pressure; 0 or less is an open gap      as entered
  std::int32_t ISS = 0;  // cladding flag: 1 stainless steel, else Zircaloy
  Single ALPHA;          // contact conductance factor                      as entered
  Single EMFUEL;         // fuel surface emissivity                         -
  Single EMCLAD;         // cladding inner surface emissivity               -
  Single EMPC;           // empirical constant of the solid term            ft^1/2
  Single HMEYER;         // Meyer hardness of the softer material           as entered
  Single RPEL;           // pellet RMS roughness (feet after Ross/Stoute)   micro-inch
  Single RCLAD;          // cladding RMS roughness (feet after Ross/Stoute) micro-inch
  Single GAP;            // diametral gap                                   in

  // ---- Gas mixture conductivity ----
  Single XMHE;   // helium molar mass                                g/mol
  Single XMXE;   // xenon molar mass                                 g/mol
  Single XKHE;   // pure helium conductivity                         BTU/hr-ft-F
  Single XKXE;   // pure xenon conductivity                          BTU/hr-ft-F
  Single PHIHX;  // mixture coefficients                             -
  Single PHIXH;
  Single PSIHX;  // corrected mixture coefficients                   -
  Single PSIXH;
  Single XKMIX;  // gas mixture conductivity                         BTU/hr-ft-F

  // ---- Coolant film and cladding ----
  Single QPRIME;  // heat rate per unit length, with FDF             BTU/hr-ft
  Single PI;      // 3.14159 for every stage of the case             -
  Single TCO;     // cladding outer surface temperature              F
  Single TCI;     // cladding inner surface temperature              F
  Single TS0;     // pellet surface estimate for 1000 BTU/hr-ft2-F   F
  Single XKC;     // cladding conductivity of the current pass       BTU/hr-ft-F
  Single TCAVG;   // cladding mean temperature                       F
  Single XKCN;    // cladding conductivity at TCAVG                  BTU/hr-ft-F
  Single ERR;     // relative change, shared by every loop           -

  // ---- Gap models ----
  Single TSD;     // Dean pellet surface temperature                 F
  Single TSR;     // Ross/Stoute pellet surface temperature          F
  Single TSW;     // Weisman/McDonald pellet surface temperature     F
  Single TGAP;    // gap gas temperature                             F
  Single TSNEW;   // surface temperature implied by the conductance  F
  Single SIGMA;   // Stefan-Boltzmann constant                       BTU/hr-ft2-R4
  Single EMFAC;   // emissivity factor times SIGMA                   BTU/hr-ft2-R4
  Single HGAPR;   // Dean radiation conductance                      BTU/hr-ft2-F
  Single HGAPM1;  // Dean gap conductance                            BTU/hr-ft2-F
  Single CRS;     // roughness coefficient                           -
  Single GROUGH;  // roughness allowance of the gas path             ft
  Single GJUMP;   // temperature-jump distance at one surface        ft
  Single HGAS;    // Ross/Stoute gas conductance                     BTU/hr-ft2-F
  Single XKFS;    // fuel conductivity at the surface estimate       BTU/hr-ft-F
  Single XKCM;    // cladding conductivity at its mean temperature   BTU/hr-ft-F
  Single XKM;     // harmonic mean of XKFS and XKCM                  BTU/hr-ft-F
  Single RMS;     // combined RMS roughness                          ft
  Single HSOLID;  // Ross/Stoute solid-contact conductance           BTU/hr-ft2-F
  Single HGAPM2;  // Ross/Stoute gap conductance                     BTU/hr-ft2-F
  Single FCMIN;   // floor of the contact fraction                   -
  Single FCBASE;  // base of the contact-fraction power              -
  Single FCEXP;   // exponent factor of the contact fraction         -
  Single FCON;    // contact fraction of the gap                     -
  Single HGAPM3;  // Weisman/McDonald gap conductance                BTU/hr-ft2-F
  Single TSG;     // gapcon pellet surface temperature               F
  Single HGAPM4;  // gapcon gap conductance                          BTU/hr-ft2-F

  // ---- Pellet interior ----
  Single QVOL;   // volumetric heat rate                             BTU/hr-ft3
  Single XKF;    // fuel conductivity of the current pass            BTU/hr-ft-F
  Single XKFN;   // fuel conductivity at TFAVG                       BTU/hr-ft-F
  Single TFAVG;  // mean fuel temperature of the current sub-loop    F
  Single DTF;    // centre-to-surface rise                           F
  Single FAC;    // conductivity factor, at most 1                   -
  Single TO;     // pellet centre temperature                        F
  Single T14;    // temperature at a quarter of the radius           F
  Single T12;    // temperature at half the radius                   F
  Single T34;    // temperature at three quarters of the radius      F
  Single NTO;    // pass counters of the four sub-loops              -
  Single NT14;
  Single NT12;
  Single NT34;
  // The same four pass counters, kept apart for the conductivity-factor form.
  Single NTO_FAC;
  Single NT14_FAC;
  Single NT12_FAC;
  Single NT34_FAC;

  // ---- The hot gap of the gap model being computed (gap_state = as-fabricated) ----
  HotGap hot_gap{};

  // ---- Opt-in physics of the case: classic unless the case opts in ----
  PhysicsOptions physics;
  FuelInputs fuel;
  BuiltInputs built;
  CorrelationFactors factors;
};

}  // namespace rodheat
