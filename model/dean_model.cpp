#include "model/dean_model.hpp"

#include <cmath>

#include "errors/floating_point.hpp"
#include "model/pass_limits.hpp"
#include "model/properties.hpp"
#include "texts/fixed_texts.hpp"

namespace rodheat {

void dean_model(WorkingStore& w, WarningSink& sink) {
  w.TSD = w.TS0;
  // Each pass starts from the estimate TSD; TSD takes the pass's TSNEW only
  // when the pass fails its test, so on leaving TSD is the last pass's estimate.
  for (int pass = 1;; ++pass) {
    w.TGAP = (w.TSD + w.TCI) / 2;
    w.XKMIX = KGAS(w, w.TGAP);
    if (w.PCON <= 0) {
      // Open gap: conduction across the radial gap widened by 1.44E-05 ft.
      w.HGAPM1 = w.XKMIX / (w.GAP / 24 + 1.44E-05f);
    } else {
      // Closed gap: solid contact plus conduction across 1.44E-05 ft.
      w.HGAPM1 = w.PCON * w.ALPHA + w.XKMIX / 1.44E-05f;
    }
    w.SIGMA = 1.714E-09f;  // Stefan-Boltzmann constant
    w.EMFAC = (1 / w.EMCLAD + 1 / w.EMFUEL - 1) * w.SIGMA;
    // Radiation between the pellet surface and the cladding inner surface,
    // linearised; a closed gap takes it at the starting estimate TS0 in every pass.
    if (w.PCON <= 0) {
      w.HGAPR =
          (real_power(w.TSD + 460, 4.0) - real_power(w.TCI + 460, 4.0)) * w.EMFAC / (w.TSD - w.TCI);
    } else {
      w.HGAPR =
          (real_power(w.TS0 + 460, 4.0) - real_power(w.TCI + 460, 4.0)) * w.EMFAC / (w.TS0 - w.TCI);
    }
    w.HGAPM1 = w.HGAPM1 + w.HGAPR;
    // The surface temperature that carries the heat rate across this conductance.
    w.TSNEW = w.QPRIME / (w.PI * w.HGAPM1 * w.DPEL / 12) + w.TCI;
    w.ERR = std::fabs((w.TSNEW - w.TSD) / w.TSNEW);
    if (w.ERR < 0.01f) break;
    if (pass == kSurfaceLoopPassLimit) {
      sink.warn(kDeanWarning);
      break;
    }
    w.TSD = w.TSNEW;
  }
}

}  // namespace rodheat
