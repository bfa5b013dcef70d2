#include "model/ross_stoute_model.hpp"

#include <cmath>

#include "errors/floating_point.hpp"
#include "model/case_properties.hpp"
#include "model/pass_limits.hpp"
#include "texts/fixed_texts.hpp"

namespace rodheat {

void ross_stoute_roughness(WorkingStore& w) {
  w.RPEL = w.RPEL / 1000000 / 12;
  w.RCLAD = w.RCLAD / 1000000 / 12;
}

void ross_stoute_conductance(WorkingStore& w) {
  w.TGAP = (w.TSR + w.TCI) / 2;
  w.XKMIX = gas_conductivity(w, w.TGAP);
  w.CRS = 2.75f - 0.00017f * w.PCON;  // roughness coefficient, falling with pressure
  w.GROUGH = (w.RCLAD + w.RPEL) * w.CRS;
  // Temperature-jump distance at one surface: a length in cm turned into ft.
  w.GJUMP = (0.0001f * w.XXE + 0.001f * w.XHE) / 30.48f;
  // Gas conduction across both jump distances, the radial gap and the roughness.
  w.HGAS = w.XKMIX / (w.GJUMP + w.GJUMP + w.GAP / 24 + w.GROUGH);
  w.XKCM = cladding_conductivity(w, (w.TCI + w.TCO) / 2);
  w.XKFS = fuel_conductivity(w, w.TSR);
  w.XKM = w.XKFS * w.XKCM * 2 / (w.XKFS + w.XKCM);  // harmonic mean
  w.RMS = real_power((real_power(w.RCLAD, 2.0) + real_power(w.RPEL, 2.0)) / 2, 0.5);
  // Solid contact through the surface asperities.
  w.HSOLID = w.PCON * w.XKM / (real_power(w.RMS, 0.5) * w.HMEYER * w.EMPC);
  w.HGAPM2 = gap_conductance(w, w.HSOLID + w.HGAS);
}

void ross_stoute_model(WorkingStore& w, WarningSink& sink) {
  w.TSR = w.TS0;
  ross_stoute_roughness(w);
  // Each pass starts from the estimate TSR; TSR takes the pass's TSNEW only
  // when the pass fails its test, so on leaving TSR is the last pass's estimate.
  for (int pass = 1;; ++pass) {
    ross_stoute_conductance(w);
    // The surface temperature that carries the heat rate across this conductance.
    w.TSNEW = w.QPRIME / (w.HGAPM2 * w.PI * w.DPEL / 12) + w.TCI;
    w.ERR = std::fabs((w.TSNEW - w.TSR) / w.TSNEW);
    fault_checkpoint();
    if (w.ERR < 0.01f) break;
    if (pass == kSurfaceLoopPassLimit) {
      sink.warn(kRossStouteWarning);
      break;
    }
    w.TSR = w.TSNEW;
  }
  fault_checkpoint();
}

}  // namespace rodheat
