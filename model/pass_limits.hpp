// Pass limits of the model's fixed-point loops.
#pragma once

namespace rodheat {

// Each sub-loop of the interior stage ends with a console warning on its
// 500th pass, whatever its convergence test would say.
inline constexpr int kInteriorPassLimit = 500;

// The cladding loop and the surface-temperature loops of the three gap models
// give up after this many passes without meeting their test, with a console
// warning, so that an estimate that flips between two values cannot hang the run.
inline constexpr int kSurfaceLoopPassLimit = 10000;

}  // namespace rodheat
