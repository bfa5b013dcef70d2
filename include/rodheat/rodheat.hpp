// rodheat as a library: one axial slice of a fuel rod in, the temperatures and
// gap conductances of the three gap models out.
//
// solve() runs the very stages of the classic console on a fresh working
// store, so every value is the single-precision value the classic report
// prints. All quantities are in the model's English engineering units; see
// rodheat/quantities.hpp for names, units and the SI conversion.
//
// solve() is re-entrant and may be called from many threads at once. It never
// writes to the console and never ends the process: an arithmetic fault ends
// the case with an error value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rodheat/physics_options.hpp"

namespace rodheat {

// The model's English engineering units, or SI at the boundary.
enum class UnitSystem { us, si };

// The nineteen inputs of a case, in case-record order. The defaults are the
// reference rod: a PWR-like Zircaloy rod at 6 kW/ft with a helium-filled open
// gap of 0.006 in.
struct CaseInput {
  float QLIN = 6;        // local linear heat rate                  kW/ft
  float HFILM = 5000;    // forced-convection film coefficient      BTU/hr-ft2-F
  float TBULK = 580;     // coolant bulk temperature                F
  float DPEL = 0.36f;    // fuel pellet diameter                    in
  float DROD = 0.42f;    // fuel rod (cladding outer) diameter      in
  float CLTHK = 0.024f;  // cladding wall thickness                 in
  float XHE = 1;         // helium mole fraction of the gap gas     -
  float XXE = 0;         // xenon mole fraction of the gap gas      -
  float FDF = 1;         // flux depression factor                  -
  float PCON = 0;        // contact pressure; 0 or less: open gap   as entered
  std::int32_t ISS = 0;  // cladding: 1 stainless steel, 0 Zircaloy -
  float ALPHA = 1;       // contact conductance factor              as entered
  float EMFUEL = 0.8f;   // fuel surface emissivity                 -
  float EMCLAD = 0.8f;   // cladding inner surface emissivity       -
  float EMPC = 1;        // empirical constant of the solid term    as entered
  float HMEYER = 1;      // Meyer hardness of the softer material   as entered
  float RPEL = 40;       // pellet RMS roughness                    micro-inch
  float RCLAD = 20;      // cladding RMS roughness                  micro-inch
  float GAP = 0.006f;    // diametral gap                           in

  PhysicsOptions physics;           // classic unless the case opts in
  FuelInputs fuel;                  // used by the opt-in fuel physics only
  BuiltInputs built;                // the hole, TWALL and the textbook modes
  CorrelationFactors factors;       // 1: each correlation as it stands
  std::size_t profile_points = 21;  // radii of the radial profile (integral interior)
  // The units the checked solve's warnings give values and ranges in; the
  // inputs above are in the model's units whatever this says.
  UnitSystem warning_units = UnitSystem::us;
};

struct CladdingResult {
  float TCO;  // cladding outer surface temperature   F
  float TCI;  // cladding inner surface temperature   F
};

// The interior points of a block: in an annular pellet (HOLE > 0) TO is the
// temperature of the hole's surface, and a point inside the hole (T14 in a
// hole wider than half the pellet's radius) has none: it is NaN, absent
// from result_row.
struct DeanResult {
  float TSD;     // pellet surface temperature        F
  float T34;     // temperature at r/R = 3/4          F
  float T12;     // temperature at r/R = 1/2          F
  float T14;     // temperature at r/R = 1/4          F
  float TO;      // pellet centre temperature         F
  float HGAPM1;  // gap conductance                   BTU/hr-ft2-F
  float HGAPR;   // radiation conductance             BTU/hr-ft2-F
  float XKMIX;   // gas mixture conductivity          BTU/hr-ft-F
};

struct RossStouteResult {
  float TSR;  // pellet surface temperature        F
  float T34;
  float T12;
  float T14;
  float TO;
  float HGAPM2;  // gap conductance                   BTU/hr-ft2-F
  float HSOLID;  // solid-contact conductance         BTU/hr-ft2-F
  float HGAS;    // gas conductance                   BTU/hr-ft2-F
  float XKMIX;
};

struct WeismanMcDonaldResult {
  float TSW;  // pellet surface temperature        F
  float T34;
  float T12;
  float T14;
  float TO;
  float HGAPM3;  // gap conductance                   BTU/hr-ft2-F
  float FCON;    // contact fraction of the gap       -
  float FAC;     // conductivity factor               -
  float XKMIX;
};

// The gap conductance of GAPCON-THERMAL-2, with gap_models = all: the gas
// term across the gap and the temperature-jump distance, and grey-body
// radiation between the pellet and the cladding.
struct GapconResult {
  float TSG;  // pellet surface temperature        F
  float T34;
  float T12;
  float T14;
  float TO;
  float HGAPM4;  // gap conductance                   BTU/hr-ft2-F
  float HGAS;    // gas conductance                   BTU/hr-ft2-F
  float HGAPR;   // radiation conductance             BTU/hr-ft2-F
  float XKMIX;
  float HSOLID;  // solid-contact conductance         BTU/hr-ft2-F
};

// The gap at power of one gap model, with gap_state = as-fabricated, and its
// radial parts, in inches: GAP_HOT = GAP + 2 (U_CLAD - U_FUEL - U_RELOC), or
// twice the floor max(RPEL + RCLAD, 2.5E-5 in) where the gap has closed.
struct HotGapResult {
  float GAP_HOT;     // diametral gap at power, the thermal gap the gas crosses
  float U_FUEL;      // the pellet's radial growth by free thermal expansion
  float U_CLAD;      // the cladding's radial growth at its mean temperature
  float U_RELOC;     // the pellet's relocation outwards
  bool closed;       // the gap at its floor, or a contact pressure across it
  float GAP_MECH;    // diametral mechanical gap; negative: the pellet's interference
  float U_DENS;      // the pellet's radial densification (negative: it shrinks)
  float U_SWELL;     // the pellet's radial swelling by solid fission products
  float U_GSWELL;    // the pellet's radial swelling by fission gas
  float U_ELASTIC;   // the cladding's inner radius under the pressures, elastic
  float U_CREEP;     // the cladding's inner radius crept (negative inwards)
  float P_CONTACT;   // contact pressure, psia; 0 without contact
  float SIGMA_HOOP;  // the cladding's hoop stress, psi
};

// The pellet temperatures of one gap model beyond the classic report, in F.
// TAVG is exact with the integral interior; with the classic interior it is
// the trapezoid rule in (r/R)^2 over the five points, an approximation.
struct PelletTemperatures {
  float TAVG;    // volume-average pellet temperature
  float TEFF;    // effective fuel temperature for Doppler feedback: 4/9 TS + 5/9 TO
  float MARGIN;  // TMELT - TO
  // With the integral interior: T at profile_points radii equally spaced
  // from the centre (r/R 0), or the hole's surface of an annular pellet, to
  // the surface (r/R 1), those of profile_fraction; empty otherwise.
  std::vector<float> profile;
};

// The radius fraction r/R of the point `index` of a profile of `points`
// points: from the centre, or the hole's surface HOLE/DPEL, to the surface.
double profile_fraction(const CaseInput& input, std::size_t index, std::size_t points);

enum class WarningKind {
  non_convergence,   // a loop of the model ended at its pass limit
  wide_gap,          // GAP larger than the geometric gap of the rod
  melting,           // a centre temperature at or above the UO2 melting point
  unusual_input,     // an input outside the usual range of its quantity
  outside_validity,  // an input outside the range where its correlation is qualified
  unused_input,      // a fuel input given that the fuel conductivity in use ignores
  absent_output,     // a study's output that a gap model or a closed gap does not have
};

// The gap models, in the order they are solved: the classic three, then
// gapcon when a case asks for it (gap_models = all).
enum class GapModel { dean, ross_stoute, weisman_mcdonald, gapcon };

struct CaseWarning {
  WarningKind kind;
  std::string text;
  // The gap model whose stages gave the warning; none for a warning about
  // the inputs.
  std::optional<GapModel> model = std::nullopt;
};

// Why a case has no complete result. An arithmetic fault carries its number
// (6101, 6103, 6104, 6201 ...) and message; an impossible input carries the
// number 0 and names its quantity.
struct CaseError {
  int number = 0;
  std::string quantity;
  std::string text;
};

// The report's quantities, grouped as the report groups them. A block is
// present when its stages finished: after an error, the blocks finished
// before the fault stay; the Weisman/McDonald block is absent for a closed gap,
// the gapcon block unless the case asks for it.
struct CaseResult {
  std::optional<CladdingResult> cladding;
  std::optional<DeanResult> dean;
  std::optional<RossStouteResult> ross_stoute;
  std::optional<WeismanMcDonaldResult> weisman_mcdonald;
  std::optional<GapconResult> gapcon;
  // The melting point for the case's burnup and gadolinia, in F (absent for
  // a refused input), and the pellet temperatures of each finished block, in
  // kGapModels order.
  std::optional<float> TMELT;
  std::array<std::optional<PelletTemperatures>, 4> pellet;
  // With gap_state = as-fabricated, the hot gap of each finished block.
  std::array<std::optional<HotGapResult>, 4> hot_gap;
  std::vector<CaseWarning> warnings;  // in the order they arose
  std::optional<CaseError> error;

  // The case record as the model left it: mole fractions below 0.0001 raised
  // to 1E-08, roughnesses in feet once the Ross/Stoute model has run. A
  // classic deck's next case keeps these values in the fields it leaves empty.
  CaseInput record;
};

// "M6103: floating-point error: divide by zero" for an arithmetic fault,
// lettered M as in the classic error report; the text alone ("DPEL must be
// greater than 0") for an impossible input.
std::string error_line(const CaseError& error);

// A case's warnings on one line, joined by "; ": all of them, or those of
// one gap model's row (its own and those that belong to no gap model).
std::string warnings_line(const std::vector<CaseWarning>& warnings,
                          std::optional<GapModel> row = std::nullopt);

// The model alone, on any input, exactly as the classic console computes it.
// A case whose inputs need an option it does not choose (HOLE or KAPPA above 0
// without the integral interior, gap_state = as-fabricated without it or with
// stainless steel, the matpro cladding conductivity with stainless steel) has
// no model to solve it and ends with that input's error, as solve_checked does.
CaseResult solve(const CaseInput& input);

// The inputs no rod can have, each naming its quantity: a value that is not
// finite; QLIN, HFILM, FDF, a diameter or thickness of 0 or less; a negative
// GAP; CLTHK >= DROD/2; DPEL >= DROD - 2 CLTHK; a mole fraction outside
// [0, 1] or XHE + XXE above 1; TBULK at or below absolute zero; an emissivity
// outside (0, 1]; ISS other than 0 or 1.
std::vector<CaseError> impossible_inputs(const CaseInput& input);

// The UO2 melting temperature used for the melting warning: 3113 K (2840 C)
// for unirradiated UO2, MATPRO (NUREG/CR-6150, FMELT), in F.
inline constexpr double kFuelMeltingTemperature = 5144.0;

// Absolute zero, in F: the zero of the temperatures a relative spread is taken of.
inline constexpr double kAbsoluteZero = -459.67;

// The usual range of an input, in the model's units: a value outside it is
// possible but more often a slip of units (a 0.42 mm rod, 580 C coolant
// given as US values).
struct UsualRange {
  std::string_view name;
  double low;
  double high;
};
const std::vector<UsualRange>& usual_ranges();

// The checked solve of the commands and the Python package: an impossible
// input ends the case with its first problem as the error; otherwise the
// inputs outside their usual ranges are warned about (in warning_units), the
// case is solved and the plausibility warnings (a gap wider than the rod
// leaves, a centre at or above melting) follow the model's own. BURNUP,
// GADOLINIA or DENSITY away from its default under the classic fuel
// conductivity, which ignores them, is warned about by name.
CaseResult solve_checked(const CaseInput& input);

}  // namespace rodheat
