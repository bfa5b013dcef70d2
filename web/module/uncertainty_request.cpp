#include "uncertainty_request.hpp"

#include <cmath>
#include <new>
#include <stdexcept>
#include <string_view>

#include "case_request.hpp"
#include "rodheat/table_size.hpp"
#include "study_settings.hpp"

namespace rodheat::web {

namespace {

// A study whose draws and outputs do not fit in the page's memory.
constexpr std::string_view kTooLarge =
    "the study needs more memory than the page has: fewer samples or Sobol rows";

val number_or_null(double value) {
  return std::isfinite(value) ? val(value) : val::null();
}

std::string output_name(const UncertaintyResult& result, std::size_t o) {
  return std::string(output_column(result.outputs[o]).name);
}

val summary_entry(const UncertaintyResult& result, const OutputSummary& s) {
  val entry = val::object();
  entry.set("model", text(model_name(s.model)));
  entry.set("output", output_name(result, s.output));
  entry.set("count", static_cast<double>(s.count));
  entry.set("mean", number_or_null(s.mean));
  entry.set("std", number_or_null(s.std));
  entry.set("p05", number_or_null(s.p05));
  entry.set("p50", number_or_null(s.p50));
  entry.set("p95", number_or_null(s.p95));
  entry.set("lower_95_95", s.lower_95_95 ? number_or_null(*s.lower_95_95) : val::null());
  entry.set("upper_95_95", s.upper_95_95 ? number_or_null(*s.upper_95_95) : val::null());
  entry.set("wilksRank", static_cast<double>(s.wilks_rank));
  entry.set("side", text(limit_side_name(s.side)));
  return entry;
}

val sobol_entry(const SobolEstimate& e) {
  val entry = val::object();
  entry.set("first", number_or_null(e.first));
  entry.set("firstLow", number_or_null(e.first_low));
  entry.set("firstHigh", number_or_null(e.first_high));
  entry.set("total", number_or_null(e.total));
  entry.set("totalLow", number_or_null(e.total_low));
  entry.set("totalHigh", number_or_null(e.total_high));
  entry.set("samplingNoise", shows_sampling_noise(e));
  return entry;
}

val sensitivity_entry(const UncertaintyResult& result, const InputSensitivity& s) {
  val entry = val::object();
  entry.set("model", text(model_name(s.model)));
  entry.set("output", output_name(result, s.output));
  entry.set("input", text(input_quantity(result.inputs[s.input]).name));
  entry.set("spearman", number_or_null(s.spearman));
  entry.set("sobol", s.sobol ? sobol_entry(*s.sobol) : val::null());
  return entry;
}

// The finite values of each model and output over the Monte Carlo samples.
val sample_values(const UncertaintyResult& result) {
  const std::size_t models = result.models.size();
  const std::size_t outputs = result.outputs.size();
  const std::size_t samples = models == 0 ? 0 : result.has_row.size() / models;
  val by_model = val::object();
  for (std::size_t m = 0; m < models; ++m) {
    val by_output = val::object();
    for (std::size_t o = 0; o < outputs; ++o) {
      val values = val::array();
      for (std::size_t s = 0; s < samples; ++s) {
        const double value = result.sample_outputs[(s * models + m) * outputs + o];
        if (std::isfinite(value)) values.call<void>("push", value);
      }
      by_output.set(output_name(result, o), values);
    }
    by_model.set(text(model_name(result.models[m])), by_output);
  }
  return by_model;
}

val study_answer(const UncertaintyResult& result) {
  val answer = val::object();
  answer.set("error", val::null());
  answer.set("inputs",
             array_of(result.inputs, [](std::size_t i) { return text(input_quantity(i).name); }));
  answer.set("outputs",
             array_of(result.outputs, [](std::size_t c) { return text(output_column(c).name); }));
  answer.set("models", array_of(result.models, [](GapModel m) { return text(model_name(m)); }));
  answer.set("redrawn", static_cast<double>(result.redrawn));
  answer.set("failed", static_cast<double>(result.failed));
  answer.set("sobolRuns", static_cast<double>(result.sobol_runs));
  answer.set("summary", array_of(result.summary,
                                 [&](const OutputSummary& s) { return summary_entry(result, s); }));
  answer.set("sensitivity", array_of(result.sensitivity, [&](const InputSensitivity& s) {
               return sensitivity_entry(result, s);
             }));
  answer.set("samples", sample_values(result));
  answer.set("warnings",
             array_of(result.warnings, [](const CaseWarning& w) { return text(w.text); }));
  answer.set("sobolNoiseNote", text(sobol_noise_note()));
  return answer;
}

val error_answer(std::string_view error) {
  val answer = val::object();
  answer.set("error", text(error));
  return answer;
}

}  // namespace

val uncertainty_request(const val& request, const val& study) {
  const UnitSystem units = units_of_request(request);
  try {
    const UncertaintySettings settings = study_settings(study, units);
    return study_answer(run_uncertainty(case_of(request), settings, units, 1));
  } catch (const SpreadError& error) {
    return error_answer(error.what());
  } catch (const TableSizeError& error) {
    return error_answer(error.what());
  } catch (const std::bad_alloc&) {
    return error_answer(kTooLarge);
  } catch (const std::length_error&) {
    return error_answer(kTooLarge);
  } catch (const std::exception& error) {
    // Never a raw exception across to the page: it would show as a number.
    return error_answer(error.what());
  }
}

double converted_width(const std::string& name, double width, const std::string& from,
                       const std::string& to) {
  const auto index = find_input(name);
  if (!index) return NAN;
  const QuantityKind kind = input_quantity(*index).kind;
  // Every conversion is affine: a width converts by its slope alone.
  return converted_value(kind, width, from, to) - converted_value(kind, 0, from, to);
}

}  // namespace rodheat::web
