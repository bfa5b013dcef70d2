#include "model/fixed_gap_stage.hpp"

#include "errors/floating_point.hpp"
#include "model/case_properties.hpp"

namespace rodheat {

void fixed_gap_stage(WorkingStore& w, Single& TS, Single& HGAP) {
  HGAP = gap_conductance(w, w.built.HGAP_FIXED);
  TS = w.QPRIME / (w.PI * HGAP * w.DPEL / 12) + w.TCI;
  w.HGAPR = 0;
  w.HSOLID = 0;
  w.HGAS = 0;
  w.FCON = 0;
  w.XKMIX = 0;
  w.FAC = 1;
  fault_checkpoint();
}

}  // namespace rodheat
