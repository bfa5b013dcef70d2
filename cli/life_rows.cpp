#include "cli/life_rows.hpp"

#include "cli/number_text.hpp"
#include "rodheat/rod_rows.hpp"

namespace rodheat::cli {

LifeNumbers step_numbers(const LifeStep& step, UnitSystem units) {
  const std::array<std::optional<double>, kLifeColumnCount> values = {
      step.time_days,
      step.BURNUP,
      step.QLIN,
      step.FGR,
      step.ROD_PRESSURE,
      step.XHE,
      step.XXE,
      step.XKR,
      std::nullopt,
      step.PLENUM_TEMPERATURE,
      static_cast<double>(step.iterations)};
  LifeNumbers numbers;
  for (std::size_t c = 0; c < kLifeColumnCount; ++c) {
    if (values[c]) numbers[c] = shown_double(kLifeColumns[c].kind, *values[c], units);
  }
  return numbers;
}

LifeNumbers slice_numbers(const LifeSlice& slice, UnitSystem units) {
  LifeNumbers numbers;
  numbers[life_column("BURNUP")] =
      shown_value(QuantityKind::burnup, slice.input.fuel.BURNUP, units);
  numbers[life_column("QLIN")] = shown_value(QuantityKind::heat_rate, slice.input.QLIN, units);
  numbers[life_column("FGR")] = static_cast<float>(slice.FGR);
  numbers[life_column("CREEP_STRAIN")] = static_cast<float>(slice.CREEP_STRAIN);
  return numbers;
}

LifeNumbers row_numbers(const LifeStep& step, const LifeSlice& slice, UnitSystem units) {
  LifeNumbers numbers = step_numbers(step, units);
  const LifeNumbers own = slice_numbers(slice, units);
  for (std::size_t c = 0; c < kLifeColumnCount; ++c) {
    if (kLifeColumns[c].per_slice) numbers[c] = own[c];
  }
  return numbers;
}

std::array<std::optional<float>, kOutputColumnCount> model_numbers(const LifeSlice& slice,
                                                                   GapModel model,
                                                                   UnitSystem units) {
  auto numbers = output_row(slice.result, model);
  for (std::size_t c = 0; c < kOutputColumnCount; ++c) {
    if (numbers[c]) numbers[c] = shown_value(output_column(c).kind, *numbers[c], units);
  }
  return numbers;
}

float slice_height(const LifeSlice& slice, UnitSystem units) {
  return shown_double(QuantityKind::length, slice.z, units);
}

std::string gap_closure_line(const LifeResult& result) {
  const std::optional<double> closure = gap_closure_time(result);
  if (!closure) return "the gap stays open";
  std::string line = "the gap closes at day ";
  append_float(line, static_cast<float>(*closure));
  return line;
}

}  // namespace rodheat::cli
