// The whole rod: equal axial slices under a power shape, the coolant heating
// up along the channel, and where the rod runs hottest.
//
// A rod is a base case (every input of a slice) with its length, slice count,
// rod-average heat rate, axial power shape and coolant. Slice i (from 1, at
// the bottom) takes QLIN = QAVG times the exact average of the shape over the
// slice, and TBULK = the coolant temperature at its mid-height: TINLET plus
// the heat generated below that height (the exact integral of the shape) over
// FLOW CP, with 3414 BTU/hr per kW. Every other input is the base case's,
// or the slice's own where the rod gives an input slice by slice. Each
// slice is then solved by solve_checked, so its results are the very floats
// that solve_checked gives for the slice's own inputs. The shape, the energy
// balance and the summary are plain double arithmetic.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rodheat/case_files.hpp"
#include "rodheat/parallel.hpp"
#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat {

enum class ShapeKind {
  flat,    // the same power everywhere
  cosine,  // a chopped cosine of the requested peaking factor
  table,   // (z/L, relative power) points, linearly interpolated
  slices,  // a relative power per slice, constant over the slice
};

// The axial power shape. A table's points have z/L in [0, 1], increasing;
// beyond its first and last points the power stays at their values. A table
// is normalised so that its average over the length is 1, and so are the
// powers of the slices (one per slice, bottom up), as a neutronics code gives
// the power of each axial node.
struct AxialShape {
  ShapeKind kind = ShapeKind::cosine;
  std::vector<std::pair<double, double>> table;  // (z/L, relative power)
  std::vector<double> slice_powers = {};         // relative power of each slice
};

// An input given slice by slice in place of the base case's: its position in
// input_quantity and a value per slice, bottom up, in the model's units.
struct SliceValues {
  std::size_t quantity;
  std::vector<double> values;
};

// The rod-average inputs of a rod, in the model's units, with its base case.
struct RodInput {
  CaseInput slice;             // every slice input; QLIN and TBULK are set per slice
  double LENGTH = 144;         // active fuel length                   in
  int SLICES = 24;             // number of equal axial slices          -
  double QAVG = 5.5;           // rod-average linear heat rate          kW/ft
  AxialShape shape;            // cosine unless chosen
  double PEAKING = 1.4;        // chopped cosine peak over average      -
  double TINLET = 550;         // coolant inlet temperature             F
  double FLOW = 2400;          // coolant mass flow rate per rod        lbm/hr
  double CP = 1.3;             // coolant specific heat                 BTU/lbm-F
  std::optional<double> TSAT;  // saturation temperature, for a warning  F
  // Each slice's BURNUP is the base case's (the rod average) times the
  // slice's power relative to the average.
  bool burnup_follows_power = false;
  // Inputs that vary from slice to slice (not QLIN or TBULK, which the rod
  // sets), set after everything else.
  std::vector<SliceValues> slice_inputs;
};

// The named rod quantities (all but the shape), as kInputQuantities names the
// inputs of a slice.
inline constexpr std::size_t kRodQuantityCount = 8;
inline constexpr std::array<InputQuantity, kRodQuantityCount> kRodQuantities = {{
    {"LENGTH", "length", QuantityKind::length, "active fuel length"},
    {"SLICES", "slices", QuantityKind::ratio, "number of axial slices"},
    {"QAVG", "average-heat-rate", QuantityKind::heat_rate, "rod-average linear heat rate"},
    {"PEAKING", "peaking", QuantityKind::ratio, "axial peaking factor of the cosine"},
    {"TINLET", "inlet-temperature", QuantityKind::temperature, "coolant inlet temperature"},
    {"FLOW", "flow", QuantityKind::mass_flow, "coolant mass flow rate per rod"},
    {"CP", "specific-heat", QuantityKind::specific_heat, "coolant specific heat"},
    {"TSAT", "saturation-temperature", QuantityKind::temperature,
     "coolant saturation temperature, for a warning"},
}};

// The rod quantity at a position of kRodQuantities; TSAT absent when not given.
std::optional<double> rod_value(const RodInput& rod, std::size_t index);
// Sets it. SLICES takes a whole number that fits it; any other value becomes
// 0, which the rod checks refuse.
void set_rod_value(RodInput& rod, std::size_t index, double value);
// The position of a rod quantity named by name or alias, in any case, with
// '-' and '_' alike.
std::optional<std::size_t> find_rod_quantity(std::string_view name);

// "flat", "cosine"; nullopt for anything else (a table or the slices' powers
// are given by their values).
std::optional<ShapeKind> parse_shape_kind(std::string_view text);
std::string_view shape_name(ShapeKind kind);  // flat, cosine, table, slices

// A shape written as text: "flat", "cosine" or a table "Z:P,Z:P,..." of z/L
// and relative power; nullopt for anything else. The table's points are
// checked with the rod (impossible_rod_inputs).
std::optional<AxialShape> parse_shape(std::string_view text);

// The largest slice count a rod takes.
inline constexpr int kMaxSlices = 10000;

// The rod inputs no rod can have, each naming its quantity: LENGTH, QAVG,
// PEAKING, TINLET, FLOW, CP or TSAT not finite; LENGTH, FLOW or CP 0 or less;
// SLICES outside 1 .. kMaxSlices; QAVG 0 or less; for the cosine a PEAKING no
// chopped cosine gives (below 1, or above pi/2, where the cosine reaches zero
// at the ends); a table of fewer than two points, a z/L outside [0, 1] or not
// increasing, a negative or non-finite power, or an average of 0; slice
// powers or slice inputs not one per slice, a slice power negative or not
// finite or all of them 0, QLIN or TBULK among the slice inputs.
std::vector<CaseError> impossible_rod_inputs(const RodInput& rod);

// The chopped cosine's extrapolated length over the active length, Le/L >= 1,
// for a peaking factor in (1, pi/2]: the peak over the average of
// cos(pi (z - L/2)/Le) over the length is u / sin(u) with u = pi L/(2 Le).
double extrapolated_length_ratio(double peaking);

// The shape normalised to an average of 1 over the length.
class PowerShape {
 public:
  // The rod's shape; its inputs must have passed impossible_rod_inputs.
  explicit PowerShape(const RodInput& rod);
  // The relative power at a height fraction x = z/L.
  double power(double x) const;
  // Its exact integral from 0 to x, so that integral(1) is 1.
  double integral(double x) const;
  // Its exact average over slice i (from 0) of n equal slices.
  double slice_average(std::size_t i, std::size_t n) const;

 private:
  ShapeKind kind_;
  double ratio_ = 1;      // Le/L of the cosine
  double amplitude_ = 1;  // the cosine's peak
  std::vector<std::pair<double, double>> table_;
  std::vector<double> table_integrals_;  // the integral up to each table point
  void set_slice_powers(const std::vector<double>& powers);
  std::size_t slice_at(double x) const;  // the slice of a height fraction
  std::vector<double> slice_powers_;     // normalised to an average of 1
  std::vector<double> slice_integrals_;  // the integral below each slice
};

// One slice of a solved rod.
struct RodSlice {
  std::size_t number;  // from 1, bottom up
  double z;            // mid-height, in
  CaseInput input;     // the base case with the slice's QLIN and TBULK
  CaseResult result;   // solve_checked(input)
};

// A hottest value along the rod and the mid-height of its slice (the lowest
// of equal values).
struct RodPeak {
  float value;
  double z;  // in
};

// The summary of one gap model over the slices that have its row; the peaks
// are absent when no slice finished the model's block, and the hot gap's
// when no slice has it (a rod entered as fabricated only).
struct RodSummary {
  GapModel model;
  double TOUTLET;  // coolant outlet temperature, F
  std::optional<RodPeak> TO_PEAK;
  std::optional<RodPeak> TCI_PEAK;
  std::optional<RodPeak> MARGIN_MIN;   // the least margin to melting, TMELT - TO
  std::optional<RodPeak> GAP_HOT_MIN;  // the narrowest gap at power, in
  std::size_t SLICES_CLOSED = 0;       // the slices whose gap closed at power
};

struct RodResult {
  std::vector<RodSlice> slices;
  std::vector<RodSummary> summary;  // the models of the base case, in report order
  double TOUTLET = 0;               // F
  // The height at which the coolant reaches TSAT, in, when it does.
  std::optional<double> z_saturation;
  // The first impossible rod or base input, or the first impossible thing
  // they make: a heat (QAVG LENGTH) or an outlet temperature beyond the range
  // of a float, a slice without power (LENGTH is the active, fuelled length),
  // or a slice whose own inputs are impossible (named "slice 3 (z 12 to 18
  // in): ..."). The rod then has no slices.
  std::optional<CaseError> error;
};

// The inputs of the rod's slices, bottom up, as solve_rod solves them (no
// radial profile), or the rod's first impossible input or outcome, as
// RodResult::error names it.
struct RodSliceInputs {
  std::vector<CaseInput> inputs;
  std::optional<CaseError> error;
};
RodSliceInputs rod_slice_inputs(const RodInput& rod);

// Solves every slice on `jobs` threads (0: every core). The result does not
// depend on the number of threads. Throws WorkStopped once `stop` (when
// given) is set.
RodResult solve_rod(const RodInput& rod, unsigned jobs = 0, const StopRequest* stop = nullptr);

// The rod's warnings, each on one line with its values in `units`: the
// coolant reaching TSAT, then every slice's warnings in slice order, each
// named by its slice ("slice 3: ...").
std::vector<std::string> rod_warning_lines(const RodResult& result, UnitSystem units);

// The rod of a labelled case file: its first case is the base case, and its
// [rod] table holds the rod quantities by name or alias and `shape` ("flat",
// "cosine" or an array of [z/L, relative power] pairs). A file without a
// [rod] table is a rod of the defaults. Throws CaseFileError.
struct RodFile {
  UnitSystem units = UnitSystem::us;  // the units the file was written in
  std::string title;                  // of the base case
  RodInput rod;                       // in the model's units
};
RodFile read_rod_file(const std::string& path, std::optional<UnitSystem> units = std::nullopt);

}  // namespace rodheat
