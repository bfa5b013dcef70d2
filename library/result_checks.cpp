#include "library/result_checks.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "library/value_text.hpp"
#include "rodheat/quantities.hpp"
#include "texts/fixed_texts.hpp"

namespace rodheat {

namespace {

using Row = std::array<std::optional<float>, kResultColumnCount>;

// The model whose block broke a relation ("Ross/Stoute: "), or the cladding's.
std::string subject(std::optional<GapModel> model) {
  return model ? std::string(model_title(*model)) + ": " : std::string();
}

std::string correlation(std::optional<GapModel> model) {
  return model ? "the " + std::string(model_title(*model)) + " correlation"
               : std::string(kCladdingCorrelation);
}

void warn(CaseResult& result, std::optional<GapModel> model, const std::string& broken) {
  result.warnings.push_back({WarningKind::outside_validity,
                             subject(model) + broken + ": " + correlation(model) + " " +
                                 std::string(kCorrelationOutsideRange),
                             model});
}

// A hotter quantity found below the colder one it must not lie below.
void check_order(CaseResult& result, std::optional<GapModel> model, UnitSystem units,
                 std::string_view hot, std::optional<float> hot_value, std::string_view cold,
                 std::optional<float> cold_value) {
  if (!hot_value || !cold_value || !(*hot_value < *cold_value)) return;
  warn(result, model,
       value_text(hot, QuantityKind::temperature, *hot_value, units) + " " +
           std::string(kLiesBelow) + " " +
           value_text(cold, QuantityKind::temperature, *cold_value, units));
}

void check_conductances(CaseResult& result, GapModel model, const Row& row, UnitSystem units) {
  for (std::size_t c = 0; c < kResultColumnCount; ++c) {
    const ResultColumn& column = kResultColumns[c];
    const std::optional<std::string_view> name = block_column_name(model, column.name);
    if (column.kind != QuantityKind::conductance || !name || !row[c] || !(*row[c] < 0)) continue;
    warn(result, model,
         value_text(*name, column.kind, *row[c], units) + " " + std::string(kIsNegative));
  }
}

void check_gap_model(CaseResult& result, GapModel model, UnitSystem units) {
  const Row row = result_row(result, model);
  const auto at = [&](std::string_view name) { return row[result_column(name)]; };
  if (!at("TS")) return;
  constexpr std::array<std::string_view, 4> kSurfaceNames = {"TSD", "TSR", "TSW", "TSG"};
  const std::string_view surface = kSurfaceNames[static_cast<std::size_t>(model)];
  check_conductances(result, model, row, units);
  check_order(result, model, units, surface, at("TS"), "TCI", at("TCI"));
  check_order(result, model, units, "TO", at("TO"), surface, at("TS"));
}

}  // namespace

void warn_results_beyond_correlations(CaseResult& result, UnitSystem units) {
  if (result.cladding) {
    check_order(result, std::nullopt, units, "TCI", result.cladding->TCI, "TCO",
                result.cladding->TCO);
  }
  for (const GapModel model : kGapModels) check_gap_model(result, model, units);
}

}  // namespace rodheat
