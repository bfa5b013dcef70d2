// The arithmetic faults of a statement found from the values it made, for
// targets whose floating-point arithmetic keeps no exception flags
// (WebAssembly). A NaN is an invalid operation, an infinite double a division
// by zero and a finite double that rounds to an infinite float an overflow.
// Native builds read the hardware flags instead (errors/floating_point.cpp);
// these functions are compiled everywhere so that both forms are tested.
#pragma once

namespace rodheat {

// 6101 for a NaN, 6103 for an infinity, 0 for a finite value: the fault of
// an expression's double value before it is stored or used as an argument.
int operand_fault(double value);

// The fault of storing the double value as the float stored: the value's own
// fault, else 6104 when the rounding overflowed, else 0.
int stored_value_fault(double value, float stored);

}  // namespace rodheat
