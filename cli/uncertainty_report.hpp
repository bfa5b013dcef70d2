// The documents of `rodheat uncertainty`: the summary and sensitivity of a
// study as a table, CSV or JSON, and every sample with its outputs as CSV.
#pragma once

#include <string>

#include "cli/case_format.hpp"
#include "rodheat/uncertainty.hpp"

namespace rodheat::cli {

// What the study was, for the heading of its document.
struct StudyHeading {
  std::string title;
  const UncertaintySettings& settings;
  const UncertaintyResult& result;
};

// Table: the study in a line, the summary per gap model and output, then the
// sensitivity of each output to each uncertain input.
std::string uncertainty_table(const StudyHeading& study);

// CSV: one row per gap model and output with the summary (input empty), and
// one per gap model, output and input with its sensitivity.
std::string uncertainty_csv(const StudyHeading& study);

// JSON: {"units", "study", "summary": [...], "sensitivity": [...]}.
std::string uncertainty_json(const StudyHeading& study);

std::string uncertainty_document(OutputFormat format, const StudyHeading& study);

// CSV of every sample and gap model: sample, model, the uncertain inputs, the
// outputs (empty where a run gave none).
std::string samples_csv(const UncertaintyResult& result);

}  // namespace rodheat::cli
