#include "model/cladding_stage.hpp"

#include <cmath>

#include "errors/floating_point.hpp"
#include "model/case_properties.hpp"
#include "model/pass_limits.hpp"
#include "texts/fixed_texts.hpp"

namespace rodheat {

void cladding_stage(WorkingStore& w, WarningSink& sink) {
  w.QPRIME = w.FDF * w.QLIN * 3414;  // 3414 BTU/hr per kW
  w.PI = 3.14159f;
  if (has_wall_temperature(w.built)) {
    w.TCO = w.built.TWALL;  // given in place of the film
  } else {
    // The film carries the whole heat rate from the rod's outer surface into the coolant.
    w.TCO = w.QPRIME / (w.DROD / 12 * w.PI * w.HFILM) + w.TBULK;
  }
  w.XKC = cladding_conductivity(w, w.TCO);
  // Conduction through the cylindrical wall, with the conductivity taken again
  // at the wall's mean temperature until it settles. The TCI of the last pass
  // stands; that pass's new conductivity is not applied to it.
  for (int pass = 1;; ++pass) {
    w.TCI = natural_log(w.DROD / (w.DROD - 2 * w.CLTHK)) * w.QPRIME / (2 * w.PI * w.XKC) + w.TCO;
    w.TCAVG = (w.TCI + w.TCO) / 2;
    w.XKCN = cladding_conductivity(w, w.TCAVG);
    w.ERR = std::fabs((w.XKCN - w.XKC) / w.XKCN);
    fault_checkpoint();
    if (w.ERR < 0.01f) break;
    if (pass == kSurfaceLoopPassLimit) {
      sink.warn(kCladdingWarning);
      break;
    }
    w.XKC = w.XKCN;
  }
  // Pellet surface estimate for a gap conductance of 1000 BTU/hr-ft2-F.
  w.TS0 = w.QPRIME / (w.PI * w.DPEL * 1000 / 12) + w.TCI;
  fault_checkpoint();
}

}  // namespace rodheat
