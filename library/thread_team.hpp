// Work shared among threads, for the library's many-case solvers.
#pragma once

#include <cstddef>
#include <functional>

#include "rodheat/parallel.hpp"

namespace rodheat {

// Runs member(t) for t in 0 .. members-1, member 0 on the calling thread and
// each other on a thread of its own, and returns once every member has; the
// first exception a member threw is then rethrown. On a target without
// threads (WebAssembly built without them) the members run one after another.
void run_team(std::size_t members, const std::function<void(std::size_t)>& member);

// Throws WorkStopped when `stop` is given and set: what each member of a
// team calls between its pieces of work.
void throw_if_stopped(const StopRequest* stop);

// The number of threads the machine runs at once, at least 1 (1 without threads).
unsigned hardware_threads();

}  // namespace rodheat
