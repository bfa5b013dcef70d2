// Single: one named single-precision quantity of the model.
//
// A Single reads as a double, so every expression built from quantities is
// evaluated in double precision in the order written. Storing a double into a
// Single rounds it to single precision and reports any invalid operation,
// division by zero or overflow of the expression (store_single), so each
// statement of the model is checked where it stands. Literal constants of the
// formulas are written as float literals (3978.1f), which widen exactly.
#pragma once

#include "errors/floating_point.hpp"

namespace rodheat {

class Single {
 public:
  Single() = default;
  Single(double value) : value_(store_single(value)) {}  // NOLINT: a stored expression
  Single& operator=(double value) {
    value_ = store_single(value);
    return *this;
  }
  operator double() const { return value_; }  // NOLINT: quantities take part in expressions

  float value() const { return value_; }
  // The storage itself, for the record layer that reads values into fields.
  float& storage() { return value_; }

 private:
  float value_ = 0.0f;
};

}  // namespace rodheat
