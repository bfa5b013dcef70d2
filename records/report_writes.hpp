// The three report writes of a case: the heading, input block and Dean result
// block; the Ross/Stoute result block; the Weisman/McDonald result block. Each
// renders its templates on the report unit with values taken from the case
// record and the working quantities as they stand.
#pragma once

#include <array>

#include "model/working_store.hpp"
#include "records/units.hpp"

namespace rodheat {

// The values of each block's template, in template order.
std::array<float, 18> input_values(const WorkingStore& store);  // the case record without ISS
std::array<float, 11> dean_values(const WorkingStore& store);
std::array<float, 12> ross_stoute_values(const WorkingStore& store);
std::array<float, 12> weisman_mcdonald_values(const WorkingStore& store);

// After the Dean model and its interior stage: FMT_HEADING, FMT_INPUT,
// FMT_DEAN_TITLE, FMT_DEAN.
void write_dean_report(Units& units, const WorkingStore& store);

// After the Ross/Stoute model and its interior stage: FMT_RS_TITLE, FMT_RS.
void write_ross_stoute_report(Units& units, const WorkingStore& store);

// After the Weisman/McDonald model and its interior stage (open gap only):
// FMT_WM_TITLE, FMT_WM.
void write_weisman_mcdonald_report(Units& units, const WorkingStore& store);

}  // namespace rodheat
