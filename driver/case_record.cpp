#include "driver/case_record.hpp"

namespace rodheat {

std::array<ReadTarget, kCaseFieldCount> case_record_targets(WorkingStore& w) {
  return {&w.QLIN.storage(),
          &w.HFILM.storage(),
          &w.TBULK.storage(),
          &w.DPEL.storage(),
          &w.DROD.storage(),
          &w.CLTHK.storage(),
          &w.XHE.storage(),
          &w.XXE.storage(),
          &w.FDF.storage(),
          &w.PCON.storage(),
          &w.ISS,
          &w.ALPHA.storage(),
          &w.EMFUEL.storage(),
          &w.EMCLAD.storage(),
          &w.EMPC.storage(),
          &w.HMEYER.storage(),
          &w.RPEL.storage(),
          &w.RCLAD.storage(),
          &w.GAP.storage()};
}

}  // namespace rodheat
