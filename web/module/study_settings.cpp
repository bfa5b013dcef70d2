#include "study_settings.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace rodheat::web {

namespace {

// 2^53: every whole number up to it is exact in a JavaScript number.
constexpr double kLargestExactWhole = 9007199254740992.0;
// The largest count of runs: a std::size_t of WebAssembly has 32 bits.
constexpr double kLargestCount = static_cast<double>(std::numeric_limits<std::size_t>::max());

std::string text_of(const val& value) {
  return value.isString() ? value.as<std::string>() : std::string();
}

// A whole number of the study (samples, seed, sobol) from 0 to `largest`;
// `absent` when the study leaves it out.
std::uint64_t whole_number(const val& study, const std::string& key, std::uint64_t absent,
                           double largest) {
  const val value = study[key];
  if (value.isUndefined() || value.isNull()) return absent;
  const double number = value.isNumber() ? value.as<double>() : NAN;
  if (!(number >= 0 && number <= largest && std::floor(number) == number)) {
    throw SpreadError(key + " must be a whole number from 0 to " +
                      std::to_string(static_cast<std::uint64_t>(largest)));
  }
  return static_cast<std::uint64_t>(number);
}

double number_of(const val& value, const std::string& where) {
  if (!value.isNumber()) throw SpreadError(where + " must be a number");
  return value.as<double>();
}

SpreadEntry spread_entry(const val& row, UnitSystem units) {
  const std::string name = text_of(row["input"]);
  const auto quantity = find_input(name);
  if (!quantity) throw SpreadError(name + ": unknown quantity");
  const auto shape = parse_distribution_shape(text_of(row["shape"]));
  if (!shape) throw SpreadError(name + ": the shape must be normal or uniform");
  const auto width = parse_spread_width(text_of(row["width"]));
  if (!width)
    throw SpreadError(name + ": the width must be a number or a percentage such as \"10%\"");
  SpreadEntry entry{*quantity, *shape, *width, std::nullopt, std::nullopt, units};
  const val bounds = row["bounds"];
  if (bounds.isUndefined() || bounds.isNull()) return entry;
  if (!bounds.isArray() || bounds["length"].as<int>() != 2) {
    throw SpreadError(name + ": the bounds must be [low, high]");
  }
  entry.bounds = {number_of(bounds[0], name + ": the low bound"),
                  number_of(bounds[1], name + ": the high bound")};
  return entry;
}

}  // namespace

UncertaintySettings study_settings(const val& study, UnitSystem units) {
  UncertaintySettings settings;
  const val spread = study["spread"];
  const int rows = spread.isArray() ? spread["length"].as<int>() : 0;
  for (int i = 0; i < rows; ++i) settings.spread.push_back(spread_entry(spread[i], units));
  settings.samples = whole_number(study, "samples", settings.samples, kLargestCount);
  settings.seed = whole_number(study, "seed", settings.seed, kLargestExactWhole);
  settings.sobol = whole_number(study, "sobol", settings.sobol, kLargestCount);
  const val method = study["method"];
  if (!method.isUndefined()) {
    const auto parsed = parse_sampling_method(text_of(method));
    if (!parsed) throw SpreadError("the method must be random or lhs");
    settings.method = *parsed;
  }
  const val outputs = study["outputs"];
  const int count = outputs.isArray() ? outputs["length"].as<int>() : 0;
  for (int o = 0; o < count; ++o) settings.outputs.push_back(text_of(outputs[o]));
  return settings;
}

}  // namespace rodheat::web
