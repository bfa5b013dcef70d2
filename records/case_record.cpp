#include "records/case_record.hpp"

#include <variant>

namespace rodheat {

std::array<ReadTarget, kCaseFieldCount> case_record_targets(CaseInput& r) {
  return {&r.QLIN, &r.HFILM,  &r.TBULK, &r.DPEL,  &r.DROD,  &r.CLTHK,  &r.XHE,
          &r.XXE,  &r.FDF,    &r.PCON,  &r.ISS,   &r.ALPHA, &r.EMFUEL, &r.EMCLAD,
          &r.EMPC, &r.HMEYER, &r.RPEL,  &r.RCLAD, &r.GAP};
}

CaseInput zero_case_record() {
  CaseInput zero;
  for (const ReadTarget& target : case_record_targets(zero)) {
    std::visit([](auto* field) { *field = 0; }, target);
  }
  return zero;
}

}  // namespace rodheat
