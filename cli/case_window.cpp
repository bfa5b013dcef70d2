#include "cli/case_window.hpp"

#include <chrono>
#include <thread>

namespace rodheat::cli {
namespace {

// How long a solving thread waits before it looks again for room. Room runs
// short only when the output is slower than the solving.
constexpr auto kRoomPause = std::chrono::milliseconds(1);

}  // namespace

CaseWindow::CaseWindow(std::size_t size) : slots_(size) {}

CaseSlot& CaseWindow::slot_for(std::size_t index) {
  for (;;) {
    if (closed()) throw WindowClosed{};
    if (index < written_.load(std::memory_order_acquire) + slots_.size()) {
      return slots_[index % slots_.size()];
    }
    std::this_thread::sleep_for(kRoomPause);
  }
}

void CaseWindow::mark_filled(CaseSlot& slot) {
  slot.filled.store(true, std::memory_order_release);
}

CaseSlot* CaseWindow::filled_slot(std::size_t index) {
  CaseSlot& slot = slots_[index % slots_.size()];
  return slot.filled.load(std::memory_order_acquire) ? &slot : nullptr;
}

void CaseWindow::release(std::size_t index) {
  slots_[index % slots_.size()].filled.store(false, std::memory_order_relaxed);
  written_.store(index + 1, std::memory_order_release);
}

void CaseWindow::close() {
  closed_.store(true, std::memory_order_release);
}

}  // namespace rodheat::cli
