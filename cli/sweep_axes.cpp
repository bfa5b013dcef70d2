#include "cli/sweep_axes.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "cli/usage_error.hpp"

namespace rodheat::cli {
namespace {

// Values of one axis, and cases of a whole sweep, beyond which the sweep is
// refused as a mistake: 10^8 doubles are 800 MB, and 10^12 cases take weeks.
constexpr double kMaxAxisValues = 1e8;
constexpr double kMaxCases = 1e12;
// How far past TO, in steps, a grid value may lie and still count as TO.
constexpr double kStepTolerance = 1e-6;

std::string quoted(std::string_view text) {
  return "--vary '" + std::string(text) + "'";
}

double parse_number(std::string_view text, std::string_view where) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value)) {
    throw UsageError(std::string(where) + ": '" + std::string(text) + "' is not a number");
  }
  return value;
}

// FROM:TO:STEP as its first value, step and number of values.
struct Range {
  double from;
  double step;
  double count;
};

Range parse_range(std::string_view values_text, std::string_view where, double max_values) {
  const std::size_t colon1 = values_text.find(':');
  const std::size_t colon2 = values_text.find(':', colon1 + 1);
  if (colon2 == std::string_view::npos ||
      values_text.find(':', colon2 + 1) != std::string_view::npos) {
    throw UsageError(std::string(where) + ": a range is FROM:TO:STEP");
  }
  const double from = parse_number(values_text.substr(0, colon1), where);
  const double to = parse_number(values_text.substr(colon1 + 1, colon2 - colon1 - 1), where);
  const double step = parse_number(values_text.substr(colon2 + 1), where);
  const double steps = (to - from) / step;
  if (step == 0 || !std::isfinite(steps) || steps < -kStepTolerance) {
    throw UsageError(std::string(where) + ": STEP must be nonzero and lead from FROM towards TO");
  }
  const double count = std::floor(steps + kStepTolerance) + 1;
  if (count > max_values) {
    throw UsageError(std::string(where) + ": more than " +
                     std::to_string(static_cast<long long>(max_values)) + " values");
  }
  return {from, step, count};
}

std::vector<double> range_values(const Range& range) {
  std::vector<double> values;
  values.reserve(static_cast<std::size_t>(range.count));
  for (std::size_t k = 0; k < static_cast<std::size_t>(range.count); ++k) {
    values.push_back(range.from + static_cast<double>(k) * range.step);
  }
  return values;
}

std::vector<double> listed_values(std::string_view values_text, std::string_view where) {
  std::vector<double> values;
  for (std::size_t start = 0;;) {
    const std::size_t comma = values_text.find(',', start);
    values.push_back(parse_number(values_text.substr(start, comma - start), where));
    if (comma == std::string_view::npos) return values;
    start = comma + 1;
  }
}

// ISS takes whole numbers only: it is a flag, not a measure.
void check_flag_values(const std::vector<double>& values, std::string_view vary) {
  for (const double value : values) {
    if (value != std::trunc(value) || std::fabs(value) > std::numeric_limits<std::int32_t>::max()) {
      throw UsageError(quoted(vary) + ": ISS takes whole numbers (0 or 1)");
    }
  }
}

bool is_range(std::string_view values_text) {
  return values_text.find(':') != std::string_view::npos;
}

// The number of values an axis will have, known before any is made.
double value_count(std::string_view text) {
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return 1;
  const std::string_view values_text = text.substr(equals + 1);
  if (is_range(values_text)) return parse_range(values_text, quoted(text), kMaxAxisValues).count;
  return static_cast<double>(std::count(values_text.begin(), values_text.end(), ',') + 1);
}

SweepAxis parse_axis(std::string_view text, UnitSystem units) {
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) {
    throw UsageError(quoted(text) + ": expected NAME=FROM:TO:STEP or NAME=V1,V2,...");
  }
  const std::optional<std::size_t> quantity = find_input(text.substr(0, equals));
  if (!quantity) {
    throw UsageError(quoted(text) + ": '" + std::string(text.substr(0, equals)) +
                     "' is not an input quantity");
  }
  const std::string_view values_text = text.substr(equals + 1);
  std::vector<double> values = parse_values(values_text, quoted(text), kMaxAxisValues);
  const QuantityKind kind = input_quantity(*quantity).kind;
  if (kind == QuantityKind::flag) check_flag_values(values, text);
  for (double& value : values) {
    value = from_units(kind, value, units);
    if (kind != QuantityKind::flag && beyond_input_range(value)) {
      throw UsageError(quoted(text) + ": " + std::string(input_quantity(*quantity).name) + " " +
                       std::string(kBeyondInputRange));
    }
  }
  return {*quantity, std::move(values)};
}

}  // namespace

std::vector<double> parse_values(std::string_view text, const std::string& where,
                                 double max_values) {
  if (is_range(text)) return range_values(parse_range(text, where, max_values));
  std::vector<double> values = listed_values(text, where);
  if (static_cast<double>(values.size()) > max_values) {
    throw UsageError(where + ": more than " +
                     std::to_string(static_cast<long long>(max_values)) + " values");
  }
  return values;
}

std::vector<SweepAxis> parse_sweep_axes(const std::vector<std::string>& texts, UnitSystem units) {
  // The size of the grid is judged before any axis is made.
  double cases = 1;
  for (const std::string& text : texts) cases *= value_count(text);
  if (cases > kMaxCases) throw UsageError("the sweep has more than 10^12 cases");
  std::vector<SweepAxis> axes;
  for (const std::string& text : texts) {
    SweepAxis axis = parse_axis(text, units);
    for (const SweepAxis& earlier : axes) {
      if (earlier.quantity == axis.quantity) {
        throw UsageError(quoted(text) + ": " + std::string(input_quantity(axis.quantity).name) +
                         " is varied twice");
      }
    }
    axes.push_back(std::move(axis));
  }
  return axes;
}

}  // namespace rodheat::cli
