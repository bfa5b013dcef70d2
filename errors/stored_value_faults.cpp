#include "errors/stored_value_faults.hpp"

#include <cmath>

namespace rodheat {

int operand_fault(double value) {
  if (std::isnan(value)) return 6101;
  if (std::isinf(value)) return 6103;
  return 0;
}

int stored_value_fault(double value, float stored) {
  if (const int fault = operand_fault(value)) return fault;
  return std::isinf(stored) ? 6104 : 0;
}

}  // namespace rodheat
