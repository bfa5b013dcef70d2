#include <cmath>
#include <numbers>

#include "rodheat/quantities.hpp"
#include "rodheat/rod.hpp"

namespace rodheat {

namespace {

void problem(std::vector<CaseError>& problems, std::string_view quantity, std::string_view what) {
  problems.push_back({0, std::string(quantity), std::string(quantity) + " " + std::string(what)});
}

void check_table(const AxialShape& shape, std::vector<CaseError>& problems) {
  const auto& table = shape.table;
  if (table.size() < 2) {
    problem(problems, "shape", "must have at least two points");
    return;
  }
  double previous = -1;
  double area = 0;
  for (const auto& [x, power] : table) {
    if (!std::isfinite(x) || x < 0 || x > 1) {
      problem(problems, "shape", "heights z/L must lie in [0, 1]");
    } else if (x <= previous) {
      problem(problems, "shape", "heights z/L must increase");
    }
    if (!std::isfinite(power) || power < 0) {
      problem(problems, "shape", "powers must be finite and 0 or more");
    }
    previous = x;
    area += std::fabs(power);
  }
  if (area == 0) problem(problems, "shape", "must have some power");
}

void check_slice_powers(const RodInput& rod, std::vector<CaseError>& problems) {
  const auto& powers = rod.shape.slice_powers;
  if (powers.size() != static_cast<std::size_t>(rod.SLICES)) {
    problem(problems, "shape", "must give one power per slice");
    return;
  }
  double total = 0;
  for (const double power : powers) {
    if (!std::isfinite(power) || power < 0) {
      problem(problems, "shape", "powers must be finite and 0 or more");
      return;
    }
    total += power;
  }
  if (total == 0) problem(problems, "shape", "must have some power");
}

void check_slice_inputs(const RodInput& rod, std::vector<CaseError>& problems) {
  for (const SliceValues& given : rod.slice_inputs) {
    const std::string_view name =
        given.quantity < kEveryInputCount ? input_quantity(given.quantity).name : "";
    if (name.empty() || name == "QLIN" || name == "TBULK") {
      problem(problems, name.empty() ? "slice input" : name,
              "cannot be given slice by slice: the rod sets QLIN and TBULK");
    } else if (given.values.size() != static_cast<std::size_t>(rod.SLICES)) {
      problem(problems, name, "must have one value per slice");
    }
  }
}

}  // namespace

std::vector<CaseError> impossible_rod_inputs(const RodInput& rod) {
  std::vector<CaseError> problems;
  for (std::size_t i = 0; i < kRodQuantityCount; ++i) {
    const std::optional<double> value = rod_value(rod, i);
    if (value && !std::isfinite(*value))
      problem(problems, kRodQuantities[i].name, "must be finite");
  }
  if (!(rod.LENGTH > 0)) problem(problems, "LENGTH", "must be greater than 0");
  if (rod.SLICES < 1 || rod.SLICES > kMaxSlices) {
    problem(problems, "SLICES", "must be a whole number from 1 to " + std::to_string(kMaxSlices));
  }
  if (!(rod.QAVG > 0)) problem(problems, "QAVG", "must be greater than 0");
  if (!(rod.FLOW > 0)) problem(problems, "FLOW", "must be greater than 0");
  if (!(rod.CP > 0)) problem(problems, "CP", "must be greater than 0");
  if (rod.shape.kind == ShapeKind::cosine &&
      !(rod.PEAKING >= 1 && rod.PEAKING <= std::numbers::pi / 2)) {
    problem(problems, "PEAKING",
            "must lie from 1 to pi/2 (1.5708), the peaking of a cosine that reaches zero at the "
            "ends");
  }
  if (rod.shape.kind == ShapeKind::table) check_table(rod.shape, problems);
  if (rod.shape.kind == ShapeKind::slices && problems.empty()) check_slice_powers(rod, problems);
  check_slice_inputs(rod, problems);
  return problems;
}

}  // namespace rodheat
