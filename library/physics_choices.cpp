// The physics options by position, each through its own parse and name
// functions, so that a face can offer every option from one table.
#include <array>

#include "rodheat/quantities.hpp"

namespace rodheat {

namespace {

// Calls use(member, parse, name, others) with the option's member of
// PhysicsOptions, its parse and name functions and its non-classic choices.
template <typename Use>
auto with_option(std::size_t option, Use&& use) {
  switch (option) {
    case 0:
      return use(&PhysicsOptions::interior, parse_interior, interior_name,
                 std::array{InteriorMethod::integral});
    case 1:
      return use(&PhysicsOptions::radiation, parse_radiation, radiation_name,
                 std::array{RadiationForm::grey_body});
    case 2:
      return use(&PhysicsOptions::fuel_conductivity, parse_fuel_conductivity,
                 fuel_conductivity_name,
                 std::array{FuelConductivity::nfi, FuelConductivity::constant});
    case 3:
      return use(&PhysicsOptions::cladding_conductivity, parse_cladding_conductivity,
                 cladding_conductivity_name, std::array{CladdingConductivity::matpro});
    case 4:
      return use(&PhysicsOptions::gas_conductivity, parse_gas_conductivity, gas_conductivity_name,
                 std::array{GasConductivity::brokaw});
    case 5:
      return use(&PhysicsOptions::gap_conductance, parse_gap_conductance, gap_conductance_name,
                 std::array{GapConductance::fixed});
    case 6:
      return use(&PhysicsOptions::gap_state, parse_gap_state, gap_state_name,
                 std::array{GapState::as_fabricated});
    default:
      return use(&PhysicsOptions::gap_models, parse_gap_models, gap_models_name,
                 std::array{GapModelSet::all});
  }
}

}  // namespace

std::vector<std::string_view> physics_choices(std::size_t option) {
  return with_option(option, [](auto, auto, auto name, auto others) {
    using Choice = typename decltype(others)::value_type;
    std::vector<std::string_view> names = {name(Choice{})};
    for (const Choice other : others) names.push_back(name(other));
    return names;
  });
}

std::string_view physics_choice(const PhysicsOptions& physics, std::size_t option) {
  return with_option(option,
                     [&](auto member, auto, auto name, auto) { return name(physics.*member); });
}

bool set_physics_choice(PhysicsOptions& physics, std::size_t option, std::string_view choice) {
  return with_option(option, [&](auto member, auto parse, auto, auto) {
    const auto chosen = parse(choice);
    if (chosen) physics.*member = *chosen;
    return chosen.has_value();
  });
}

}  // namespace rodheat
