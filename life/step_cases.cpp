#include "life/step_cases.hpp"

#include <numbers>

#include "model/pellet_at_burnup.hpp"
#include "model/unit_constants.hpp"

namespace rodheat {

namespace {

constexpr double kUraniumShare = 0.88;            // of UO2's mass (totgas)
constexpr double kFluxPerWattPerGram = 0.221E17;  // n/m2-s per W/g (frpcon)
constexpr double kKilogramsPerTonne = 1000;
constexpr double kGramsPerKilogram = 1000;

double watts_per_metre(float QLIN) {
  return QLIN * kWattPerKilowatt / kMetrePerFoot;
}

// The base case with the inputs of step `step`.
CaseInput step_base(const LifeInput& life, std::size_t step) {
  CaseInput base = life.base;
  for (const StepValues& given : life.step_inputs) {
    set_input_value(base, given.quantity, given.values[step]);
  }
  return base;
}

double fuel_per_metre(const CaseInput& input) {
  const double area =
      std::numbers::pi / 4 *
      (double(input.DPEL) * input.DPEL - double(input.built.HOLE) * input.built.HOLE);
  return area * kMetrePerInch * kMetrePerInch * input.fuel.DENSITY * kUraniaTheoreticalDensity;
}

}  // namespace

StepCases step_cases(const LifeInput& life, std::size_t step) {
  const CaseInput base = step_base(life, step);
  if (!life.rod) return {{base}, {life.STACK_LENGTH / 2}, life.STACK_LENGTH, base.QLIN, {}};
  RodInput rod = *life.rod;
  rod.slice = base;
  rod.QAVG = base.QLIN;
  rod.burnup_follows_power = false;
  RodSliceInputs slices = rod_slice_inputs(rod);
  StepCases cases{std::move(slices.inputs), {}, rod.LENGTH / rod.SLICES, base.QLIN, slices.error};
  for (std::size_t i = 0; i < cases.slices.size(); ++i) {
    cases.z.push_back((i + 0.5) * cases.length);
  }
  return cases;
}

double uranium_per_metre(const CaseInput& input) {
  return fuel_per_metre(input) * kUraniumShare;
}

double slice_uranium(const CaseInput& input, double length) {
  return uranium_per_metre(input) * length * kMetrePerInch / kKilogramsPerTonne;
}

double burnup_gain(const CaseInput& input, double days) {
  return watts_per_metre(input.QLIN) * days / uranium_per_metre(input) / kKilogramsPerTonne;
}

double fast_flux(const LifeInput& life, const CaseInput& slice, double QLIN, std::size_t step) {
  if (!life.FAST_FLUX.empty()) {
    return QLIN > 0 ? life.FAST_FLUX[step] * slice.QLIN / QLIN : life.FAST_FLUX[step];
  }
  const double factor =
      life.FLUX_FACTOR.value_or(kFluxPerWattPerGram / (fuel_per_metre(slice) * kGramsPerKilogram));
  return factor * watts_per_metre(slice.QLIN);
}

}  // namespace rodheat
