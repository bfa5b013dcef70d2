// Many cases at once: the cartesian grid of a sweep, and solving cases on
// several threads.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <vector>

#include "rodheat/rodheat.hpp"

namespace rodheat {

// One varied quantity of a sweep: its position in kInputQuantities and its
// values, in the model's units.
struct SweepAxis {
  std::size_t quantity;
  std::vector<double> values;
};

// The cases of a sweep: the cartesian product of the axes over a base case,
// in the order of nested loops over the axes as given, the last axis varying
// fastest. Case i is computed from i alone, so cases can be made on any thread.
// A grid of more cases than a std::size_t counts throws TableSizeError
// (rodheat/table_size.hpp).
class SweepGrid {
 public:
  SweepGrid(const CaseInput& base, std::vector<SweepAxis> axes);
  std::size_t size() const { return size_; }
  CaseInput case_at(std::size_t index) const;
  const std::vector<SweepAxis>& axes() const { return axes_; }

 private:
  CaseInput base_;
  std::vector<SweepAxis> axes_;
  std::size_t size_;
};

// A request to stop many-case work early, set from another thread (Python's
// Ctrl-C). Work given one looks at it between its cases and, once it is set,
// ends by throwing WorkStopped.
using StopRequest = std::atomic<bool>;

struct WorkStopped : std::runtime_error {
  WorkStopped() : std::runtime_error("the work was stopped on request") {}
};

// The number of threads that "every core" means here, at least 1.
unsigned default_jobs();

// Solves cases 0 .. count-1 with solve_checked on `jobs` threads (0: every
// core). make(i) gives case i and take(i, input, result) receives its result,
// both on the thread that solves it; every index is taken exactly once, and
// the call returns when all are. Threads take consecutive indices in blocks
// of `block` cases: the default, small enough to balance the threads and
// large enough that taking a block costs nothing beside its cases, suits
// cases by the thousand; a smaller one spreads a few cases over the threads.
// An exception thrown by make or
// take is rethrown here once every thread has stopped; so is WorkStopped once
// `stop` (when given) is set.
inline constexpr std::size_t kSolveBlock = 64;
void solve_all(std::size_t count, unsigned jobs, const std::function<CaseInput(std::size_t)>& make,
               const std::function<void(std::size_t, const CaseInput&, const CaseResult&)>& take,
               std::size_t block = kSolveBlock, const StopRequest* stop = nullptr);

}  // namespace rodheat
