#include <algorithm>
#include <boost/math/tools/roots.hpp>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "rodheat/rod.hpp"

namespace rodheat {

namespace {

// u / sin(u), 1 at u = 0: the peak over the average of a cosine chopped at
// +-u about its peak.
double peak_over_average(double u) {
  return u == 0 ? 1 : u / std::sin(u);
}

// The integral of a table's linear pieces from its point k to x, x at or
// beyond that point and up to the next one.
double piece_integral(const std::pair<double, double>& from, double x, double power_at_x) {
  return (x - from.first) * (from.second + power_at_x) / 2;
}

// The power of two of a shape's peak power. Powers are divided by it before
// they are summed, so that no sum overflows; a power of two scales exactly,
// so the normalised shape is the same to the last bit.
int binary_exponent(double peak) {
  int exponent = 0;
  std::frexp(peak, &exponent);
  return exponent;
}

}  // namespace

double extrapolated_length_ratio(double peaking) {
  // The chopped cosine cos(pi (z - L/2)/Le) over 0 <= z <= L: with
  // u = pi L/(2 Le), its average is sin(u)/u of its peak, so PEAKING =
  // u/sin(u), which grows from 1 at u = 0 to pi/2 at u = pi/2 (Le = L, a
  // cosine reaching zero at both ends). The root is bracketed in [0, pi/2].
  constexpr double kHalfPi = std::numbers::pi / 2;
  auto excess = [peaking](double u) { return peak_over_average(u) - peaking; };
  std::uintmax_t iterations = 200;
  const auto [low, high] =
      boost::math::tools::toms748_solve(excess, 0.0, kHalfPi, excess(0.0), excess(kHalfPi),
                                        boost::math::tools::eps_tolerance<double>(), iterations);
  const double u = (low + high) / 2;
  return kHalfPi / u;
}

PowerShape::PowerShape(const RodInput& rod) : kind_(rod.shape.kind) {
  if (kind_ == ShapeKind::cosine && rod.PEAKING == 1) kind_ = ShapeKind::flat;
  if (kind_ == ShapeKind::cosine) {
    ratio_ = extrapolated_length_ratio(rod.PEAKING);
    amplitude_ = peak_over_average(std::numbers::pi / (2 * ratio_));
  }
  if (kind_ == ShapeKind::slices) {
    set_slice_powers(rod.shape.slice_powers);
    return;
  }
  if (kind_ != ShapeKind::table) return;
  // The raw integral up to each point, the power held at the first point's
  // value below it, then scaled so that the integral over the length is 1.
  table_ = rod.shape.table;
  double peak = 0;
  for (const auto& point : table_) peak = std::max(peak, point.second);
  const int exponent = binary_exponent(peak);
  for (auto& point : table_) point.second = std::ldexp(point.second, -exponent);
  double total = table_.front().first * table_.front().second;
  table_integrals_.push_back(total);
  for (std::size_t k = 1; k < table_.size(); ++k) {
    total += piece_integral(table_[k - 1], table_[k].first, table_[k].second);
    table_integrals_.push_back(total);
  }
  total += (1 - table_.back().first) * table_.back().second;
  for (auto& point : table_) point.second /= total;
  for (double& integral : table_integrals_) integral /= total;
}

void PowerShape::set_slice_powers(const std::vector<double>& given) {
  const int exponent = binary_exponent(*std::max_element(given.begin(), given.end()));
  std::vector<double> powers;
  for (const double power : given) powers.push_back(std::ldexp(power, -exponent));
  double total = 0;
  for (const double power : powers) total += power;
  const double n = static_cast<double>(powers.size());
  double below = 0;
  for (const double power : powers) {
    slice_powers_.push_back(power * n / total);
    slice_integrals_.push_back(below);
    below += slice_powers_.back() / n;
  }
}

std::size_t PowerShape::slice_at(double x) const {
  const auto n = static_cast<double>(slice_powers_.size());
  return std::min(slice_powers_.size() - 1, static_cast<std::size_t>(std::max(0.0, x * n)));
}

double PowerShape::power(double x) const {
  switch (kind_) {
    case ShapeKind::flat:
      return 1;
    case ShapeKind::slices:
      return slice_powers_[slice_at(x)];
    case ShapeKind::cosine:
      return amplitude_ * std::cos(std::numbers::pi * (x - 0.5) / ratio_);
    case ShapeKind::table:
      break;
  }
  if (x <= table_.front().first) return table_.front().second;
  if (x >= table_.back().first) return table_.back().second;
  std::size_t k = 1;
  while (table_[k].first < x) ++k;
  const auto& [x0, p0] = table_[k - 1];
  const auto& [x1, p1] = table_[k];
  return p0 + (p1 - p0) * (x - x0) / (x1 - x0);
}

double PowerShape::integral(double x) const {
  switch (kind_) {
    case ShapeKind::flat:
      return x;
    case ShapeKind::cosine:
      // The antiderivative of the cosine from the bottom of the rod.
      return amplitude_ * ratio_ / std::numbers::pi *
             (std::sin(std::numbers::pi * (x - 0.5) / ratio_) +
              std::sin(std::numbers::pi / (2 * ratio_)));
    case ShapeKind::slices: {
      const std::size_t k = slice_at(x);
      const double n = static_cast<double>(slice_powers_.size());
      return slice_integrals_[k] + (x - k / n) * slice_powers_[k];
    }
    case ShapeKind::table:
      break;
  }
  if (x <= table_.front().first) return x * table_.front().second;
  std::size_t k = 0;
  while (k + 1 < table_.size() && table_[k + 1].first <= x) ++k;
  return table_integrals_[k] + piece_integral(table_[k], x, power(x));
}

double PowerShape::slice_average(std::size_t i, std::size_t n) const {
  // A slice of a shape given slice by slice has its own power.
  if (kind_ == ShapeKind::slices) return slice_powers_[i];
  const double count = static_cast<double>(n);
  return (integral((i + 1) / count) - integral(i / count)) * count;
}

}  // namespace rodheat
