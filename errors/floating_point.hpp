// The floating-point environment of a run. Every named quantity is single
// precision; expressions are evaluated in double precision and rounded when
// they are stored. Invalid operations, division by zero and overflow are
// detected at the statement that stores the result, and end the run with the
// arithmetic error report: from the hardware exception flags on native
// targets, from the values stored where the target keeps no flags
// (WebAssembly; see errors/stored_value_faults.hpp). Underflow and inexact
// results pass silently. The real power and the natural logarithm classify
// their own domain errors.
//
// Two ways of checking, chosen per thread:
// - careful: the flags are tested at every store, so a fault is found at the
//   very statement that raised it. Tests and every store outside the model
//   stages use it.
// - optimistic: stores only round; the flags, which are sticky, are tested at
//   a fault checkpoint, which each stage calls once per pass of each of its
//   loops and at its end. A checkpoint that finds a flag raised (and any error
//   of the run at all) does not name a fault: it throws FaultSuspected, and
//   the stages run again carefully from the case's start (model/case_stages),
//   so the careful run decides which fault the case reports and where.
//   Judgements that the flags do not make are kept where they stand: the real
//   power's and the logarithm's domains, and the values judged_by_value
//   judges, which first take a checkpoint of their own.
// Where faults are found from the stored values, every store judges its value
// in both ways, a comparison without a wait, and a checkpoint does nothing.
#pragma once

#include <cfenv>

#include "errors/recent_powers.hpp"

// Faults are read from the hardware's exception flags where the target has
// them; otherwise (WebAssembly), or when the build defines
// RODHEAT_FAULTS_FROM_VALUES, they are found from the values stored.
#if defined(RODHEAT_FAULTS_FROM_VALUES) || !defined(FE_INVALID) || !defined(FE_DIVBYZERO) || \
    !defined(FE_OVERFLOW)
#define RODHEAT_FAULT_FLAGS 0
#else
#define RODHEAT_FAULT_FLAGS 1
#endif

namespace rodheat {

enum class FaultCheck { careful, optimistic };

#if RODHEAT_FAULT_FLAGS
// The check of this thread, read inline by every store.
extern constinit thread_local FaultCheck thread_fault_check;
#endif

// Thrown by a checkpoint of the optimistic check that found a flag raised.
struct FaultSuspected {};

// The check of the calling thread for the scope's lifetime; careful outside
// every scope.
class FaultCheckScope {
 public:
  explicit FaultCheckScope(FaultCheck check);
  ~FaultCheckScope();
  FaultCheckScope(const FaultCheckScope&) = delete;
  FaultCheckScope& operator=(const FaultCheckScope&) = delete;

 private:
  FaultCheck outer_;
};

// Under the optimistic check, throws FaultSuspected if a trapped flag has been
// raised since the flags were last cleared; otherwise nothing. A stage calls
// it once per pass of each loop (so that no loop a fault might prolong runs
// on) and at its end.
void fault_checkpoint();

// Clears the pending exception flags; called when a run starts and before
// each case is modelled, so only the model's own arithmetic is judged.
void clear_arithmetic_faults();

// Rounds to single precision so that the rounding, which raises the overflow
// flag, is done before the flags are next read, and is done even where its
// value goes unused. On x86-64 an empty statement that takes the rounded value
// keeps the order (it is ordered with the flags' reads, which are volatile
// statements too); elsewhere a volatile store.
inline float rounded_before_flag_test(double value) {
#if defined(__x86_64__) && defined(__GNUC__)
  float rounded = static_cast<float>(value);
  __asm__ volatile("" : "+x"(rounded));
  return rounded;
#else
  volatile float rounded = static_cast<float>(value);
  return rounded;
#endif
}

// The store with its fault test: of the flags at once under the careful
// check, of the value where faults are found from the stored values.
float checked_store(double value);

// Rounds a double-precision result to single precision as an assignment does,
// and ends the run with M6101 (invalid), M6103 (divide by zero) or M6104
// (overflow) for a fault of the expression or of the rounding itself.
// Optimistically the rounding alone, inline: the flags wait for a checkpoint.
inline float store_single(double value) {
#if RODHEAT_FAULT_FLAGS
  if (thread_fault_check == FaultCheck::optimistic) return rounded_before_flag_test(value);
#endif
  return checked_store(value);
}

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

// Keeps the flags that end a run (invalid operation, division by zero,
// overflow) as they were across code that is none of the model's statements:
// a library's number conversion, or the result blocks a stage hands on, whose
// comparison of a NaN or rounding of a double past the floats would
// otherwise be taken for a fault of the model's next statement. Underflow and
// inexact flags pass silently in the model and are left alone. Where faults
// are found from the stored values there are no flags to keep.
class FloatingFlagsKept {
 public:
  FloatingFlagsKept();
  ~FloatingFlagsKept();
  FloatingFlagsKept(const FloatingFlagsKept&) = delete;
  FloatingFlagsKept& operator=(const FloatingFlagsKept&) = delete;

 private:
  int before_;
};

// x**y computed with its tests (below) and kept among the recent powers.
double computed_power(double x, double y);

// x**y after the test of its arguments' flags, found among the recent powers
// or computed.
double checked_power(double x, double y);

// x**y as a real power: DOMAIN (6201) for a negative base with a fractional
// exponent, SING (6202) for zero to a negative power, OVERFLOW (6203) past the
// double-precision range. Optimistically a recent power is found inline: it
// passed those tests, which depend on its arguments alone, when it was kept.
inline double real_power(double x, double y) {
#if RODHEAT_FAULT_FLAGS
  if (thread_fault_check == FaultCheck::optimistic && x != 0) {
    if (const double* kept = recent_powers.find(x, y)) return *kept;
    return computed_power(x, y);
  }
#endif
  return checked_power(x, y);
}

// Natural logarithm: DOMAIN (6201) below zero, SING (6202) at zero.
double natural_log(double x);

}  // namespace rodheat
