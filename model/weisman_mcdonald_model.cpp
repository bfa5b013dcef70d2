#include "model/weisman_mcdonald_model.hpp"

#include <cmath>

#include "errors/floating_point.hpp"
#include "model/case_properties.hpp"
#include "model/pass_limits.hpp"
#include "texts/fixed_texts.hpp"

namespace rodheat {

void weisman_mcdonald_contact(WorkingStore& w) {
  w.FCMIN = 0.3f;
  w.FCBASE = 0.2f;
  w.FCEXP = 50;
  // Contact fraction, from 1 with no gap down to FCMIN for a wide gap.
  w.FCON = real_power(w.FCBASE, w.GAP * w.FCEXP / (w.DPEL / 12)) * (1 - w.FCMIN) + w.FCMIN;
}

void weisman_mcdonald_conductance(WorkingStore& w) {
  w.TGAP = (w.TSW + w.TCI) / 2;
  w.XKMIX = gas_conductivity(w, w.TGAP);
  // The open fraction conducts across the diametral gap widened by
  // 1.44E-05 ft, the contact fraction across 1.44E-05 ft alone.
  w.HGAPM3 = gap_conductance(
      w, (1 - w.FCON) * w.XKMIX / (w.GAP / 12 + 1.44E-05f) + w.FCON * w.XKMIX / 1.44E-05f);
}

void weisman_mcdonald_model(WorkingStore& w, WarningSink& sink) {
  weisman_mcdonald_contact(w);
  w.TSW = w.TS0;
  // Unlike the other gap models, TSW takes the pass's TSNEW on leaving as well.
  for (int pass = 1;; ++pass) {
    weisman_mcdonald_conductance(w);
    // The surface temperature that carries the heat rate across this conductance.
    w.TSNEW = w.QPRIME / (w.HGAPM3 * w.PI * w.DPEL / 12) + w.TCI;
    w.ERR = std::fabs((w.TSNEW - w.TSW) / w.TSNEW);
    fault_checkpoint();
    w.TSW = w.TSNEW;
    if (w.ERR < 1.0f) break;
    if (pass == kSurfaceLoopPassLimit) {
      sink.warn(kWeismanMcDonaldWarning);
      break;
    }
  }
  fault_checkpoint();
}

}  // namespace rodheat
