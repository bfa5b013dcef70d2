// The gap at power of a rod entered as fabricated (gap = as-fabricated): GAP
// is the cold diametral gap at 300 K. The pellet's rings grow by their
// thermal strain, their fission gas's swelling, densification, solid
// swelling and the share 1 - f of the relocation that FRAPCON-4 puts on
// them (f = 0.5, the gap recovery fraction); the cladding's inner radius by
// its thermal strain, its elastic strain under the gas and coolant pressures
// and CREEP_STRAIN. The mechanical gap is
//
//   g_mech = g0 + u_clad + u_elastic + u_creep
//            - u_fuel - u_gswell - u_dens - u_swell - (1 - f)(1 - r_h/R) u_reloc,
//
// and the thermal gap, which the gas crosses, g = g_mech - f u_reloc, never
// below g_min = max(RPEL + RCLAD, 2.5E-5 in), with g0 = GAP/2: a solid
// pellet's thermal gap sees all of the relocation. A closed mechanical gap
// presses the pellet, taken as rigid, on the cladding (model/cladding_mechanics).
// Each gap model finds its pellet surface temperature TS as the root of
//
//   F(TS) = TS - TCI - FDF q' / (2 pi R h(TS)),
//
// h(TS) its conductance across the hot gap of the profile whose surface is
// at TS. F rises with TS (a hotter pellet closes the gap), so the root is
// bracketed between TCI and a TS where F is positive and found by TOMS 748.
// Plain double arithmetic; the lengths in inches, as GAP is entered.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "model/case_properties.hpp"
#include "model/cladding_mechanics.hpp"
#include "model/conductivity_table.hpp"
#include "model/single.hpp"
#include "model/warnings.hpp"
#include "model/working_store.hpp"

namespace rodheat {

// The parts of the gap that do not depend on TS, taken once after the
// cladding stage (before the Ross/Stoute model turns the roughnesses into feet).
struct GapTerms {
  double cold;                    // g0 = GAP/2, in
  double floor;                   // g_min, in
  double cladding;                // u_clad, in
  double relocation;              // u_reloc, in
  double roughness;               // RPEL + RCLAD, in
  bool grows;                     // the pellet's growth closes the gap (as fabricated)
  double pellet_roughness = 0;    // RPEL, micro-inch
  double cladding_roughness = 0;  // RCLAD, micro-inch
  double densification = 0;       // u_dens, in
  double swelling = 0;            // u_swell, in
  double ring_relocation = 0;     // (1 - f)(1 - r_h/R) u_reloc, in
  double elastic = 0;             // u_elastic, in
  double creep = 0;               // u_creep, in
  CladdingWall wall{};            // in
  double modulus = 0;             // E at the cladding's mean temperature, Pa
  double gas = 0;                 // GAS_PRESSURE, Pa
  double coolant = 0;             // COOLANT_PRESSURE, Pa
  double given_contact = 0;       // P_CONTACT_GIVEN, psia; 0: none given
};

// A cladding mean temperature beyond the Zircaloy thermal strain's range
// (1073.15 K): the case is refused, naming TWALL where it is given, TBULK otherwise.
struct BeyondCorrelation {
  std::string quantity;
  std::string text;
};

// The terms of the case in the store; throws BeyondCorrelation.
GapTerms gap_terms(const WorkingStore& w);
// The pellet's relocation at a heat rate (kW/ft) and burnup (GWd/tU) as a
// case takes it, a fraction of the cold radial gap, before a life's floor.
double own_relocation_fraction(float QLIN, float BURNUP);
// The gap as entered (gap_state = hot), GAP/2 at every TS, for a gap model
// whose conductance takes the form of F.
GapTerms entered_gap_terms(const WorkingStore& w);

// The pellet's rings: six Gauss points, and the hole's surface.
inline constexpr std::size_t kGrowthRings = 6;
inline constexpr std::size_t kGrowthPoints = kGrowthRings + 1;

// The pellet's growth with its profile (in).
struct ProfileGrowth {
  double thermal;  // u_fuel
  double gaseous;  // u_gswell
};

// u_fuel, the pellet's free thermal growth (in), at a surface temperature TS
// (F), for one case after its cladding stage: the hole's own growth plus the
// rings' from the profile whose surface is at TS; and u_gswell, the rings'
// swelling by fission gas at BURNUP. With the NFI conductivity the profiles
// come from one table of its integral from TCI, which every evaluation of
// every gap model's search shares.
class PelletGrowth {
 public:
  ProfileGrowth at(const WorkingStore& w, double TS);

 private:
  // The profile at the rings' radius fractions from the table; false past
  // the table's end.
  bool tabulated_profile(const WorkingStore& w, double TS,
                         const std::array<double, kGrowthPoints>& fractions,
                         std::array<double, kGrowthPoints>& temperatures);

  std::optional<ConductivityTable<CaseNfiConductivity>> table_;
  // The integral from the surface to each radius fraction, the same at every
  // TS: taken with the table, and left unset until then, so that a case
  // without the table clears nothing.
  std::array<double, kGrowthPoints> integrals_;
};

// The hot gap for the pellet surface temperature TS (F).
HotGap hot_gap(const WorkingStore& w, const GapTerms& terms, PelletGrowth& growth, double TS);

// Finds a gap model's TS by the bracketed root of F: `conductance` computes
// the model's conductance HGAP from the store's TS, GAP and hot_gap. On
// return TS, GAP (the hot diametral gap, 2 g), hot_gap and every value
// `conductance` writes are those of the root; the hot gap there is returned.
HotGap solve_hot_gap(WorkingStore& w, WarningSink& sink, const GapTerms& terms,
                     PelletGrowth& growth, Single& TS, const Single& HGAP,
                     const std::function<void(WorkingStore&)>& conductance);

}  // namespace rodheat
