// The floating-point environment of a run. Every named quantity is single
// precision; expressions are evaluated in double precision and rounded when
// they are stored. Invalid operations, division by zero and overflow are
// detected from the hardware exception flags at the statement that stores the
// result, and end the run with the arithmetic error report. Underflow and
// inexact results pass silently. The real power and the natural logarithm
// classify their own domain errors.
#pragma once

namespace rodheat {

// Clears the pending exception flags; called when a run starts and before
// each case is modelled, so only the model's own arithmetic is judged.
void clear_arithmetic_faults();

// Ends the run with M6101 (invalid), M6103 (divide by zero) or M6104
// (overflow) when any of these flags is pending.
void check_arithmetic_faults();

// Rounds a double-precision result to single precision as an assignment does,
// and reports any fault of the expression or of the rounding itself.
float store_single(double value);

// x**y as a real power: DOMAIN (6201) for a negative base with a fractional
// exponent, SING (6202) for zero to a negative power, OVERFLOW (6203) past the
// double-precision range.
double real_power(double x, double y);

// Natural logarithm: DOMAIN (6201) below zero, SING (6202) at zero.
double natural_log(double x);

}  // namespace rodheat
