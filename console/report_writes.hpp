// The three report writes of a case: the heading, input block and Dean result
// block; the Ross/Stoute result block; the Weisman/McDonald result block. Each
// renders its templates on the report unit.
#pragma once

#include <array>

#include "records/units.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat {

// The values of each block's template, in template order.
std::array<float, 18> input_values(const CaseInput& record);  // the case record without ISS
std::array<float, 11> dean_values(float TBULK, const CladdingResult& cladding,
                                  const DeanResult& dean);
std::array<float, 12> ross_stoute_values(float TBULK, const CladdingResult& cladding,
                                         const RossStouteResult& ross_stoute);
std::array<float, 12> weisman_mcdonald_values(float TBULK, const CladdingResult& cladding,
                                              const WeismanMcDonaldResult& weisman_mcdonald);

// After the Dean model and its interior stage: FMT_HEADING, FMT_INPUT with the
// case record as the input block shows it, FMT_DEAN_TITLE, FMT_DEAN.
void write_dean_report(Units& units, const CaseInput& record, const CladdingResult& cladding,
                       const DeanResult& dean);

// After the Ross/Stoute model and its interior stage: FMT_RS_TITLE, FMT_RS.
void write_ross_stoute_report(Units& units, float TBULK, const CladdingResult& cladding,
                              const RossStouteResult& ross_stoute);

// After the Weisman/McDonald model and its interior stage (open gap only):
// FMT_WM_TITLE, FMT_WM.
void write_weisman_mcdonald_report(Units& units, float TBULK, const CladdingResult& cladding,
                                   const WeismanMcDonaldResult& weisman_mcdonald);

}  // namespace rodheat
