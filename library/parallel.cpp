#include "rodheat/parallel.hpp"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "library/thread_team.hpp"
#include "rodheat/quantities.hpp"
#include "rodheat/table_size.hpp"

namespace rodheat {

SweepGrid::SweepGrid(const CaseInput& base, std::vector<SweepAxis> axes)
    : base_(base), axes_(std::move(axes)), size_(1) {
  for (const SweepAxis& axis : axes_) {
    if (axis.values.empty()) throw std::invalid_argument("a swept quantity has no values");
    size_ = count_product(size_, axis.values.size(), "the sweep's cases");
  }
}

CaseInput SweepGrid::case_at(std::size_t index) const {
  CaseInput input = base_;
  for (auto axis = axes_.rbegin(); axis != axes_.rend(); ++axis) {
    const std::size_t count = axis->values.size();
    set_input_value(input, axis->quantity, axis->values[index % count]);
    index /= count;
  }
  return input;
}

unsigned default_jobs() {
  return hardware_threads();
}

void solve_all(std::size_t count, unsigned jobs, const std::function<CaseInput(std::size_t)>& make,
               const std::function<void(std::size_t, const CaseInput&, const CaseResult&)>& take,
               std::size_t block, const StopRequest* stop) {
  block = std::max<std::size_t>(block, 1);
  std::atomic<std::size_t> next_block{0};
  std::atomic<bool> failed{false};
  // Each member takes the next block until none is left or one has failed.
  auto member = [&](std::size_t) {
    try {
      for (;;) {
        if (failed.load(std::memory_order_relaxed)) return;
        const std::size_t first = next_block.fetch_add(block, std::memory_order_relaxed);
        if (first >= count) return;
        const std::size_t last = std::min(count, first + block);
        for (std::size_t i = first; i < last; ++i) {
          throw_if_stopped(stop);
          const CaseInput input = make(i);
          take(i, input, solve_checked(input));
        }
      }
    } catch (...) {
      failed = true;
      throw;
    }
  };
  if (jobs == 0) jobs = default_jobs();
  run_team(std::min<std::size_t>(jobs, (count + block - 1) / block), member);
}

}  // namespace rodheat
