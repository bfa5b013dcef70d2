#include "rodheat/parallel.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "rodheat/quantities.hpp"

namespace rodheat {

SweepGrid::SweepGrid(const CaseInput& base, std::vector<SweepAxis> axes)
    : base_(base), axes_(std::move(axes)), size_(1) {
  for (const SweepAxis& axis : axes_) {
    if (axis.values.empty()) throw std::invalid_argument("a swept quantity has no values");
    size_ *= axis.values.size();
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
  return std::max(1u, std::thread::hardware_concurrency());
}

void solve_all(std::size_t count, unsigned jobs, const std::function<CaseInput(std::size_t)>& make,
               const std::function<void(std::size_t, const CaseInput&, const CaseResult&)>& take,
               std::size_t block) {
  block = std::max<std::size_t>(block, 1);
  std::atomic<std::size_t> next_block{0};
  std::atomic<bool> failed{false};
  std::exception_ptr failure;
  std::mutex failure_lock;

  auto work = [&] {
    try {
      for (;;) {
        if (failed.load(std::memory_order_relaxed)) return;
        const std::size_t first = next_block.fetch_add(block, std::memory_order_relaxed);
        if (first >= count) return;
        const std::size_t last = std::min(count, first + block);
        for (std::size_t i = first; i < last; ++i) {
          const CaseInput input = make(i);
          take(i, input, solve_checked(input));
        }
      }
    } catch (...) {
      const std::lock_guard<std::mutex> hold(failure_lock);
      if (!failure) failure = std::current_exception();
      failed = true;
    }
  };

  if (jobs == 0) jobs = default_jobs();
  const std::size_t threads = std::min<std::size_t>(jobs, (count + block - 1) / block);
  std::vector<std::jthread> helpers;
  for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
  work();
  helpers.clear();  // joins
  if (failure) std::rethrow_exception(failure);
}

}  // namespace rodheat
