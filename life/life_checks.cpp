/*
 * Collects the reasons a life cannot be run, as a list that is empty when nothing was found. The
 * times are checked first and alone, since the other lists are measured against their number.
 * After that every group of checks runs, each adding its problems to the same list. The order
 * matters to the user, because run_life reports just the first problem.
 */
#include <cmath>
#include <string>
#include <string_view>

#include "library/decimal_text.hpp"
#include "life/free_volume.hpp"
#include "rodheat/life.hpp"

namespace rodheat {

namespace {

void problem(std::vector<CaseError>& problems, std::string_view quantity, const std::string& what) {
  problems.push_back({0, std::string(quantity), std::string(quantity) + " " + what});
}

// Narrowed to float for a short text, so two values that differ only past a float's precision read
// alike in a message.
std::string number(double value) {
  return shortest_text(static_cast<float>(value));
}

void check_times(const std::vector<double>& times, std::vector<CaseError>& problems) {
  if (times.empty() || times.size() > kMaxLifeSteps) {
    problem(problems, "times", "must hold from 1 to " + std::to_string(kMaxLifeSteps) + " times");
    return;
  }
  for (std::size_t i = 0; i < times.size(); ++i) {
    if (!std::isfinite(times[i]) || times[i] < 0) {
      problem(problems, "times", "must be finite and 0 or later: " + number(times[i]));
      return;
    }
    // Equal times are refused too, so every step after the first has a positive length: 0, 10, 10
    // stops at the third time. The first time may be 0, which makes a first step of no length.
    if (i > 0 && !(times[i] > times[i - 1])) {
      problem(problems, "times",
              "must increase: " + number(times[i]) + " follows " + number(times[i - 1]));
      return;
    }
  }
}

// A list of the history: one finite value per time, none negative where
// `signed_values` is false.
void check_list(std::string_view name, const std::vector<double>& values, std::size_t times,
                bool signed_values, std::vector<CaseError>& problems) {
  // A list of the wrong length is not looked into, so the time named in the message below is a
  // real step of the life.
  if (values.size() != times) {
    problem(problems, name,
            "must give one value per time: " + std::to_string(values.size()) + " values for " +
                std::to_string(times) + " times");
    return;
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The finite test comes first because a NaN would pass the comparison with 0. The first bad
    // value ends the check, giving one problem per list.
    if (!std::isfinite(values[i]) || (!signed_values && values[i] < 0)) {
      problem(problems, name,
              std::string(signed_values ? "must be finite" : "must be finite and not negative") +
                  ": " + number(values[i]) + " at time " + std::to_string(i + 1));
      return;
    }
  }
}

// These are the inputs that state_inputs in the run overwrites on every pass from the rod's state,
// so a list for them would have no effect.
bool computed_by_the_life(std::string_view name) {
  return name == "BURNUP" || name == "CREEP_STRAIN" || name == "GAS_PRESSURE";
}

void check_step_inputs(const LifeInput& life, std::vector<CaseError>& problems) {
  bool heat_rate = false;
  for (const StepValues& given : life.step_inputs) {
    const std::string_view name = input_quantity(given.quantity).name;
    if (computed_by_the_life(name)) {
      problem(problems, name, "is the life's own at every step: give it no list");
      continue;
    }
    // Noted before the list is checked, so a faulty QLIN list is reported for its own fault and
    // not as missing as well.
    heat_rate = heat_rate || name == "QLIN";
    // Of the case inputs only the heat rate is held to 0 or more here; others, such as a
    // temperature in Fahrenheit, may be negative.
    check_list(name, given.values, life.times.size(), name != "QLIN", problems);
  }
  if (!heat_rate) problem(problems, "QLIN", "must be given at every time of the life");
  if (!life.FAST_FLUX.empty())
    check_list("FAST_FLUX", life.FAST_FLUX, life.times.size(), false, problems);
  // Written as a negated >= so that a NaN, for which every comparison is false, is refused. The
  // problem goes under FAST_FLUX, the key the factor is given by.
  if (life.FLUX_FACTOR && !(*life.FLUX_FACTOR >= 0 && std::isfinite(*life.FLUX_FACTOR))) {
    problem(problems, "FAST_FLUX", "must be a finite factor, not negative");
  }
}

void check_gas(const LifeInput& life, std::vector<CaseError>& problems) {
  for (std::size_t i = 0; i < kLifeQuantityCount; ++i) {
    const std::optional<double> value = life_value(life, i);
    const std::string_view name = kLifeQuantities[i].name;
    // The free volume and the plenum temperature may be left out; the run then falls back on its
    // own values.
    if (!value) continue;
    if (!std::isfinite(*value)) {
      problem(problems, name, "must be finite");
    } else if (name == "PLENUM_TEMPERATURE" ? *value <= kAbsoluteZero : *value <= 0) {
      problem(
          problems, name,
          name == "PLENUM_TEMPERATURE" ? "must lie above absolute zero" : "must be greater than 0");
    }
  }
  const double length = life.rod ? life.rod->LENGTH : life.STACK_LENGTH;
  const double cold = cold_gap_volume(life.base, length);
  // The run takes the plenum as the free volume less this cold volume, so an equal value would
  // leave no plenum. The dimensions behind it are checked only later, hence the test that it is
  // finite.
  if (life.FREE_VOLUME && std::isfinite(cold) && !(*life.FREE_VOLUME > cold)) {
    problem(problems, "FREE_VOLUME",
            "must be larger than the cold gap and hole of the stack, " + number(cold) + " in3");
  }
}

void check_physics(const CaseInput& base, std::vector<CaseError>& problems) {
  // Both settings must hold, as the run takes its hot gap, pellet temperatures and closure from
  // the gapcon model at every step.
  if (base.physics.gap_state != GapState::as_fabricated ||
      base.physics.gap_models != GapModelSet::all) {
    problems.push_back({0, "physics",
                        "a life is driven by the gapcon model with the gap as fabricated: choose "
                        "physics = best-estimate (gap_state = as-fabricated, gap_models = all)"});
  }
}

}  // namespace

std::vector<CaseError> impossible_life_inputs(const LifeInput& life) {
  std::vector<CaseError> problems;
  check_times(life.times, problems);
  if (!problems.empty()) return problems;
  check_step_inputs(life, problems);
  check_gas(life, problems);
  check_physics(life.base, problems);
  if (life.rod) {
    // A copy, so the caller's rod keeps its own slice and average heat rate.
    RodInput rod = *life.rod;
    rod.slice = life.base;
    rod.QAVG = 1;  // the history's heat rates are checked above
    for (const CaseError& error : impossible_rod_inputs(rod)) problems.push_back(error);
  }
  for (const CaseError& error : impossible_inputs(life.base)) problems.push_back(error);
  return problems;
}

}  // namespace rodheat
