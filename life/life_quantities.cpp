/*
 * Ties a position in kLifeQuantities to its field of LifeInput, so that the reader and the checks
 * can handle the quantities by index. The enum's order must match the table's: if they part, a
 * value is stored in the wrong field without any error.
 */
#include <algorithm>

#include "rodheat/life.hpp"

namespace rodheat {

namespace {

// Positions in kLifeQuantities.
enum : std::size_t { FILL_PRESSURE, FREE_VOLUME, STACK_LENGTH, PLENUM_TEMPERATURE, GRAIN_SIZE };

}  // namespace

std::optional<double> life_value(const LifeInput& life, std::size_t index) {
  switch (index) {
    case FILL_PRESSURE:
      return life.FILL_PRESSURE;
    case FREE_VOLUME:
      return life.FREE_VOLUME;
    case STACK_LENGTH:
      return life.STACK_LENGTH;
    case PLENUM_TEMPERATURE:
      return life.PLENUM_TEMPERATURE;
    // Takes the grain size and any index past it, so a quantity added to the table needs its own
    // case here and in set_life_value.
    default:
      return life.GRAIN_SIZE;
  }
}

void set_life_value(LifeInput& life, std::size_t index, double value) {
  switch (index) {
    case FILL_PRESSURE:
      life.FILL_PRESSURE = value;
      return;
    case FREE_VOLUME:
      life.FREE_VOLUME = value;
      return;
    case STACK_LENGTH:
      life.STACK_LENGTH = value;
      return;
    case PLENUM_TEMPERATURE:
      life.PLENUM_TEMPERATURE = value;
      return;
    default:
      life.GRAIN_SIZE = value;
  }
}

std::optional<std::size_t> find_life_quantity(std::string_view name) {
  const auto found = std::find_if(kLifeQuantities.begin(), kLifeQuantities.end(),
                                  [&](const InputQuantity& q) { return is_named(q, name); });
  // No match is an ordinary answer: the file reader then tries the name as a case input.
  if (found == kLifeQuantities.end()) return std::nullopt;
  return static_cast<std::size_t>(found - kLifeQuantities.begin());
}

}  // namespace rodheat
