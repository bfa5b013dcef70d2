// The faults found from the stored values, as on targets without
// floating-point exception flags: each class of value and its number.
#include "errors/stored_value_faults.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rodheat::testing {
namespace {

struct StoredValue {
  const char* name;
  double value;
  int operand;  // operand_fault
  int stored;   // stored_value_fault, the value rounded to float
};

TEST(StoredValueFaults, EachValueHasItsFault) {
  constexpr double kFloatMax = std::numeric_limits<float>::max();
  const StoredValue cases[] = {
      {"finite", 1007.5, 0, 0},
      {"zero", 0.0, 0, 0},
      {"below the smallest float: underflow passes", 1e-50, 0, 0},
      {"largest float", kFloatMax, 0, 0},
      {"rounds down to the largest float", kFloatMax * (1 + 0x1p-25), 0, 0},
      {"rounds to an infinite float: overflow", kFloatMax * 2, 0, 6104},
      {"negative, rounds to an infinite float", -1e300, 0, 6104},
      {"infinite double: divide by zero", INFINITY, 6103, 6103},
      {"negative infinite double", -INFINITY, 6103, 6103},
      {"NaN: invalid", NAN, 6101, 6101},
  };
  for (const StoredValue& c : cases) {
    EXPECT_EQ(operand_fault(c.value), c.operand) << c.name;
    EXPECT_EQ(stored_value_fault(c.value, static_cast<float>(c.value)), c.stored) << c.name;
  }
}

}  // namespace
}  // namespace rodheat::testing
