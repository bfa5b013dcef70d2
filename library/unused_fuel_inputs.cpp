#include "library/unused_fuel_inputs.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "library/value_text.hpp"
#include "rodheat/quantities.hpp"
#include "texts/fixed_texts.hpp"

namespace rodheat {

namespace {

struct FuelInput {
  std::size_t index;   // its position in the table of inputs
  bool moves_melting;  // TMELT follows it whatever the conductivity
};
constexpr std::array<FuelInput, 3> kFreshFuelIgnores = {{{input_position("BURNUP"), true},
                                                         {input_position("GADOLINIA"), true},
                                                         {input_position("DENSITY"), false}}};

}  // namespace

std::string input_text(std::size_t index, double model_value, UnitSystem units) {
  return value_text(input_quantity(index).name, input_quantity(index).kind, model_value, units);
}

std::vector<CaseWarning> unused_fuel_inputs(const CaseInput& input,
                                            const std::vector<std::size_t>& spread) {
  std::vector<CaseWarning> warnings;
  if (input.physics.fuel_conductivity != FuelConductivity::classic) return warnings;
  const CaseInput fresh;
  for (const FuelInput& fuel : kFreshFuelIgnores) {
    const std::size_t index = fuel.index;
    const double value = input_value(input, index);
    std::string text;
    if (std::find(spread.begin(), spread.end(), index) != spread.end()) {
      text = "the spread of " + std::string(input_quantity(index).name);
    } else if (value != input_value(fresh, index)) {
      text = input_text(index, value, input.warning_units);
    } else {
      continue;
    }
    if (input.physics.gap_state == GapState::as_fabricated) {
      text += " " + std::string(kIgnoredByClassicFuelNotByGap);
    } else {
      text += " " + std::string(kIgnoredByClassicFuel);
      if (fuel.moves_melting) text += kOnlyMeltingFollows;
    }
    text += kChooseNfiFuel;
    warnings.push_back({WarningKind::unused_input, std::move(text)});
  }
  return warnings;
}

}  // namespace rodheat
