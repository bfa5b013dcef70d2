// The floating-point environment of a run. Every named quantity is single
// precision; expressions are evaluated in double precision and rounded when
// they are stored. Invalid operations, division by zero and overflow are
// detected at the statement that stores the result, and end the run with the
// arithmetic error report: from the hardware exception flags on native
// targets, from the values stored where the target keeps no flags
// (WebAssembly; see errors/stored_value_faults.hpp). Underflow and inexact
// results pass silently. The real power and the natural logarithm classify
// their own domain errors.
#pragma once

namespace rodheat {

// Clears the pending exception flags; called when a run starts and before
// each case is modelled, so only the model's own arithmetic is judged.
void clear_arithmetic_faults();

// Rounds a double-precision result to single precision as an assignment does,
// and ends the run with M6101 (invalid), M6103 (divide by zero) or M6104
// (overflow) for a fault of the expression or of the rounding itself.
float store_single(double value);

// A double-precision part of a statement, checked as a store checks its value
// but not rounded: for a part whose fault a later operation of the same
// statement would hide from the stored value (a division by an infinity).
double checked_part(double value);

// A value of the opt-in double physics (a correlation, a conductivity
// integral, a power profile), whose arithmetic runs far from the store it
// feeds, so that an infinity may come of an overflow as well as of a
// division: it is judged by its value alone, as the stored values' form
// judges it, on every target alike. A NaN ends the run with M6101, an
// infinity with M6103; the flags its arithmetic raised on the way are set
// aside. A finite value is returned for its store.
double judged_by_value(double value);

// x**y as a real power: DOMAIN (6201) for a negative base with a fractional
// exponent, SING (6202) for zero to a negative power, OVERFLOW (6203) past the
// double-precision range.
double real_power(double x, double y);

// Natural logarithm: DOMAIN (6201) below zero, SING (6202) at zero.
double natural_log(double x);

}  // namespace rodheat
