// An uncertainty study of the page's case, and its answer.
#pragma once

#include <string>

#include "js_values.hpp"

namespace rodheat::web {

// The study `study` (see study_settings.hpp) about the case of `request`, run
// by the library on one thread: {error: the study's error text or null,
// inputs, outputs, models (names), redrawn, failed, sobolRuns, summary:
// [{model, output, count, mean, std, p05, p50, p95, lower_95_95 and
// upper_95_95 or null, wilksRank, side ("upper" or "lower", the limit that
// matters)}], sensitivity: [{model, output, input, spearman or null, sobol:
// {first, firstLow, firstHigh, total, totalLow, totalHigh, samplingNoise} or
// null}], samples: {model: {output: [the finite sample values]}}, warnings:
// [texts], sobolNoiseNote}, values in the request's units.
val uncertainty_request(const val& request, const val& study);

// A sigma or half-width of an input in another unit system (the slope of the
// conversion alone); NaN for a name that is no input.
double converted_width(const std::string& name, double width, const std::string& from,
                       const std::string& to);

}  // namespace rodheat::web
