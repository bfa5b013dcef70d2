// The working store's values as the library's case record and result blocks,
// taken as a block finishes.
#pragma once

#include "model/working_store.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat {

WorkingStore store_of(const CaseInput& input);
// The case record as the model left it, with the input's physics, opt-in
// inputs and profile points.
CaseInput record_of(const WorkingStore& w, const CaseInput& input);
CladdingResult cladding_of(const WorkingStore& w);
// The hot gap of the block just finished, with gap_state = as-fabricated.
HotGapResult hot_gap_of(const WorkingStore& w);
DeanResult dean_of(const WorkingStore& w);
RossStouteResult ross_stoute_of(const WorkingStore& w);
WeismanMcDonaldResult weisman_mcdonald_of(const WorkingStore& w);
GapconResult gapcon_of(const WorkingStore& w);

}  // namespace rodheat
