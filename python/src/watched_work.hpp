// Long work in C++ that Python can still interrupt: Ctrl-C stops it within a
// fraction of a second, and a progress report can follow it.
#pragma once

#include <functional>

#include "rodheat/parallel.hpp"

namespace rodheat::python {

// Runs work(stopped) on a thread of its own. The calling thread, which holds
// the interpreter lock, lets the lock go while it waits and takes it back
// every few hundredths of a second to let Python handle signals and to call
// between() (when given). A Python exception from either (KeyboardInterrupt
// on Ctrl-C) sets `stopped`, waits for work to end and is rethrown; otherwise
// an exception of work is rethrown once it ends. work must not touch Python
// objects and must end soon after `stopped` is set (by returning or throwing,
// as the library's many-case work does with WorkStopped).
void run_watched(const std::function<void(const StopRequest& stopped)>& work,
                 const std::function<void()>& between = {});

}  // namespace rodheat::python
