#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "library/decimal_text.hpp"
#include "life/cladding_creep.hpp"
#include "life/free_volume.hpp"
#include "life/rod_gas.hpp"
#include "life/slice_release.hpp"
#include "life/step_cases.hpp"
#include "model/case_properties.hpp"
#include "model/hot_gap.hpp"
#include "model/unit_constants.hpp"
#include "rodheat/life.hpp"

namespace rodheat {

namespace {

constexpr auto kDriving = static_cast<std::size_t>(GapModel::gapcon);
constexpr double kCubicMetrePerCubicInch = kMetrePerInch * kMetrePerInch * kMetrePerInch;
// FRAPCON-4 ends its pressure loop once a pass moves the pressure by 1 % or
// less (TimeStep.f90, frpcon; fuel-life-equations §0). A step here settles
// once a pass moves it by 0.1 % and the helium fraction by 1E-4: tighter,
// yet above the few parts in 1E4 by which the surface temperature's root
// search (settled to 0.005 F) moves a narrow gap's volume from pass to pass.
constexpr double kPressureSettled = 1E-3;
constexpr double kFractionSettled = 1E-4;
constexpr int kPressurePasses = 50;
constexpr std::size_t kProfilePoints = 21;  // the ring temperatures' profile
constexpr double kMetrePerMicrometre = 1E-6;

// What a slice carries from step to step.
struct SliceState {
  SliceGas gas;
  CladdingCreep creep;
  double burnup = 0;      // MWd/tU
  double relocation = 0;  // reached, a fraction of the cold radial gap
  bool closed = false;    // gapcon's gap closed at the step before
};

// The gap gas a pass solves with.
struct GapGas {
  double pressure;  // Pa
  RodGas moles;
  double XHE() const { return moles.helium / moles.total(); }
  double XXE() const { return (moles.xenon + moles.krypton) / moles.total(); }
  double XKR() const { return moles.krypton / moles.total(); }
};

// One solve of every slice at a gap gas, and the gas it leads to.
struct Pass {
  std::vector<CaseInput> inputs;
  std::vector<CaseResult> results;
  std::vector<SliceGas> gas;      // each slice's rings advanced over the step
  std::vector<double> fractions;  // each slice's release fraction
  double produced = 0;            // fission gas made so far, mol
  double released = 0;            // and released, mol
  GapGas next{};                  // the gap gas it leads to
  double plenum = 0;              // K
};

struct LifeRun {
  const LifeInput& life;
  unsigned jobs;
  const StopRequest* stop;
  std::vector<SliceState> slices;
  RodGas fill;
  GapGas gas{};
  // The rod's pressure at the step's start (Pa): the release's grain-boundary
  // saturation sees it, so that a burst, which raises the pressure, is not
  // undone by the pass after it.
  double starting_pressure = 0;
  double plenum_volume = 0;  // m3
};

// The step's slices with the rod's state and the gap gas set on them.
std::vector<CaseInput> state_inputs(const LifeRun& run, const StepCases& cases,
                                    const std::vector<double>& burnups) {
  std::vector<CaseInput> inputs = cases.slices;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    CaseInput& input = inputs[i];
    const SliceState& state = run.slices[i];
    input.fuel.BURNUP = static_cast<float>(burnups[i] / 1000);
    input.built.GAS_PRESSURE = static_cast<float>(run.gas.pressure / kPascalPerPsi);
    input.XHE = static_cast<float>(run.gas.XHE());
    input.XXE = static_cast<float>(run.gas.XXE());
    input.built.CREEP_STRAIN = static_cast<float>(state.creep.hoop_strain);
    input.built.RELOCATION_HELD = state.relocation;
    input.built.RELOCATION_STOPPED = state.closed;
    input.profile_points = kProfilePoints;
  }
  return inputs;
}

std::vector<CaseResult> solve_slices(const LifeRun& run, const std::vector<CaseInput>& inputs) {
  std::vector<CaseResult> results(inputs.size());
  if (inputs.size() == 1) {
    results[0] = solve_checked(inputs[0]);
    return results;
  }
  solve_all(
      inputs.size(), run.jobs, [&](std::size_t i) { return inputs[i]; },
      [&](std::size_t i, const CaseInput&, const CaseResult& solved) { results[i] = solved; }, 1,
      run.stop);
  return results;
}

// The plenum's temperature (K): given, or the coolant's at the top slice.
double plenum_temperature(const LifeInput& life, const StepCases& cases) {
  if (life.PLENUM_TEMPERATURE) return kelvin_of_fahrenheit(*life.PLENUM_TEMPERATURE);
  const CaseInput& top = cases.slices.back();
  return kelvin_of_fahrenheit(has_wall_temperature(top.built) ? top.built.TWALL : top.TBULK);
}

// The rings' release over the step at the pass's temperatures, and the gas
// of the rod it leads to.
void release_and_pressure(const LifeRun& run, const StepCases& cases, double days,
                          const std::vector<double>& burnups, Pass& pass) {
  double helium = 0;
  std::vector<GasVolume> volumes;
  for (std::size_t i = 0; i < pass.inputs.size(); ++i) {
    const CaseInput& input = pass.inputs[i];
    pass.gas.push_back(run.slices[i].gas);
    if (run.life.release) {
      const SliceStep step{days * kSecondsPerDay, burnups[i] - run.slices[i].burnup,
                           run.starting_pressure, run.life.GRAIN_SIZE / 2 * kMetrePerMicrometre};
      advance_slice_gas(pass.gas.back(), input, pass.results[i].pellet[kDriving]->profile, step);
    }
    const double fraction =
        run.life.release ? slice_release_fraction(pass.gas.back(), burnups[i]) : 0;
    pass.fractions.push_back(fraction);
    const double made = burnups[i] * slice_uranium(input, cases.length);  // MWd
    pass.produced += made * kFissionGasPerMegawattDay;
    pass.released += fraction * made * kFissionGasPerMegawattDay;
    helium += fraction * made * kHeliumPerMegawattDay;
    add_slice_volumes(input, pass.results[i], cases.length, volumes);
  }
  pass.plenum = plenum_temperature(run.life, cases);
  volumes.push_back({run.plenum_volume, pass.plenum});
  pass.next.moles = with_released(run.fill, pass.released, helium);
  pass.next.pressure = gas_pressure(pass.next.moles.total(), volumes);
}

bool settled(const GapGas& before, const GapGas& after) {
  return std::fabs(after.pressure - before.pressure) <= kPressureSettled * before.pressure &&
         std::fabs(after.XHE() - before.XHE()) <= kFractionSettled;
}

// The first slice's error of a pass, named by its step (and slice).
std::optional<CaseError> pass_error(const LifeInput& life, const Pass& pass, std::size_t step) {
  for (std::size_t i = 0; i < pass.results.size(); ++i) {
    if (!pass.results[i].error) continue;
    CaseError error = *pass.results[i].error;
    std::string where = "step " + std::to_string(step + 1) + " (day " +
                        shortest_text(static_cast<float>(life.times[step])) + ")";
    if (life.rod) where += ", slice " + std::to_string(i + 1);
    error.text = where + ": " + error.text;
    return error;
  }
  return std::nullopt;
}

// The cladding's creep over the step at the pass's pressures, temperatures
// and flux: under the gas, or under the contact pressure where the pellet
// presses on it; outwards no further than the pellet's interference, which
// it relaxes.
void advance_slice_creep(const LifeRun& run, const CaseInput& input, const CaseResult& result,
                         double flux, double seconds, SliceState& state) {
  const HotGapResult& gap = *result.hot_gap[kDriving];
  const double inner = (input.DROD / 2.0 - input.CLTHK) * kMetrePerInch;
  const double inside = gap.P_CONTACT > 0 ? gap.P_CONTACT * kPascalPerPsi : run.gas.pressure;
  const double before = state.creep.hoop_strain;
  advance_creep(
      state.creep,
      {inner, input.DROD / 2.0 * kMetrePerInch, inside,
       input.built.COOLANT_PRESSURE * kPascalPerPsi,
       kelvin_of_fahrenheit((result.cladding->TCI + result.cladding->TCO) / 2.0), flux, seconds});
  if (gap.closed && state.creep.hoop_strain > before) {
    const double interference = std::max(-gap.GAP_MECH / 2.0, 0.0) * kMetrePerInch / inner;
    state.creep.hoop_strain = std::min(state.creep.hoop_strain, before + interference);
  }
}

// The rod's state after the step: the rings' release, the creep, the
// relocation reached and the burnup.
void commit(LifeRun& run, const StepCases& cases, Pass& pass, const std::vector<double>& burnups,
            double days, std::size_t step, std::vector<LifeSlice>& shown) {
  for (std::size_t i = 0; i < run.slices.size(); ++i) {
    SliceState& state = run.slices[i];
    const CaseInput& input = pass.inputs[i];
    const double flux = fast_flux(run.life, input, cases.QLIN, step);
    state.gas = std::move(pass.gas[i]);
    if (run.life.creep)
      advance_slice_creep(run, input, pass.results[i], flux, days * kSecondsPerDay, state);
    if (!state.closed) {
      state.relocation =
          std::max(state.relocation, own_relocation_fraction(input.QLIN, input.fuel.BURNUP));
    }
    state.closed = pass.results[i].hot_gap[kDriving]->closed;
    state.burnup = burnups[i];
    shown.push_back({cases.z[i], input, std::move(pass.results[i]), pass.fractions[i], flux,
                     state.creep.fluence, input.built.CREEP_STRAIN});
  }
}

// The first step: the rings of the fresh pellets, the fill gas, and the
// plenum's share of the cold free volume.
void start(LifeRun& run, const StepCases& cases) {
  double gap_and_hole = 0;
  for (const CaseInput& slice : cases.slices) {
    run.slices.push_back({fresh_slice_gas(slice), {}, 0, 0, false});
    gap_and_hole += cold_gap_volume(slice, cases.length);
  }
  const CaseInput& base = cases.slices.front();
  const double free = run.life.FREE_VOLUME.value_or(gap_and_hole + default_plenum_volume(base));
  run.plenum_volume = (free - gap_and_hole) * kCubicMetrePerCubicInch;
  const double fill = run.life.FILL_PRESSURE * kPascalPerPsi;
  run.fill = fill_gas(fill, free * kCubicMetrePerCubicInch, run.life.base.XHE, run.life.base.XXE);
  run.gas = {fill * plenum_temperature(run.life, cases) / kFillTemperature, run.fill};
}

double average(const std::vector<double>& values) {
  double sum = 0;
  for (double value : values) sum += value;
  return sum / static_cast<double>(values.size());
}

// Step `step`: the passes until the gas settles, then the state committed.
std::optional<CaseError> run_step(LifeRun& run, std::size_t step, LifeResult& result) {
  const StepCases cases = step_cases(run.life, step);
  if (cases.error) return cases.error;
  if (run.slices.empty()) start(run, cases);
  const double days = run.life.times[step] - (step > 0 ? run.life.times[step - 1] : 0);
  std::vector<double> burnups;
  for (std::size_t i = 0; i < cases.slices.size(); ++i) {
    burnups.push_back(run.slices[i].burnup + burnup_gain(cases.slices[i], days));
  }
  run.starting_pressure = run.gas.pressure;
  Pass pass;
  int passes = 0;
  bool done = false;
  while (!done) {
    pass = Pass{};
    pass.inputs = state_inputs(run, cases, burnups);
    pass.results = solve_slices(run, pass.inputs);
    if (auto error = pass_error(run.life, pass, step)) return error;
    release_and_pressure(run, cases, days, burnups, pass);
    ++passes;
    done = settled(run.gas, pass.next) || passes == kPressurePasses;
    if (!done) run.gas = pass.next;
  }
  LifeStep shown{run.life.times[step],
                 cases.QLIN,
                 average(burnups) / 1000,
                 pass.produced > 0 ? pass.released / pass.produced : 0,
                 run.gas.pressure / kPascalPerPsi,
                 run.gas.XHE(),
                 run.gas.XXE() - run.gas.XKR(),
                 run.gas.XKR(),
                 0,
                 passes,
                 settled(run.gas, pass.next),
                 {}};
  shown.PLENUM_TEMPERATURE = fahrenheit_of_kelvin(pass.plenum);
  commit(run, cases, pass, burnups, days, step, shown.slices);
  result.steps.push_back(std::move(shown));
  return std::nullopt;
}

}  // namespace

LifeResult run_life(const LifeInput& life, unsigned jobs, const StopRequest* stop,
                    const LifeProgress& progress) {
  LifeResult result;
  const std::vector<CaseError> problems = impossible_life_inputs(life);
  if (!problems.empty()) {
    result.error = problems.front();
    return result;
  }
  LifeRun run{life, jobs, stop, {}, {}, {}, 0, 0};
  for (std::size_t step = 0; step < life.times.size(); ++step) {
    if (stop != nullptr && stop->load()) throw WorkStopped();
    result.error = run_step(run, step, result);
    if (result.error) break;
    if (progress) progress(step + 1, life.times.size());
  }
  return result;
}

}  // namespace rodheat
