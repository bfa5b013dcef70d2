#include "watched_work.hpp"

#include <pybind11/pybind11.h>

#include <chrono>
#include <exception>
#include <future>
#include <thread>

namespace py = pybind11;

namespace rodheat::python {

namespace {

// How often signals are looked at: short beside a person's patience, long
// beside the cost of taking the interpreter lock.
constexpr std::chrono::milliseconds kWatchInterval{50};

}  // namespace

void run_watched(const std::function<void(const StopRequest& stopped)>& work,
                 const std::function<void()>& between) {
  StopRequest stopped{false};
  std::promise<void> ended;
  std::future<void> end = ended.get_future();
  std::jthread worker([&] {
    try {
      work(stopped);
      ended.set_value();
    } catch (...) {
      ended.set_exception(std::current_exception());
    }
  });
  try {
    for (;;) {
      std::future_status status;
      {
        py::gil_scoped_release unlocked;
        status = end.wait_for(kWatchInterval);
      }
      if (status == std::future_status::ready) break;
      if (PyErr_CheckSignals() != 0) throw py::error_already_set();
      if (between) between();
    }
  } catch (...) {
    stopped = true;
    {
      py::gil_scoped_release unlocked;
      worker.join();
    }
    throw;
  }
  end.get();
}

}  // namespace rodheat::python
