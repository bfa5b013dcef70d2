#include "cli/uncertainty_report.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "cli/number_text.hpp"
#include "cli/quoted_text.hpp"

namespace rodheat::cli {
namespace {

// The shortest decimal that reads back to the double; empty when not finite.
std::string number_text(double value) {
  if (!std::isfinite(value)) return "";
  std::array<char, 32> text;
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return std::string(text.data(), end);
}

// Six significant figures for reading.
std::string rounded_text(double value) {
  if (!std::isfinite(value)) return "-";
  std::array<char, 32> text;
  const auto end =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, 6)
          .ptr;
  return std::string(text.data(), end);
}

std::string_view input_name(const UncertaintyResult& result, std::size_t i) {
  return input_quantity(result.inputs[i]).name;
}

std::string_view output_name(const UncertaintyResult& result, std::size_t o) {
  return output_column(result.outputs[o]).name;
}

std::string_view output_unit(const UncertaintyResult& result, std::size_t o) {
  return unit_name(output_column(result.outputs[o]).kind, result.units);
}

// The summary statistics by column name, in the order written: the numbers,
// then the side whose 95/95 limit matters and the unit.
constexpr std::array<std::string_view, 11> kSummaryColumns = {
    "count",       "mean",        "std",        "p05",  "p50", "p95",
    "lower_95_95", "upper_95_95", "wilks_rank", "side", "unit"};
constexpr std::size_t kSummaryNumbers = 9;
constexpr std::array<std::string_view, 7> kSensitivityColumns = {
    "spearman", "S1", "S1_low", "S1_high", "ST", "ST_low", "ST_high"};

std::array<double, kSummaryNumbers> summary_values(const OutputSummary& s) {
  return {static_cast<double>(s.count),
          s.mean,
          s.std,
          s.p05,
          s.p50,
          s.p95,
          s.lower_95_95.value_or(std::nan("")),
          s.upper_95_95.value_or(std::nan("")),
          static_cast<double>(s.wilks_rank)};
}

// The output column: as wide as the longest output name and a blank, or 8.
std::size_t output_width(const UncertaintyResult& r) {
  std::size_t width = 8;
  for (std::size_t o = 0; o < r.outputs.size(); ++o) {
    width = std::max(width, output_name(r, o).size() + 1);
  }
  return width;
}

bool studies(const UncertaintyResult& r, std::string_view name) {
  return std::any_of(r.outputs.begin(), r.outputs.end(),
                     [name](std::size_t c) { return output_column(c).name == name; });
}

// How to read the limits, and the hot gap's outputs when the study has them.
std::string limits_note(const UncertaintyResult& r) {
  std::string note =
      "(one-sided 95/95 limits by Wilks' formula: lower_95_95 is the wilks_rank-th "
      "smallest run, upper_95_95 the wilks_rank-th largest; side is the one that matters: "
      "upper for a temperature, lower for MARGIN, TMELT, a conductance or a ratio";
  if (studies(r, "GAP_HOT") || studies(r, "U_CLAD")) {
    note += "; upper for GAP_HOT and U_CLAD, as a wider gap leaves the fuel hotter";
  }
  if (studies(r, "GAP_CLOSED")) {
    note +=
        "; GAP_CLOSED is 1 for a run whose gap closed, so its mean is the fraction of runs "
        "whose gap closed";
  }
  return note + ")";
}

bool any_sampling_noise(const UncertaintyResult& r) {
  for (const InputSensitivity& s : r.sensitivity) {
    if (s.sobol && shows_sampling_noise(*s.sobol)) return true;
  }
  return false;
}

// The text wrapped to lines of at most `width` characters after `indent`.
std::string wrapped(std::string_view text, std::size_t width, std::string_view indent) {
  std::string out, line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      ((out += indent) += line) += '\n';
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    start = end + 1;
  }
  if (!line.empty()) ((out += indent) += line) += '\n';
  return out;
}

std::array<double, 7> sensitivity_values(const InputSensitivity& s) {
  const double none = std::nan("");
  if (!s.sobol) return {s.spearman, none, none, none, none, none, none};
  const SobolEstimate& e = *s.sobol;
  return {s.spearman, e.first, e.first_low, e.first_high, e.total, e.total_low, e.total_high};
}

void append_padded(std::string& out, std::string_view text, std::size_t width, bool right) {
  const std::size_t pad = text.size() < width ? width - text.size() : 0;
  if (right) out.append(pad, ' ');
  out += text;
  if (!right) out.append(pad, ' ');
}

std::string study_line(const StudyHeading& study) {
  const UncertaintySettings& s = study.settings;
  const UncertaintyResult& r = study.result;
  std::string line = std::to_string(s.samples) + " samples (" +
                     std::string(sampling_method_name(s.method)) + ", seed " +
                     std::to_string(s.seed) + ")";
  if (r.sobol_runs > 0) {
    line += ", Sobol design of " + std::to_string(s.sobol) + " rows (" +
            std::to_string(r.sobol_runs) + " runs)";
  }
  line += "; " + std::to_string(r.redrawn) + " draws refused by the input checks and drawn again";
  line += "; " + std::to_string(r.failed) + " runs failed";
  return line;
}

}  // namespace

std::string uncertainty_table(const StudyHeading& study) {
  const UncertaintyResult& r = study.result;
  constexpr std::size_t kWidth = 13;
  const std::size_t output_column_width = output_width(r);
  std::string out = "uncertainty study";
  if (!study.title.empty()) out += " of " + one_line_text(study.title);
  out += ": " + study_line(study) + "\n";
  if (!r.summary.empty()) {
    out += "\n  summary\n    ";
    append_padded(out, "output", output_column_width, false);
    append_padded(out, "model", 18, false);
    for (std::size_t c = 0; c < kSummaryNumbers; ++c) {
      append_padded(out, kSummaryColumns[c], kWidth, true);
    }
    out += "  side\n";
    for (const OutputSummary& s : r.summary) {
      out += "    ";
      append_padded(out, output_name(r, s.output), output_column_width, false);
      append_padded(out, model_title(s.model), 18, false);
      for (const double value : summary_values(s))
        append_padded(out, rounded_text(value), kWidth, true);
      (out += "  ") += limit_side_name(s.side);
      const std::string_view unit = output_unit(r, s.output);
      if (!unit.empty()) (out += "  ") += unit;
      out += "\n";
    }
    if (r.summary.front().wilks_rank == 0) {
      out += "    (no 95/95 limit: Wilks' formula needs at least 59 samples)\n";
    } else {
      out += wrapped(limits_note(r), 88, "    ");
    }
  }
  out += "\n  sensitivity\n    ";
  append_padded(out, "output", output_column_width, false);
  append_padded(out, "model", 18, false);
  append_padded(out, "input", 10, false);
  for (const std::string_view column : kSensitivityColumns)
    append_padded(out, column, kWidth, true);
  out += "\n";
  for (const InputSensitivity& s : r.sensitivity) {
    out += "    ";
    append_padded(out, output_name(r, s.output), output_column_width, false);
    append_padded(out, model_title(s.model), 18, false);
    append_padded(out, input_name(r, s.input), 10, false);
    for (const double value : sensitivity_values(s))
      append_padded(out, rounded_text(value), kWidth, true);
    if (s.sobol && shows_sampling_noise(*s.sobol)) out += "  (noise)";
    out += "\n";
  }
  if (any_sampling_noise(r))
    out += "\n" + wrapped("(noise): " + std::string(sobol_noise_note()), 88, "    ");
  return out;
}

std::string uncertainty_csv(const StudyHeading& study) {
  const UncertaintyResult& r = study.result;
  std::string out = "model,output,input";
  for (const std::string_view column : kSummaryColumns) (out += ',') += column;
  for (const std::string_view column : kSensitivityColumns) (out += ',') += column;
  out += '\n';
  for (const OutputSummary& s : r.summary) {
    ((out += model_name(s.model)) += ',') += output_name(r, s.output);
    out += ',';
    for (const double value : summary_values(s)) (out += ',') += number_text(value);
    (out += ',') += limit_side_name(s.side);
    (out += ',') += output_unit(r, s.output);
    out.append(kSensitivityColumns.size(), ',');
    out += '\n';
  }
  for (const InputSensitivity& s : r.sensitivity) {
    ((out += model_name(s.model)) += ',') += output_name(r, s.output);
    (out += ',') += input_name(r, s.input);
    out.append(kSummaryColumns.size(), ',');
    for (const double value : sensitivity_values(s)) (out += ',') += number_text(value);
    out += '\n';
  }
  return out;
}

namespace {

void append_json_number(std::string& out, double value) {
  const std::string text = number_text(value);
  out += text.empty() ? "null" : text;
}

void append_json_field(std::string& out, std::string_view key, double value) {
  append_json_string(out, key);
  out += ':';
  append_json_number(out, value);
}

void append_json_field(std::string& out, std::string_view key, std::string_view value) {
  append_json_string(out, key);
  out += ':';
  append_json_string(out, value);
}

void append_json_units(std::string& out, const UncertaintyResult& r) {
  out += "\"units\":{";
  for (std::size_t i = 0; i < r.inputs.size(); ++i) {
    append_json_field(out, input_name(r, i), unit_name(input_quantity(r.inputs[i]).kind, r.units));
    out += ',';
  }
  for (std::size_t o = 0; o < r.outputs.size(); ++o) {
    if (o > 0) out += ',';
    append_json_field(out, output_name(r, o), output_unit(r, o));
  }
  out += "},";
}

void append_json_study(std::string& out, const StudyHeading& study) {
  const UncertaintySettings& s = study.settings;
  const UncertaintyResult& r = study.result;
  out += "\"study\":{";
  append_json_field(out, "title", study.title);
  out += ',';
  append_json_field(out, "samples", static_cast<double>(s.samples));
  out += ',';
  append_json_field(out, "seed", static_cast<double>(s.seed));
  out += ',';
  append_json_field(out, "method", sampling_method_name(s.method));
  out += ',';
  append_json_field(out, "sobol", static_cast<double>(s.sobol));
  out += ',';
  append_json_field(out, "sobol_runs", static_cast<double>(r.sobol_runs));
  out += ',';
  append_json_field(out, "redrawn", static_cast<double>(r.redrawn));
  out += ',';
  append_json_field(out, "failed", static_cast<double>(r.failed));
  out += ",\"inputs\":[";
  for (std::size_t i = 0; i < r.inputs.size(); ++i) {
    if (i > 0) out += ',';
    append_json_string(out, input_name(r, i));
  }
  out += "],\"outputs\":[";
  for (std::size_t o = 0; o < r.outputs.size(); ++o) {
    if (o > 0) out += ',';
    append_json_string(out, output_name(r, o));
  }
  out += "]},";
}

}  // namespace

std::string uncertainty_json(const StudyHeading& study) {
  const UncertaintyResult& r = study.result;
  std::string out = "{";
  append_json_units(out, r);
  append_json_study(out, study);
  out += "\n\"summary\":[";
  for (std::size_t k = 0; k < r.summary.size(); ++k) {
    const OutputSummary& s = r.summary[k];
    out += k == 0 ? "\n{" : ",\n{";
    append_json_field(out, "model", model_name(s.model));
    out += ',';
    append_json_field(out, "output", output_name(r, s.output));
    const auto values = summary_values(s);
    for (std::size_t c = 0; c < values.size(); ++c) {
      out += ',';
      append_json_field(out, kSummaryColumns[c], values[c]);
    }
    out += ',';
    append_json_field(out, "side", limit_side_name(s.side));
    out += '}';
  }
  out += "],\n\"sensitivity\":[";
  for (std::size_t k = 0; k < r.sensitivity.size(); ++k) {
    const InputSensitivity& s = r.sensitivity[k];
    out += k == 0 ? "\n{" : ",\n{";
    append_json_field(out, "model", model_name(s.model));
    out += ',';
    append_json_field(out, "output", output_name(r, s.output));
    out += ',';
    append_json_field(out, "input", input_name(r, s.input));
    const auto values = sensitivity_values(s);
    for (std::size_t c = 0; c < values.size(); ++c) {
      out += ',';
      append_json_field(out, kSensitivityColumns[c], values[c]);
    }
    out += ",\"sampling_noise\":";
    out += s.sobol && shows_sampling_noise(*s.sobol) ? "true" : "false";
    out += '}';
  }
  out += "],\n\"warnings\":[";
  for (std::size_t w = 0; w < r.warnings.size(); ++w) {
    if (w > 0) out += ',';
    append_json_string(out, r.warnings[w].text);
  }
  out += "],\n\"notes\":[";
  if (any_sampling_noise(r)) append_json_string(out, sobol_noise_note());
  out += "]}\n";
  return out;
}

std::string uncertainty_document(OutputFormat format, const StudyHeading& study) {
  switch (format) {
    case OutputFormat::table:
      return uncertainty_table(study);
    case OutputFormat::csv:
      return uncertainty_csv(study);
    case OutputFormat::json:
      return uncertainty_json(study);
  }
  return uncertainty_csv(study);
}

std::string samples_csv(const UncertaintyResult& r) {
  std::string out = "sample,model";
  for (std::size_t i = 0; i < r.inputs.size(); ++i) (out += ',') += input_name(r, i);
  for (std::size_t o = 0; o < r.outputs.size(); ++o) (out += ',') += output_name(r, o);
  out += '\n';
  const std::size_t d = r.inputs.size();
  const std::size_t models = r.models.size();
  const std::size_t samples = models == 0 ? 0 : r.has_row.size() / models;
  for (std::size_t s = 0; s < samples; ++s) {
    // The values are single-precision values shown in double.
    std::string inputs;
    for (std::size_t i = 0; i < d; ++i) {
      inputs += ',';
      append_float(inputs, static_cast<float>(r.sample_inputs[s * d + i]));
    }
    for (std::size_t m = 0; m < models; ++m) {
      if (!r.has_row[s * models + m]) continue;
      ((out += std::to_string(s + 1)) += ',') += model_name(r.models[m]);
      out += inputs;
      for (std::size_t o = 0; o < r.outputs.size(); ++o) {
        const double value = r.sample_outputs[(s * models + m) * r.outputs.size() + o];
        out += ',';
        if (std::isfinite(value)) append_float(out, static_cast<float>(value));
      }
      out += '\n';
    }
  }
  return out;
}

}  // namespace rodheat::cli
