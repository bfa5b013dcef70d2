// The output of `rodheat life` in every format: a row per step (and slice,
// for a rod's life) and gap model, when gapcon's gap closes, the warnings
// and the error that ended the life early.
#pragma once

#include <string>
#include <string_view>

#include "rodheat/life.hpp"

namespace rodheat::cli {

// The document of a life that has run: `rod` for a rod's life, whose rows
// name their slice.
struct LifeDocument {
  std::string_view title;
  const LifeResult& result;
  UnitSystem units;
  bool rod;
};
std::string life_csv(const LifeDocument& document);
std::string life_json(const LifeDocument& document);
std::string life_table(const LifeDocument& document);

}  // namespace rodheat::cli
