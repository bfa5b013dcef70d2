// The calculator for the page, bound to JavaScript with embind: the library's
// tables of quantities, its unit conversions, its solve, its whole rod, a
// rod's life and its uncertainty studies. Everything the page shows about an input or a result
// comes from here.
#include <emscripten/bind.h>

#include "case_request.hpp"
#include "life_request.hpp"
#include "rod_request.hpp"
#include "tables.hpp"
#include "uncertainty_request.hpp"

namespace rodheat::web {

EMSCRIPTEN_BINDINGS(rodheat) {
  emscripten::function("inputs", &input_table);
  emscripten::function("results", &result_table);
  emscripten::function("models", &model_table);
  emscripten::function("physics", &physics_table);
  emscripten::function("preset", &preset_choices);
  emscripten::function("convertInput", &converted_input);
  emscripten::function("solve", &solve_request);
  emscripten::function("rodQuantities", &rod_table);
  emscripten::function("rodColumns", &rod_column_table);
  emscripten::function("convertRodValue", &converted_rod_value);
  emscripten::function("solveRod", &solve_rod_request);
  emscripten::function("lifeQuantities", &life_table);
  emscripten::function("lifeColumns", &life_column_table);
  emscripten::function("convertLifeValue", &converted_life_value);
  emscripten::function("runLife", &run_life_request);
  emscripten::function("uncertainty", &uncertainty_request);
  emscripten::function("convertWidth", &converted_width);
}

}  // namespace rodheat::web
