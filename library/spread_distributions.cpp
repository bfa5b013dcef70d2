// The distributions of uncertain inputs: a spread as written, resolved about
// the nominal case into the model's units, and its inverse distribution
// function within the truncation bounds.
#include <boost/math/distributions/normal.hpp>
#include <cmath>
#include <limits>
#include <string>

#include "library/decimal_text.hpp"
#include "rodheat/uncertainty.hpp"

namespace rodheat {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

std::string quantity_name(std::size_t quantity) {
  return std::string(input_quantity(quantity).name);
}

// A width (sigma, half-width) in `units` as a width in the model's units: every
// conversion is affine, so a difference converts by its slope alone.
double model_width(QuantityKind kind, double width, UnitSystem units) {
  return from_units(kind, width, units) - from_units(kind, 0, units);
}

// The probabilities of the bounds under the normal law (0 and 1 without bounds).
std::array<double, 2> normal_probabilities(const Distribution& d) {
  const boost::math::normal_distribution<double> law(d.centre, d.width);
  return {d.low == -kInfinity ? 0.0 : boost::math::cdf(law, d.low),
          d.high == kInfinity ? 1.0 : boost::math::cdf(law, d.high)};
}

void check_something_left(const Distribution& d, const std::string& name) {
  if (d.shape == DistributionShape::uniform) {
    if (std::max(d.centre - d.width, d.low) > std::min(d.centre + d.width, d.high)) {
      throw SpreadError(name + ": its bounds leave none of the uniform range");
    }
    return;
  }
  if (d.width == 0) {
    if (d.centre < d.low || d.centre > d.high)
      throw SpreadError(name + ": its bounds leave no value");
    return;
  }
  const auto [low, high] = normal_probabilities(d);
  if (!(high > low)) throw SpreadError(name + ": its bounds leave none of the distribution");
}

// The value a relative width is a fraction of, in `units`: the value itself,
// or for a temperature its distance from absolute zero (K or R), so that
// "10%" means the same spread in any units.
double relative_base(QuantityKind kind, double model_value, UnitSystem units) {
  const double value = to_units(kind, model_value, units);
  if (kind != QuantityKind::temperature) return std::fabs(value);
  return value - to_units(kind, kAbsoluteZero, units);
}

}  // namespace

std::optional<DistributionShape> parse_distribution_shape(std::string_view text) {
  if (text == "normal") return DistributionShape::normal;
  if (text == "uniform") return DistributionShape::uniform;
  return std::nullopt;
}

std::optional<SpreadWidth> parse_spread_width(std::string_view text) {
  const bool relative = text.ends_with('%');
  if (relative) text.remove_suffix(1);
  const std::optional<double> value = parse_double(text);
  if (!value) return std::nullopt;
  return relative ? SpreadWidth{*value / 100, true} : SpreadWidth{*value, false};
}

Distribution resolve_spread(const SpreadEntry& entry, const CaseInput& nominal) {
  const InputQuantity& quantity = input_quantity(entry.quantity);
  const std::string name = quantity_name(entry.quantity);
  if (quantity.kind == QuantityKind::flag) throw SpreadError(name + ": a flag cannot be uncertain");
  const double model_nominal = input_value(nominal, entry.quantity);
  double centre = to_units(quantity.kind, model_nominal, entry.units);
  double width = entry.width.relative
                     ? relative_base(quantity.kind, model_nominal, entry.units) * entry.width.value
                     : entry.width.value;
  if (entry.range) {
    const auto [low, high] = *entry.range;
    if (!(low <= high)) throw SpreadError(name + ": the uniform range must be [low, high]");
    centre = (low + high) / 2;
    width = (high - low) / 2;
  }
  if (!std::isfinite(centre) || !std::isfinite(width) || width < 0) {
    throw SpreadError(name + ": the spread must be a finite width of 0 or more");
  }
  const std::array<double, 2> bounds = entry.bounds.value_or(std::array{-kInfinity, kInfinity});
  if (!(bounds[0] <= bounds[1])) throw SpreadError(name + ": the bounds must be [low, high]");
  const Distribution distribution{entry.shape, from_units(quantity.kind, centre, entry.units),
                                  model_width(quantity.kind, width, entry.units),
                                  from_units(quantity.kind, bounds[0], entry.units),
                                  from_units(quantity.kind, bounds[1], entry.units)};
  check_something_left(distribution, name);
  return distribution;
}

double distribution_value(const Distribution& d, double u) {
  if (d.shape == DistributionShape::uniform) {
    const double low = std::max(d.centre - d.width, d.low);
    const double high = std::min(d.centre + d.width, d.high);
    return low + u * (high - low);
  }
  if (d.width == 0) return d.centre;
  // The truncated normal: u spread over the probabilities between the bounds.
  const auto [low, high] = normal_probabilities(d);
  const boost::math::normal_distribution<double> law(d.centre, d.width);
  return std::clamp(boost::math::quantile(law, low + u * (high - low)), d.low, d.high);
}

}  // namespace rodheat
