// The output formats of the commands: an aligned table for reading, CSV with
// one row per case and gap model, and one JSON document.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat::cli {

enum class OutputFormat { table, csv, json };

// "table", "csv" or "json", in any case; nullopt for anything else.
std::optional<OutputFormat> parse_output_format(std::string_view text);

// One computed case as the outputs show it. Cases are numbered from 1 in the
// order they are written.
struct CaseOutcome {
  std::size_t number;
  std::string_view title;
  std::optional<std::string_view> source;  // the case file, for rodheat run
  const CaseInput& input;
  const CaseResult& result;
};

// A document of cases, written piece by piece so that any number of cases
// can stream through it: begin, the cases in order, end. Each piece is
// appended to `out`; add_case may run on several threads at once.
class CaseFormat {
 public:
  virtual ~CaseFormat() = default;
  virtual void begin(std::string& out) const = 0;
  virtual void add_case(std::string& out, const CaseOutcome& outcome) const = 0;
  virtual void end(std::string& out) const = 0;
  // Whether a case shows the radial profile of the integral interior.
  virtual bool shows_profile() const { return false; }
};

// with_source: every case names the file it came from (a "source" column
// after "title", a "source" field, a "from" line). With the fuel columns,
// every case also shows its correlation choices, the opt-in inputs, TMELT and
// each gap model's TAVG, TEFF and MARGIN (and, in JSON, the radial profile of
// the integral interior); with the built columns also the built inputs and
// options; with the classic columns, the outputs are those of the classic
// physics alone.
std::unique_ptr<CaseFormat> make_table_format(UnitSystem units, ColumnSet columns);
std::unique_ptr<CaseFormat> make_csv_format(UnitSystem units, bool with_source, ColumnSet columns);
std::unique_ptr<CaseFormat> make_json_format(UnitSystem units, ColumnSet columns);
std::unique_ptr<CaseFormat> make_case_format(OutputFormat format, UnitSystem units,
                                             bool with_source, ColumnSet columns);

}  // namespace rodheat::cli
