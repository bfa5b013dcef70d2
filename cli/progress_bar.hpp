// The progress bar of a long computation on standard error: drawn only when
// standard error is a terminal and the work has taken more than a second.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace rodheat::cli {

class ProgressBar {
 public:
  // `items` names what is counted: "cases", "steps".
  explicit ProgressBar(std::size_t total, std::string_view items = "cases");
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  // `done` of the total items are done.
  void update(std::size_t done);
  // Takes the bar off the screen, before other lines go to standard error;
  // the next update draws it again.
  void clear();

 private:
  using Clock = std::chrono::steady_clock;
  std::size_t total_;
  std::string items_;
  bool terminal_;
  std::size_t shown_width_ = 0;  // columns the bar covers; 0 when not shown
  Clock::time_point start_;
  Clock::time_point last_drawn_;
};

}  // namespace rodheat::cli
