// The texts of the cases solved but not yet written, kept by position in a
// ring: case i goes to slot i modulo the ring's size once every case that
// many places before it has been written. Solving threads fill slots in any
// order; the writer takes them in case order. Memory stays that of the ring
// however many cases pass through it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rodheat::cli {

struct CaseSlot {
  std::string text;      // the case in the output format
  std::string messages;  // its standard-error lines
  std::uint8_t warning_kinds = 0;  // its kinds of warning, as bits
  bool failed = false;
  std::atomic<bool> filled{false};
};

class CaseWindow {
 public:
  explicit CaseWindow(std::size_t size);

  // Solving side: the slot of case i, once it is free; throws WindowClosed
  // when the writer has stopped. Mark it filled when its text is made.
  CaseSlot& slot_for(std::size_t index);
  static void mark_filled(CaseSlot& slot);

  // Writing side: the slot of case i if it is filled, or nullptr; then
  // release it once written, which frees it for case i + size.
  CaseSlot* filled_slot(std::size_t index);
  void release(std::size_t index);
  // Either side stops early: a solving thread waiting for room, or the
  // writer waiting for a case, gives up.
  void close();
  bool closed() const { return closed_.load(std::memory_order_acquire); }

  struct WindowClosed {};

 private:
  std::vector<CaseSlot> slots_;
  std::atomic<std::size_t> written_{0};  // cases released so far
  std::atomic<bool> closed_{false};
};

}  // namespace rodheat::cli
