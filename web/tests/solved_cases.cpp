// Writes a generated set of cases, each with the native library's answer, for
// the comparison with the WebAssembly module (exactness.mjs). One line a case:
//
//   checked|unchecked INTERIOR RADIATION ... GAP_STATE QLIN ... HGAP_FIXED = answer
//
// the choice of every physics option, every input in the model's units as exact decimals of their
// floats (NaN, Infinity, -Infinity spelled as JavaScript reads them), and the answer as answer_line
// words it; exactness.mjs words the module's answer the same way. Then a few lives of one slice:
//
//   life INTERIOR ... HGAP_FIXED / FILL_PRESSURE ... FAST_FLUX / TIMES / QLIN / TWALL = answer
//
// the base case as above, the life quantities and the flux factor (NaN where not given), and the
// history's lists, comma separated ('-' for a list not given), with the life's answer as
// life_answer_line words it. Usage: solved_cases COUNT SEED
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "rodheat/life.hpp"
#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"

namespace {

using namespace rodheat;

struct GeneratedCase {
  CaseInput input;
  bool checked = true;
};

// Cases known to meet each arithmetic fault, solved unchecked, and one the
// checks refuse: so every set holds them however the random cases fall.
std::vector<GeneratedCase> fault_cases() {
  std::vector<GeneratedCase> cases;
  auto add = [&cases](void (*change)(CaseInput&)) {
    GeneratedCase c;
    change(c.input);
    c.checked = false;
    cases.push_back(c);
  };
  add([](CaseInput& c) { c.HFILM = 0; });   // 6103
  add([](CaseInput& c) { c.HMEYER = 0; });  // 6101: zero over zero
  add([](CaseInput& c) {                    // 6103: two smooth surfaces in contact
    c.PCON = 1000;
    c.RPEL = 0;
    c.RCLAD = 0;
  });
  add([](CaseInput& c) { c.GAP = -0.05f; });   // 6104
  add([](CaseInput& c) { c.TBULK = -1000; });  // 6201: power of a negative base
  add([](CaseInput& c) { c.CLTHK = 0.3f; });   // 6201: logarithm below zero
  cases.push_back(cases.back());
  cases.back().checked = true;  // refused: CLTHK
  return cases;
}

// A value of an input some way from the reference rod: scaled, zero,
// negative, extreme or not finite, each now and then.
double varied(double reference, std::mt19937_64& random) {
  std::uniform_real_distribution<double> unit(0, 1);
  const double pick = unit(random);
  if (pick < 0.03) return 0;
  if (pick < 0.05) return -reference * unit(random) * 2;
  if (pick < 0.06) return 3e38 * unit(random);
  if (pick < 0.07) return 1e-30 * unit(random);
  // An input of no reference value (0, or TWALL's none) is drawn about 1000.
  const double base = reference != 0 && !std::isnan(reference) ? reference : 1000;
  return base * std::exp(std::uniform_real_distribution<double>(-2.5, 2.5)(random));
}

double not_finite(std::mt19937_64& random) {
  const double values[] = {NAN, INFINITY, -INFINITY};
  return values[random() % 3];
}

GeneratedCase random_case(std::mt19937_64& random) {
  GeneratedCase c;
  c.checked = random() % 4 != 0;
  const int changes = 1 + static_cast<int>(random() % 5);
  for (int k = 0; k < changes; ++k) {
    const std::size_t index = random() % kEveryInputCount;
    const double reference = input_value(c.input, index);
    double value = varied(reference, random);
    if (input_quantity(index).kind == QuantityKind::flag) value = double(random() % 3);
    // The model on a value that is not finite is judged by the checks only.
    if (c.checked && random() % 50 == 0) value = not_finite(random);
    set_input_value(c.input, index, value);
  }
  // The model is compared on finite inputs (and TWALL's none, NaN); the
  // checks refuse any other.
  for (std::size_t i = 0; i < kEveryInputCount; ++i) {
    const double value = input_value(c.input, i);
    if (!std::isfinite(value) && !(input_quantity(i).name == "TWALL" && std::isnan(value))) {
      c.checked = true;
    }
  }
  for (std::size_t option = 0; option < kPhysicsOptionCount; ++option) {
    const auto choices = physics_choices(option);
    set_physics_choice(c.input.physics, option, choices[random() % choices.size()]);
  }
  return c;
}

std::string number(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

std::string float_bits(float value) {
  char text[16];
  std::snprintf(text, sizeof text, "%08x", std::bit_cast<std::uint32_t>(value));
  return text;
}

// error number and line, warnings line, then each gap model: whether the case
// has its row, its row's warnings, and the bits of the float of each output
// column, the results', the fuel's and the hot gap's ('-' if absent).
std::string answer_line(const CaseInput& input, const CaseResult& result) {
  std::string line = result.error
                         ? std::to_string(result.error->number) + " " + error_line(*result.error)
                         : "none";
  line += " | " + warnings_line(result.warnings);
  for (const GapModel model : kGapModels) {
    line += " | " + std::string(model_name(model)) + (has_model_row(input, model) ? "" : "*");
    line += " (" + warnings_line(result.warnings, model) + ")";
    const auto add = [&line](const std::optional<float>& value) {
      line += " " + (value ? float_bits(*value) : std::string("-"));
    };
    for (const auto& value : output_row(result, model)) add(value);
  }
  return line;
}

void write_case(const GeneratedCase& c) {
  std::string line = c.checked ? "checked" : "unchecked";
  for (std::size_t option = 0; option < kPhysicsOptionCount; ++option) {
    line += " " + std::string(physics_choice(c.input.physics, option));
  }
  for (std::size_t i = 0; i < kEveryInputCount; ++i) line += " " + number(input_value(c.input, i));
  const CaseResult result = c.checked ? solve_checked(c.input) : solve(c.input);
  line += " = " + answer_line(c.input, result) + "\n";
  std::fputs(line.c_str(), stdout);
}

// A life of one slice from the best-estimate reference rod: one whose gap
// closes, under a wall temperature; one refused for a time that goes back
// (its error names the times as the library writes them); and one with the
// power's I0 profile in the pellet that melts its centre and yields its
// cladding at a later step, with that step's warnings.
struct GeneratedLife {
  float KAPPA;
  double FILL_PRESSURE;
  std::vector<double> times;
  std::vector<double> QLIN;
  std::vector<double> TWALL;
};

const GeneratedLife kLives[] = {
    {0, 290, {0, 100, 300, 600, 1000}, {6, 6, 7, 7, 5}, {620, 620, 625, 625, 610}},
    {0, 290, {0, 100, 50}, {6, 6, 7}, {}},
    {3, 340.84, {0, 30, 120, 250}, {6, 12, 21, 4}, {}},
};

std::string number_list(const std::vector<double>& values) {
  if (values.empty()) return "-";
  std::string text;
  for (const double value : values) text += (text.empty() ? "" : ",") + number(value);
  return text;
}

// error line, warning lines, the day gapcon's gap closes, then each step's
// row as the page shows it in US units: time, BURNUP, QLIN, FGR,
// ROD_PRESSURE, XHE, gapcon's TO and GAP_HOT, CREEP_STRAIN.
std::string life_answer_line(const LifeResult& result) {
  std::string line = result.error ? error_line(*result.error) : "none";
  std::string warnings;
  for (const std::string& warning : life_warning_lines(result)) {
    warnings += (warnings.empty() ? "" : "; ") + warning;
  }
  const std::optional<double> closure = gap_closure_time(result);
  line += " | " + warnings + " | " + (closure ? float_bits(static_cast<float>(*closure)) : "-");
  for (const LifeStep& step : result.steps) {
    const LifeSlice& slice = step.slices.front();
    line += " |";
    for (const float value : {static_cast<float>(step.time_days), slice.input.fuel.BURNUP,
                              slice.input.QLIN, static_cast<float>(slice.FGR),
                              static_cast<float>(step.ROD_PRESSURE), static_cast<float>(step.XHE),
                              *result_row(slice.result, GapModel::gapcon)[result_column("TO")],
                              hot_gap_row(slice.result, GapModel::gapcon)[0].value(),
                              static_cast<float>(slice.CREEP_STRAIN)}) {
      line += " " + float_bits(value);
    }
  }
  return line;
}

void write_life(const GeneratedLife& given) {
  LifeInput life;
  life.base.physics = *parse_physics_preset("best-estimate", life.base.ISS);
  life.base.fuel.KAPPA = given.KAPPA;
  life.FILL_PRESSURE = given.FILL_PRESSURE;
  life.times = given.times;
  life.step_inputs.push_back({*find_input("QLIN"), given.QLIN});
  if (!given.TWALL.empty()) life.step_inputs.push_back({*find_input("TWALL"), given.TWALL});
  std::string line = "life";
  for (std::size_t option = 0; option < kPhysicsOptionCount; ++option) {
    line += " " + std::string(physics_choice(life.base.physics, option));
  }
  for (std::size_t i = 0; i < kEveryInputCount; ++i) {
    line += " " + number(input_value(life.base, i));
  }
  line += " /";
  for (std::size_t i = 0; i < kLifeQuantityCount; ++i) {
    line += " " + number(life_value(life, i).value_or(NAN));
  }
  line += " " + number(life.FLUX_FACTOR.value_or(NAN));
  line += " / " + number_list(given.times) + " / " + number_list(given.QLIN) + " / " +
          number_list(given.TWALL);
  line += " = " + life_answer_line(run_life(life, 1)) + "\n";
  std::fputs(line.c_str(), stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: solved_cases COUNT SEED\n", stderr);
    return 2;
  }
  const long count = std::strtol(argv[1], nullptr, 10);
  std::mt19937_64 random(std::strtoull(argv[2], nullptr, 10));
  for (const GeneratedCase& c : fault_cases()) write_case(c);
  for (long i = 0; i < count; ++i) write_case(random_case(random));
  for (const GeneratedLife& life : kLives) write_life(life);
  return 0;
}
