#include "cli/progress_bar.hpp"

#include <unistd.h>

#include <string>

#include "cli/interrupt.hpp"
#include "cli/standard_error.hpp"

namespace rodheat::cli {
namespace {

constexpr auto kQuietTime = std::chrono::seconds(1);
constexpr auto kRedrawTime = std::chrono::milliseconds(100);
constexpr std::size_t kBarWidth = 40;

// "  52000 cases/s, 10 s left", from the average rate so far.
std::string rate_and_time_left(std::size_t done, std::size_t total, std::string_view items,
                               std::chrono::steady_clock::duration elapsed) {
  const double seconds = std::chrono::duration<double>(elapsed).count();
  if (done == 0 || seconds <= 0) return "";
  const double rate = static_cast<double>(done) / seconds;
  const auto left = static_cast<long long>(static_cast<double>(total - done) / rate + 0.5);
  return "  " + std::to_string(static_cast<long long>(rate)) + " " + std::string(items) + "/s, " +
         std::to_string(left) + " s left";
}

}  // namespace

ProgressBar::ProgressBar(std::size_t total, std::string_view items)
    : total_(total), items_(items), terminal_(::isatty(STDERR_FILENO) == 1), start_(Clock::now()) {}

ProgressBar::~ProgressBar() {
  clear();
}

void ProgressBar::update(std::size_t done) {
  if (!terminal_ || total_ == 0) return;
  const Clock::time_point now = Clock::now();
  if (now - start_ < kQuietTime || (shown_width_ > 0 && now - last_drawn_ < kRedrawTime)) return;
  const std::size_t filled = kBarWidth * done / total_;
  std::string line = "\r[";
  line.append(filled, '#');
  line.append(kBarWidth - filled, '.');
  line += "] " + std::to_string(100 * done / total_) + "%  " + std::to_string(done) + "/" +
          std::to_string(total_) + " " + items_ +
          rate_and_time_left(done, total_, items_, now - start_);
  set_progress_line_open(true);
  write_standard_error(line);
  shown_width_ = line.size() - 1;
  last_drawn_ = now;
}

void ProgressBar::clear() {
  if (shown_width_ == 0) return;
  write_standard_error("\r" + std::string(shown_width_, ' ') + "\r");
  set_progress_line_open(false);
  shown_width_ = 0;
}

}  // namespace rodheat::cli
