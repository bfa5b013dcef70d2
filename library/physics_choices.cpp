// The physics options by position, each through its own parse and name
// functions, so that a face can offer every option from one table.
#include "rodheat/quantities.hpp"

namespace rodheat {

namespace {

// Calls use(member, parse, name, other) with the option's member of
// PhysicsOptions, its parse and name functions and its non-classic choice.
template <typename Use>
auto with_option(std::size_t option, Use&& use) {
  switch (option) {
    case 0:
      return use(&PhysicsOptions::interior, parse_interior, interior_name,
                 InteriorMethod::integral);
    case 1:
      return use(&PhysicsOptions::radiation, parse_radiation, radiation_name,
                 RadiationForm::grey_body);
    case 2:
      return use(&PhysicsOptions::fuel_conductivity, parse_fuel_conductivity,
                 fuel_conductivity_name, FuelConductivity::nfi);
    case 3:
      return use(&PhysicsOptions::cladding_conductivity, parse_cladding_conductivity,
                 cladding_conductivity_name, CladdingConductivity::matpro);
    default:
      return use(&PhysicsOptions::gas_conductivity, parse_gas_conductivity, gas_conductivity_name,
                 GasConductivity::brokaw);
  }
}

}  // namespace

std::array<std::string_view, 2> physics_choices(std::size_t option) {
  return with_option(option, [](auto member, auto, auto name, auto other) {
    using Choice = decltype(other);
    static_cast<void>(member);
    return std::array<std::string_view, 2>{name(Choice{}), name(other)};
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
