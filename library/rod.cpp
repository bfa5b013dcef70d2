#include "rodheat/rod.hpp"

#include <boost/math/tools/roots.hpp>
#include <cmath>
#include <cstdint>

#include "library/decimal_text.hpp"
#include "rodheat/parallel.hpp"
#include "rodheat/quantities.hpp"

namespace rodheat {

namespace {

// 3414 BTU/hr per kW, as the model's QPRIME uses it; 12 in per ft.
constexpr double kBtuPerHourPerKilowatt = 3414;
constexpr double kInchesPerFoot = 12;

// The coolant along the channel: the inlet temperature plus the heat
// generated below a height over FLOW CP.
class Coolant {
 public:
  Coolant(const RodInput& rod, const PowerShape& shape)
      : inlet_(rod.TINLET),
        rise_(rod.QAVG * kBtuPerHourPerKilowatt * rod.LENGTH / kInchesPerFoot /
              (rod.FLOW * rod.CP)),
        shape_(shape) {}
  // The bulk temperature at a height fraction x = z/L, F.
  double temperature(double x) const { return inlet_ + rise_ * shape_.integral(x); }
  double outlet() const { return temperature(1); }

 private:
  double inlet_;
  double rise_;  // the whole rod's rise for a shape of average 1
  const PowerShape& shape_;
};

CaseInput slice_input(const RodInput& rod, const PowerShape& shape, const Coolant& coolant,
                      std::size_t i) {
  const double n = rod.SLICES;
  CaseInput input = rod.slice;
  // No output of a rod shows a slice's radial profile: none is computed.
  input.profile_points = 0;
  // The exact average of the shape over the slice, relative to the rod's.
  const double relative_power = shape.slice_average(i, rod.SLICES);
  input.QLIN = static_cast<float>(rod.QAVG * relative_power);
  if (rod.burnup_follows_power) {
    input.fuel.BURNUP = static_cast<float>(rod.slice.fuel.BURNUP * relative_power);
  }
  input.TBULK = static_cast<float>(coolant.temperature((i + 0.5) / n));
  for (const SliceValues& given : rod.slice_inputs) {
    set_input_value(input, given.quantity, given.values[i]);
  }
  return input;
}

void take_peak(std::optional<RodPeak>& peak, std::optional<float> value, double z) {
  if (value && (!peak || *value > peak->value)) peak = RodPeak{*value, z};
}

void take_least(std::optional<RodPeak>& least, std::optional<float> value, double z) {
  if (value && (!least || *value < least->value)) least = RodPeak{*value, z};
}

std::vector<RodSummary> summarise(const RodInput& rod, const std::vector<RodSlice>& slices,
                                  double outlet) {
  constexpr std::size_t kTCI = result_column("TCI");
  constexpr std::size_t kTO = result_column("TO");
  constexpr std::size_t kMARGIN = kFuelColumnCount - 1;
  std::vector<RodSummary> summary;
  for (const GapModel model : kGapModels) {
    if (!has_model_row(rod.slice, model)) continue;
    RodSummary row{model, outlet, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0};
    for (const RodSlice& slice : slices) {
      const auto values = result_row(slice.result, model);
      if (!values[kTO]) continue;
      take_peak(row.TO_PEAK, values[kTO], slice.z);
      take_peak(row.TCI_PEAK, values[kTCI], slice.z);
      take_least(row.MARGIN_MIN, fuel_row(slice.result, model)[kMARGIN], slice.z);
      const auto& gap = slice.result.hot_gap[static_cast<std::size_t>(model)];
      if (!gap) continue;
      take_least(row.GAP_HOT_MIN, gap->GAP_HOT, slice.z);
      row.SLICES_CLOSED += gap->closed ? 1 : 0;
    }
    summary.push_back(row);
  }
  return summary;
}

// The height at which the coolant reaches TSAT, when it does: the coolant
// never cools on the way up, so the root of T(x) = TSAT is bracketed by the
// inlet and the outlet.
std::optional<double> saturation_height(const RodInput& rod, const Coolant& coolant) {
  if (!rod.TSAT || coolant.outlet() < *rod.TSAT) return std::nullopt;
  if (rod.TINLET >= *rod.TSAT) return 0.0;
  auto excess = [&](double x) { return coolant.temperature(x) - *rod.TSAT; };
  std::uintmax_t iterations = 200;
  const auto [low, high] =
      boost::math::tools::toms748_solve(excess, 0.0, 1.0, excess(0.0), excess(1.0),
                                        boost::math::tools::eps_tolerance<double>(), iterations);
  return (low + high) / 2 * rod.LENGTH;
}

// "slice 3 (z 12 to 18 in)"
std::string slice_name(const RodInput& rod, std::size_t i) {
  const double n = rod.SLICES;
  const auto height = [&](double k) {
    return shortest_text(static_cast<float>(k / n * rod.LENGTH));
  };
  return "slice " + std::to_string(i + 1) + " (z " + height(i) + " to " + height(i + 1) + " in)";
}

// What the rod's inputs make that no rod can have: a heat or an outlet
// temperature beyond the range of the slices' floats, or a slice whose own
// inputs are impossible. A slice without power lies outside the active
// (fuelled) length, which LENGTH is by definition.
std::optional<CaseError> impossible_rod_outcome(const RodInput& rod, const Coolant& coolant,
                                                const std::vector<CaseInput>& slices) {
  const double heat = rod.QAVG * rod.LENGTH / kInchesPerFoot;
  if (!std::isfinite(static_cast<float>(heat))) {
    return CaseError{0, "LENGTH", "QAVG LENGTH, the rod's heat, is beyond the range of a float"};
  }
  if (!std::isfinite(static_cast<float>(coolant.outlet()))) {
    return CaseError{0, "FLOW",
                     "FLOW CP is too small for the rod's heat: the coolant's outlet temperature "
                     "is beyond the range of a float"};
  }
  for (std::size_t i = 0; i < slices.size(); ++i) {
    if (slices[i].QLIN == 0) {
      return CaseError{0, "shape",
                       "shape leaves " + slice_name(rod, i) +
                           " without power: LENGTH is the active (fuelled) length, so give "
                           "LENGTH and the shape of the fuelled part alone"};
    }
    const std::vector<CaseError> problems = impossible_inputs(slices[i]);
    if (!problems.empty()) {
      return CaseError{0, problems.front().quantity,
                       slice_name(rod, i) + ": " + problems.front().text};
    }
  }
  return std::nullopt;
}

}  // namespace

RodSliceInputs rod_slice_inputs(const RodInput& rod) {
  std::vector<CaseError> problems = impossible_rod_inputs(rod);
  if (problems.empty()) problems = impossible_inputs(rod.slice);
  if (!problems.empty()) return {{}, problems.front()};
  const PowerShape shape(rod);
  const Coolant coolant(rod, shape);
  RodSliceInputs slices;
  for (std::size_t i = 0; i < static_cast<std::size_t>(rod.SLICES); ++i) {
    slices.inputs.push_back(slice_input(rod, shape, coolant, i));
  }
  slices.error = impossible_rod_outcome(rod, coolant, slices.inputs);
  if (slices.error) slices.inputs.clear();
  return slices;
}

RodResult solve_rod(const RodInput& rod, unsigned jobs, const StopRequest* stop) {
  RodResult result;
  const RodSliceInputs slices = rod_slice_inputs(rod);
  if (slices.error) {
    result.error = slices.error;
    return result;
  }
  const std::vector<CaseInput>& inputs = slices.inputs;
  const std::size_t count = inputs.size();
  result.slices.resize(count);
  // One slice at a time per thread: a rod has too few slices for blocks.
  solve_all(
      count, jobs, [&](std::size_t i) { return inputs[i]; },
      [&](std::size_t i, const CaseInput& input, const CaseResult& solved) {
        result.slices[i] = RodSlice{i + 1, (i + 0.5) / rod.SLICES * rod.LENGTH, input, solved};
      },
      1, stop);
  const PowerShape shape(rod);
  const Coolant coolant(rod, shape);
  result.TOUTLET = coolant.outlet();
  result.summary = summarise(rod, result.slices, result.TOUTLET);
  result.z_saturation = saturation_height(rod, coolant);
  return result;
}

}  // namespace rodheat
