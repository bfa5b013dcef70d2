#include "case_frame.hpp"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "case_values.hpp"
#include "rodheat/parallel.hpp"
#include "warning_kinds.hpp"
#include "watched_work.hpp"

namespace py = pybind11;

namespace rodheat::python {

namespace {

constexpr std::size_t kIssIndex = 10;

template <typename T>
T* new_column(py::dict& frame, std::string_view name, std::size_t rows) {
  py::array_t<T> column(static_cast<py::ssize_t>(rows));
  frame[py::str(std::string(name))] = column;
  return column.mutable_data();
}

std::size_t row_count(const CaseInput& input) {
  std::size_t rows = 0;
  for (GapModel model : kGapModels) rows += has_model_row(input, model) ? 1 : 0;
  return rows;
}

// Where the columns of the table are written, one pointer per column.
struct ColumnWriters {
  std::int64_t* case_number;
  std::uint8_t* model;
  std::uint8_t* interior;
  std::uint8_t* radiation;
  std::array<double*, kInputCount> inputs{};
  std::int64_t* ISS;
  std::array<double*, kResultColumnCount> results{};
  std::int32_t* warnings;
  std::int32_t* error;
  // With the opt-in columns only.
  // Those the table's column set shows; null for the others.
  std::array<std::uint8_t*, kPhysicsOptionCount - kFirstCorrelationOption> correlations{};
  std::array<double*, kEveryInputCount - kInputCount> opt_in_inputs{};
  std::array<double*, kFuelColumnCount> fuel{};
  // With the built columns only.
  std::array<double*, kHotGapColumnCount> hot_gap{};
};

void new_fuel_columns(py::dict& frame, std::size_t rows, ColumnSet columns, ColumnWriters& out) {
  for (std::size_t option = kFirstCorrelationOption; option < shown_option_count(columns);
       ++option) {
    out.correlations[option - kFirstCorrelationOption] =
        new_column<std::uint8_t>(frame, kPhysicsOptions[option].name, rows);
  }
  for (std::size_t q = kInputCount; q < shown_input_count(columns); ++q) {
    out.opt_in_inputs[q - kInputCount] = new_column<double>(frame, input_quantity(q).name, rows);
  }
  for (std::size_t c = 0; c < kFuelColumnCount; ++c) {
    out.fuel[c] = new_column<double>(frame, kFuelColumns[c].name, rows);
  }
  if (columns < ColumnSet::built) return;
  for (std::size_t c = 0; c < shown_hot_gap_count(columns); ++c) {
    out.hot_gap[c] = new_column<double>(frame, kHotGapColumns[c].name, rows);
  }
}

void write_fuel_columns(const ColumnWriters& out, std::size_t row, const CaseInput& input,
                        const CaseResult& result, GapModel model, UnitSystem units) {
  constexpr double kAbsent = std::numeric_limits<double>::quiet_NaN();
  const PhysicsOptions& physics = input.physics;
  // The code of each option's choice, its position among physics_choices.
  const std::array<std::uint8_t, kPhysicsOptionCount - kFirstCorrelationOption> codes = {
      static_cast<std::uint8_t>(physics.fuel_conductivity),
      static_cast<std::uint8_t>(physics.cladding_conductivity),
      static_cast<std::uint8_t>(physics.gas_conductivity),
      static_cast<std::uint8_t>(physics.gap_conductance),
      static_cast<std::uint8_t>(physics.gap_state),
      static_cast<std::uint8_t>(physics.gap_models)};
  for (std::size_t c = 0; c < codes.size(); ++c) {
    if (out.correlations[c] != nullptr) out.correlations[c][row] = codes[c];
  }
  for (std::size_t q = 0; q < out.opt_in_inputs.size(); ++q) {
    if (out.opt_in_inputs[q] == nullptr) continue;
    out.opt_in_inputs[q][row] =
        shown_input(kInputCount + q, input_value(input, kInputCount + q), units);
  }
  const auto values = fuel_row(result, model);
  for (std::size_t c = 0; c < kFuelColumnCount; ++c) {
    out.fuel[c][row] = values[c] ? shown_value(kFuelColumns[c].kind, *values[c], units) : kAbsent;
  }
  if (out.hot_gap[0] == nullptr) return;
  const auto gap = hot_gap_row(result, model);
  for (std::size_t c = 0; c < kHotGapColumnCount && out.hot_gap[c] != nullptr; ++c) {
    out.hot_gap[c][row] = gap[c] ? shown_value(kHotGapColumns[c].kind, *gap[c], units) : kAbsent;
  }
}

ColumnWriters new_columns(py::dict& frame, std::size_t rows, ColumnSet columns) {
  ColumnWriters out{};
  out.case_number = new_column<std::int64_t>(frame, "case", rows);
  out.model = new_column<std::uint8_t>(frame, "model", rows);
  for (std::size_t q = 0; q < kInputCount; ++q) {
    if (q == kIssIndex) {
      out.ISS = new_column<std::int64_t>(frame, kInputQuantities[q].name, rows);
    } else {
      out.inputs[q] = new_column<double>(frame, kInputQuantities[q].name, rows);
    }
  }
  out.interior = new_column<std::uint8_t>(frame, "interior", rows);
  out.radiation = new_column<std::uint8_t>(frame, "radiation", rows);
  for (std::size_t c = 0; c < kResultColumnCount; ++c) {
    out.results[c] = new_column<double>(frame, kResultColumns[c].name, rows);
  }
  out.warnings = new_column<std::int32_t>(frame, "warnings", rows);
  out.error = new_column<std::int32_t>(frame, "error", rows);
  if (columns != ColumnSet::classic) new_fuel_columns(frame, rows, columns, out);
  return out;
}

// The inputs of a case shown in `units`. Most inputs of a table are the same
// from case to case, so each thread keeps the last value shown per quantity.
const InputValues& shown_inputs(const CaseInput& input, UnitSystem units) {
  thread_local std::optional<UnitSystem> shown_units;
  thread_local std::array<float, kInputCount> last_model{};
  thread_local InputValues last_shown{};
  if (shown_units != units) {
    shown_units = units;
    last_model.fill(0);
    for (std::size_t q = 0; q < kInputCount; ++q) last_shown[q] = shown_input(q, 0, units);
  }
  for (std::size_t q = 0; q < kInputCount; ++q) {
    const float value = static_cast<float>(input_value(input, q));
    if (std::bit_cast<std::uint32_t>(value) == std::bit_cast<std::uint32_t>(last_model[q]))
      continue;
    last_model[q] = value;
    last_shown[q] = shown_input(q, input_value(input, q), units);
  }
  return last_shown;
}

void write_rows(const ColumnWriters& out, std::size_t row, std::size_t index,
                const CaseInput& input, const CaseResult& result, UnitSystem units) {
  constexpr double kAbsent = std::numeric_limits<double>::quiet_NaN();
  const InputValues& inputs = shown_inputs(input, units);
  for (std::size_t m = 0; m < kGapModels.size(); ++m) {
    if (!has_model_row(input, kGapModels[m])) continue;
    out.case_number[row] = static_cast<std::int64_t>(index + 1);
    out.model[row] = static_cast<std::uint8_t>(m);
    out.interior[row] = static_cast<std::uint8_t>(input.physics.interior);
    out.radiation[row] = static_cast<std::uint8_t>(input.physics.radiation);
    for (std::size_t q = 0; q < kInputCount; ++q) {
      if (q == kIssIndex) {
        out.ISS[row] = input.ISS;
      } else {
        out.inputs[q][row] = inputs[q];
      }
    }
    const auto values = result_row(result, kGapModels[m]);
    for (std::size_t c = 0; c < kResultColumnCount; ++c) {
      out.results[c][row] =
          values[c] ? shown_value(kResultColumns[c].kind, *values[c], units) : kAbsent;
    }
    if (out.fuel[0] != nullptr) write_fuel_columns(out, row, input, result, kGapModels[m], units);
    ++row;
  }
}

// What a case leaves besides its rows, until the table is finished.
struct CaseNotes {
  std::vector<CaseWarning> warnings;
  std::string error;
};

// Distinct texts of a text column, the first of them "".
class TextList {
 public:
  std::int32_t position(const std::string& text) {
    const auto [entry, added] =
        positions_.try_emplace(text, static_cast<std::int32_t>(texts_.size()));
    if (added) texts_.push_back(text);
    return entry->second;
  }
  const std::vector<std::string>& texts() const { return texts_; }

 private:
  std::vector<std::string> texts_{""};
  std::unordered_map<std::string, std::int32_t> positions_{{"", 0}};
};

// How many cases had a warning of one kind (or an error), and the first of them.
struct Tally {
  std::size_t cases = 0;
  std::size_t first_case = 0;
  std::string first_text;

  void count(std::size_t case_number, const std::string& text) {
    if (cases++ == 0) {
      first_case = case_number;
      first_text = text;
    }
  }
  py::tuple as_tuple() const { return py::make_tuple(cases, first_case, first_text); }
};

// Whether a sequential pass over the cases, now at case i, is to stop: it
// looks at `stopped` every few thousand cases.
bool stop_due(std::size_t i, const StopRequest& stopped) {
  constexpr std::size_t kCasesBetweenLooks = 4096;
  return i % kCasesBetweenLooks == 0 && stopped.load(std::memory_order_relaxed);
}

// The first row of each case, and after the last case the number of rows.
std::vector<std::size_t> first_rows(std::size_t count,
                                    const std::function<CaseInput(std::size_t)>& make) {
  std::vector<std::size_t> first_row(count + 1, 0);
  run_watched([&](const StopRequest& stopped) {
    for (std::size_t i = 0; i < count && !stop_due(i, stopped); ++i) {
      first_row[i + 1] = first_row[i] + row_count(make(i));
    }
  });
  return first_row;
}

// Solves the cases into their rows, and keeps what each leaves besides.
std::vector<CaseNotes> solve_rows(const ColumnWriters& out,
                                  const std::vector<std::size_t>& first_row, unsigned jobs,
                                  UnitSystem units,
                                  const std::function<CaseInput(std::size_t)>& make,
                                  const py::object& progress) {
  const std::size_t count = first_row.size() - 1;
  std::vector<CaseNotes> notes(count);
  std::atomic<std::size_t> solved{0};
  const auto solve_cases = [&](const StopRequest& stopped) {
    solve_all(
        count, jobs, make,
        [&](std::size_t i, const CaseInput& input, const CaseResult& result) {
          write_rows(out, first_row[i], i, input, result, units);
          notes[i] = {result.warnings, error_text(result)};
          solved.fetch_add(1, std::memory_order_relaxed);
        },
        kSolveBlock, &stopped);
  };
  const auto report = [&] {
    if (!progress.is_none()) progress(solved.load(std::memory_order_relaxed));
  };
  run_watched(solve_cases, report);
  report();
  return notes;
}

// The warnings and errors of the table: their columns, their distinct
// texts and the tallies of each kind.
struct TableNotes {
  TextList warning_texts;
  TextList error_texts;
  std::array<Tally, kWarningKindCount> warning_tallies;
  Tally error_tally;

  void take(const CaseNotes& notes, std::size_t case_number) {
    std::array<bool, kWarningKindCount> seen{};
    for (const CaseWarning& warning : notes.warnings) {
      const auto kind = static_cast<std::size_t>(warning.kind);
      if (!seen[kind]) warning_tallies[kind].count(case_number, warning.text);
      seen[kind] = true;
    }
    if (!notes.error.empty()) error_tally.count(case_number, notes.error);
  }
};

TableNotes write_notes(const ColumnWriters& out, const std::vector<std::size_t>& first_row,
                       const std::vector<CaseNotes>& notes) {
  TableNotes table;
  run_watched([&](const StopRequest& stopped) {
    for (std::size_t i = 0; i < notes.size() && !stop_due(i, stopped); ++i) {
      table.take(notes[i], i + 1);
      const std::int32_t error = table.error_texts.position(notes[i].error);
      // Each of a case's rows carries its model's warnings.
      for (std::size_t row = first_row[i]; row < first_row[i + 1]; ++row) {
        const GapModel model = kGapModels[out.model[row]];
        out.warnings[row] = table.warning_texts.position(warnings_line(notes[i].warnings, model));
        out.error[row] = error;
      }
    }
  });
  return table;
}

}  // namespace

py::dict solve_frame(std::size_t count, unsigned jobs, UnitSystem units, ColumnSet columns,
                     const std::function<CaseInput(std::size_t)>& make,
                     const py::object& progress) {
  const std::vector<std::size_t> first_row = first_rows(count, make);
  py::dict frame;
  const ColumnWriters out = new_columns(frame, first_row[count], columns);
  const std::vector<CaseNotes> notes = solve_rows(out, first_row, jobs, units, make, progress);
  const TableNotes table = write_notes(out, first_row, notes);

  py::dict summary;
  for (std::size_t kind = 0; kind < kWarningKindCount; ++kind) {
    summary[py::str(std::string(warning_kind_name(static_cast<WarningKind>(kind))))] =
        table.warning_tallies[kind].as_tuple();
  }
  summary["error"] = table.error_tally.as_tuple();
  frame["summary"] = summary;
  frame["warning_texts"] = table.warning_texts.texts();
  frame["error_texts"] = table.error_texts.texts();
  return frame;
}

}  // namespace rodheat::python
