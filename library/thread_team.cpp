#include "library/thread_team.hpp"

#include <algorithm>
#include <exception>
#include <mutex>

// Emscripten without pthreads has neither threads nor std::jthread.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define RODHEAT_NO_THREADS 1
#else
#include <thread>
#include <vector>
#endif

namespace rodheat {

void run_team(std::size_t members, const std::function<void(std::size_t)>& member) {
  std::exception_ptr failure;
  std::mutex failure_lock;
  auto run = [&](std::size_t t) {
    try {
      member(t);
    } catch (...) {
      const std::lock_guard<std::mutex> hold(failure_lock);
      if (!failure) failure = std::current_exception();
    }
  };
#ifdef RODHEAT_NO_THREADS
  for (std::size_t t = 0; t < members; ++t) run(t);
#else
  {
    std::vector<std::jthread> helpers;
    for (std::size_t t = 1; t < members; ++t) helpers.emplace_back(run, t);
    if (members > 0) run(0);
  }  // joins
#endif
  if (failure) std::rethrow_exception(failure);
}

void throw_if_stopped(const StopRequest* stop) {
  if (stop != nullptr && stop->load(std::memory_order_relaxed)) throw WorkStopped();
}

unsigned hardware_threads() {
#ifdef RODHEAT_NO_THREADS
  return 1;
#else
  return std::max(1u, std::thread::hardware_concurrency());
#endif
}

}  // namespace rodheat
