// A rod's life: a power history stepped through as a sequence of
// quasi-steady states, each one solve of the case with the rod's state
// carried from the step before.
//
// Every step solves each slice of the rod (one slice standing for the whole
// rod's gas, or the rod command's slices under its axial shape) with the
// step's heat rate and inputs, its burnup at the step's end, the gap gas and
// the rod's pressure, the cladding's creep strain from the steps before and
// the relocation it has reached. The temperatures of the gapcon model (the
// best-estimate model, so a life runs with gap_models = all and gap_state =
// as-fabricated) drive the rod's state: Forsberg–Massih fission gas release
// ring by ring over the pellet's temperature profile, the gap gas and the
// pressure of the rod's free volume at its temperatures, and the
// Limbäck–Andersson creep of the cladding under the pressures and the fast
// flux. Within a step the solves are repeated until the pressure and the gas
// composition settle; the release and the creep are then committed. The
// classic models' rows are solved on the same state.
//
// The rod's state is plain double arithmetic; each step's case is solved by
// solve_checked, so its results are the very floats solve_checked gives for
// the step's own inputs.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rodheat/parallel.hpp"
#include "rodheat/quantities.hpp"
#include "rodheat/rod.hpp"
#include "rodheat/rodheat.hpp"
#include "rodheat/uncertainty.hpp"

namespace rodheat {

// An input of the case given at every time of the history: its position in
// input_quantity and a value per time, in the model's units.
struct StepValues {
  std::size_t quantity;
  std::vector<double> values;
};

// The history and the rod's gas, in the model's units (the fast flux in
// n/m2-s and the grain in micrometres in both unit systems).
struct LifeInput {
  // Every input of a step: the slice of a single-slice life, the base case of
  // a rod. Its XHE and XXE are the fill gas's mole fractions (the rest a gas
  // the conductivity does not see); its BURNUP, CREEP_STRAIN and
  // GAS_PRESSURE are the life's own at every step.
  CaseInput base;
  // A rod's life: the rod's slices under its axial shape share one gas
  // volume, and the heat rate of the history is the rod average, QAVG.
  // Without it one slice of STACK_LENGTH stands for the whole rod.
  std::optional<RodInput> rod;
  // The times of the history (days, increasing, the first at 0 or later):
  // each step ends at its time, with the step's inputs held since the time
  // before (since 0 for the first).
  std::vector<double> times;
  // The inputs given over the times: QLIN always, any other case input as
  // well (TWALL is the usual one).
  std::vector<StepValues> step_inputs;
  // The fast flux (n/m2-s) at each time; empty: FLUX_FACTOR times the
  // slice's heat rate.
  std::vector<double> FAST_FLUX;
  // The fast flux per unit heat rate, n/m2-s per W/m; absent: FRAPCON-4's
  // 0.221E17 n/m2-s per W/g of fuel, over the pellet's mass per metre.
  std::optional<double> FLUX_FACTOR;
  double FILL_PRESSURE = 340.84;  // fill gas pressure at 77 F                 psia
  // The rod's whole cold free volume: plenum, gap, hole and dishes (in3);
  // absent: the cold gap and hole over the stack and a plenum of 6.3386 in
  // at the cladding's inner diameter less its spring's wire.
  std::optional<double> FREE_VOLUME;
  double STACK_LENGTH = 144;  // fuel stack length of a single-slice life  in
  // The plenum gas's temperature (F); absent: the coolant's at the top of
  // the stack (TWALL where it is given).
  std::optional<double> PLENUM_TEMPERATURE;
  double GRAIN_SIZE = 10;  // grain diameter                                um
  // The rod's state may be frozen, for verification: without release the
  // gap gas is the fill gas alone; without creep the cladding keeps its
  // inner radius.
  bool release = true;
  bool creep = true;
};

// The named quantities of a life, as kInputQuantities names the inputs of a
// case. The history (times, the lists of inputs) and FAST_FLUX, a list or
// a factor, are given apart.
inline constexpr std::size_t kLifeQuantityCount = 5;
inline constexpr std::array<InputQuantity, kLifeQuantityCount> kLifeQuantities = {{
    {"FILL_PRESSURE", "fill-pressure", QuantityKind::pressure, "fill gas pressure at 77 F"},
    {"FREE_VOLUME", "free-volume", QuantityKind::volume, "the rod's cold free volume"},
    {"STACK_LENGTH", "stack-length", QuantityKind::length, "fuel stack length"},
    {"PLENUM_TEMPERATURE", "plenum-temperature", QuantityKind::temperature,
     "plenum gas temperature"},
    {"GRAIN_SIZE", "grain-size", QuantityKind::micrometre, "fuel grain diameter"},
}};

// The life quantity at a position of kLifeQuantities (absent when not
// given), and its setter.
std::optional<double> life_value(const LifeInput& life, std::size_t index);
void set_life_value(LifeInput& life, std::size_t index, double value);
// The position of a life quantity named by name or alias, in any case, with
// '-' and '_' alike.
std::optional<std::size_t> find_life_quantity(std::string_view name);

// The longest history a life takes.
inline constexpr std::size_t kMaxLifeSteps = 1000000;

// The life inputs no life can have, each naming its quantity: no times or
// more than kMaxLifeSteps, a time not finite, negative or not above the one
// before; a list of inputs (or FAST_FLUX) not one value per time, a value
// not finite, no QLIN list, a negative QLIN; BURNUP, CREEP_STRAIN or
// GAS_PRESSURE given over the times (the life computes them); FILL_PRESSURE,
// FREE_VOLUME, STACK_LENGTH or GRAIN_SIZE not finite or 0 or less, a
// FREE_VOLUME no larger than the cold gap and hole; a negative fast flux or
// FLUX_FACTOR; a base case that is not a best-estimate Zircaloy case
// (gap_state = as-fabricated with gap_models = all); and the rod's own
// impossible inputs.
std::vector<CaseError> impossible_life_inputs(const LifeInput& life);

// One slice at one step.
struct LifeSlice {
  double z;           // mid-height, in
  CaseInput input;    // as solved: the step's inputs and the rod's state
  CaseResult result;  // solve_checked(input)
  double FGR;         // the fraction of the slice's fission gas released so far
  double FAST_FLUX;   // n/m2-s over the step
  double FLUENCE;     // fast fluence at the step's end, n/m2
  // The hoop creep strain of the steps before, with which the step was
  // solved (negative inwards): the step's own creep moves the next step's.
  double CREEP_STRAIN;
};

// The rod at the end of one step.
struct LifeStep {
  double time_days;
  double QLIN;          // kW/ft: the slice's, or the rod average
  double BURNUP;        // GWd/tU: the slice's, or the rod average
  double FGR;           // fission gas released over fission gas produced, 0 to 1
  double ROD_PRESSURE;  // the rod's hot gas pressure, psia
  // The gap gas's mole fractions. The gas conductivity and the jump distance
  // take krypton as xenon: the case's XXE is XXE + XKR.
  double XHE;
  double XXE;
  double XKR;
  double PLENUM_TEMPERATURE;  // F
  int iterations;             // solves of the rod until the pressure settled
  bool settled;               // false: the pass limit ended the step
  std::vector<LifeSlice> slices;
};

struct LifeResult {
  std::vector<LifeStep> steps;
  // The first impossible input, or the first step whose solve failed (named
  // "step 12 (day 30): ..."); the steps before it stay.
  std::optional<CaseError> error;
};

// Progress of a life: the steps done out of all of them.
using LifeProgress = std::function<void(std::size_t done, std::size_t total)>;

// Runs the life on `jobs` threads (0: every core; the slices of a step are
// solved together). The result does not depend on the number of threads.
// Throws WorkStopped once `stop` (when given) is set.
LifeResult run_life(const LifeInput& life, unsigned jobs = 0, const StopRequest* stop = nullptr,
                    const LifeProgress& progress = {});

// The life's warnings, each on one line: a step whose pressure did not
// settle, then each slice's warnings not already given at the step before,
// named by step (and slice), with values in the base case's warning_units.
std::vector<std::string> life_warning_lines(const LifeResult& result);

// The time (days) at which gapcon's gap first closes, on any slice.
std::optional<double> gap_closure_time(const LifeResult& result);

// An uncertainty study of a life (rodheat/uncertainty.hpp): each run is a
// life whose base case takes the run's values. A spread input given over
// the times moves its whole history: scaled by the run's value over its
// nominal, or shifted by their difference where the nominal is 0. A run's
// outputs are those of the step at `at_day` (the last at or before it; the
// last step when absent): each gap model's, and the rod's
// kLifeOutputColumns. A study of a whole rod's life is not built.
//
// The study's nominal case: the base case with each input given over the
// times at its value at the study's step.
CaseInput life_study_nominal(const LifeInput& life, std::optional<double> at_day);
// The inputs no life's study can have, naming them: a study of a rod's
// life, a day before the first time, or a spread of BURNUP, CREEP_STRAIN or
// GAS_PRESSURE, which the life computes. Throws SpreadError.
void check_life_study(const LifeInput& life, std::optional<double> at_day,
                      const UncertaintySettings& settings);
// What solves the study's runs as lives, on `jobs` threads (0: every core):
// pass it to run_uncertainty with the nominal case and settings.life set.
// It keeps a reference to `life`, which must outlive it.
StudyRunner life_study_runner(const LifeInput& life, std::optional<double> at_day, UnitSystem units,
                              unsigned jobs, const StudyProgress& progress = {},
                              const StopRequest* stop = nullptr);

// The life of a labelled case file: its first case is the base case (or the
// rod's), its [life] table holds the times, the history's lists and the life
// quantities by name or alias, and a [rod] table beside it makes it a rod's
// life. Throws CaseFileError.
struct LifeFile {
  UnitSystem units = UnitSystem::us;
  std::string title;
  LifeInput life;  // in the model's units
};
LifeFile read_life_file(const std::string& path, std::optional<UnitSystem> units = std::nullopt);
// True when a labelled case file has a [life] table. Throws CaseFileError for
// a file that does not parse.
bool has_life_table(const std::string& path);

}  // namespace rodheat
