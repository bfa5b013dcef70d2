#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>

#include "library/decimal_text.hpp"
#include "library/thread_team.hpp"
#include "rodheat/life.hpp"

namespace rodheat {

namespace {

constexpr std::size_t kModelCount = kGapModels.size();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The position in the history of the study's step: the last at or before
// `at_day`, the last of all when absent.
std::size_t study_step(const LifeInput& life, std::optional<double> at_day) {
  if (!at_day) return life.times.size() - 1;
  const auto after = std::upper_bound(life.times.begin(), life.times.end(), *at_day);
  return static_cast<std::size_t>(after - life.times.begin()) - 1;
}

// The life of one run: its values on the base case, an input given over the
// times moved as a whole from its nominal to the run's value.
LifeInput run_life_input(const LifeInput& life, const CaseInput& nominal,
                         const std::vector<std::size_t>& quantities, const double* values) {
  LifeInput run = life;
  for (std::size_t i = 0; i < quantities.size(); ++i) {
    set_input_value(run.base, quantities[i], values[i]);
    const double centre = input_value(nominal, quantities[i]);
    for (StepValues& given : run.step_inputs) {
      if (given.quantity != quantities[i]) continue;
      for (double& value : given.values) {
        value = centre != 0 ? value * (values[i] / centre) : value + values[i];
      }
    }
  }
  return run;
}

// A life column's value at the step, in `units`.
double life_column_value(std::size_t column, const LifeStep& step, UnitSystem units) {
  switch (column - kOutputColumnCount) {
    case 0:
      return step.FGR;
    case 1:
      return static_cast<float>(to_units(QuantityKind::pressure, step.ROD_PRESSURE, units));
    default:
      return step.slices.front().CREEP_STRAIN;
  }
}

void keep_life_outputs(const LifeStep& step, const std::vector<std::size_t>& columns,
                       UnitSystem units, std::size_t run, StudyOutputs& out) {
  const LifeSlice& slice = step.slices.front();
  for (std::size_t m = 0; m < kModelCount; ++m) {
    if (!has_model_row(slice.input, kGapModels[m])) continue;
    out.has_row[run * kModelCount + m] = 1;
    const auto row = output_row(slice.result, kGapModels[m]);
    for (std::size_t o = 0; o < columns.size(); ++o) {
      const std::size_t c = columns[o];
      double& value = out.values[(run * kModelCount + m) * columns.size() + o];
      if (c >= kOutputColumnCount) {
        value = life_column_value(c, step, units);
      } else if (row[c]) {
        value = shown_value(output_column(c).kind, *row[c], units);
      }
    }
  }
}

}  // namespace

CaseInput life_study_nominal(const LifeInput& life, std::optional<double> at_day) {
  CaseInput nominal = life.base;
  const std::size_t step = study_step(life, at_day);
  for (const StepValues& given : life.step_inputs) {
    if (step < given.values.size()) set_input_value(nominal, given.quantity, given.values[step]);
  }
  return nominal;
}

void check_life_study(const LifeInput& life, std::optional<double> at_day,
                      const UncertaintySettings& settings) {
  if (life.rod) throw SpreadError("a study of a whole rod's life is not built: study one slice");
  if (at_day && !life.times.empty() && !(*at_day >= life.times.front())) {
    throw SpreadError("the study's day " + shortest_text(static_cast<float>(*at_day)) +
                      " comes before the life's first time");
  }
  for (const SpreadEntry& entry : settings.spread) {
    const std::string_view name = input_quantity(entry.quantity).name;
    if (name == "BURNUP" || name == "CREEP_STRAIN" || name == "GAS_PRESSURE") {
      throw SpreadError(std::string(name) +
                        " is the life's own at every step: it cannot be spread");
    }
  }
}

StudyRunner life_study_runner(const LifeInput& life, std::optional<double> at_day, UnitSystem units,
                              unsigned jobs, const StudyProgress& progress,
                              const StopRequest* stop) {
  return [=, &life](const StudyRunValues& runs) {
    const std::size_t d = runs.inputs.size();
    const std::size_t total = d == 0 ? 0 : runs.values.size() / d;
    StudyOutputs out{std::vector<double>(total * kModelCount * runs.outputs.size(), kNaN),
                     std::vector<unsigned char>(total * kModelCount, 0), 0};
    const CaseInput nominal = life_study_nominal(life, at_day);
    const std::size_t step = study_step(life, at_day);
    std::atomic<std::size_t> next{0}, done{0}, failed{0};
    std::mutex progress_lock;
    const unsigned threads = jobs == 0 ? default_jobs() : jobs;
    run_team(std::min<std::size_t>(threads, total), [&](std::size_t) {
      for (std::size_t run = next++; run < total; run = next++) {
        throw_if_stopped(stop);
        const LifeResult result =
            run_life(run_life_input(life, nominal, runs.inputs, &runs.values[run * d]), 1, stop);
        if (result.error) {
          ++failed;
        } else {
          keep_life_outputs(result.steps[step], runs.outputs, units, run, out);
        }
        const std::size_t now = ++done;
        const std::unique_lock<std::mutex> hold(progress_lock, std::try_to_lock);
        if (progress && hold) progress(now, total);
      }
    });
    out.failed = failed.load();
    return out;
  };
}

}  // namespace rodheat
