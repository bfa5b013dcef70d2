#include "model/interior_stage.hpp"

#include <array>
#include <cmath>
#include <string_view>

#include "errors/floating_point.hpp"
#include "model/case_properties.hpp"
#include "model/pass_limits.hpp"
#include "texts/fixed_texts.hpp"

namespace rodheat {

// The gap and the pellet diameter are taken in metres.
void conductivity_factor(WorkingStore& w) {
  const double gap_term = w.GAP * 0.0254f - 6.35E-05f;
  const double scale = (w.XKMIX * 0.077f / w.XKF + 0.015f) * w.DPEL * 0.0254f;
  w.FAC = 1 / (gap_term / scale + 1);
  if (w.FAC > 1.0f) w.FAC = 1.0f;
}

namespace {

// One sub-loop's pass counter and the warning it writes at the pass limit.
struct SubLoop {
  Single& counter;
  std::string_view warning;
};

// What tells the two forms apart.
struct InteriorForm {
  bool applies_factor;
  std::array<SubLoop, 4> sub_loops;  // centre, quarter, half, three quarters
};

// Passes of one sub-loop until the conductivity settles or the pass limit is
// reached. point_temperature sets the point's temperature from the rise DTF and
// TFAVG, the mean fuel temperature between the centre and the point. On leaving,
// the point keeps the temperature of the last pass and XKF the conductivity
// that pass used.
template <typename PointTemperature>
void run_sub_loop(WorkingStore& w, WarningSink& sink, bool applies_factor, const SubLoop& loop,
                  PointTemperature point_temperature) {
  for (;;) {
    // Centre-to-surface rise for the current conductivity.
    if (applies_factor) {
      conductivity_factor(w);
      w.DTF = real_power(w.DPEL / 12, 2.0) * w.QVOL / 16 / (w.XKF * w.FAC);
    } else {
      w.DTF = real_power(w.DPEL / 12, 2.0) * w.QVOL / 16 / w.XKF;
    }
    point_temperature();
    w.XKFN = fuel_conductivity(w, w.TFAVG);
    w.ERR = std::fabs((w.XKFN - w.XKF) / w.XKFN);
    fault_checkpoint();
    loop.counter = loop.counter + 1;
    if (loop.counter == kInteriorPassLimit) {
      sink.warn(loop.warning);
      return;
    }
    if (w.ERR < 0.01f) return;
    w.XKF = w.XKFN;
  }
}

void interior_temperatures(WorkingStore& w, WarningSink& sink, Single TSURF,
                           const InteriorForm& form) {
  for (const SubLoop& loop : form.sub_loops) loop.counter = 0;
  // Heat rate per unit length (QLIN alone, without FDF) over the pellet cross-section.
  w.QVOL = w.QLIN * 3414 / (real_power(w.DPEL / 12, 2.0) * w.PI) * 4;
  w.XKF = fuel_conductivity(w, TSURF);
  // The centre lies the whole rise above the surface.
  run_sub_loop(w, sink, form.applies_factor, form.sub_loops[0], [&] {
    w.TO = w.DTF + TSURF;
    w.TFAVG = (w.TO + TSURF) / 2;
  });
  // The other points lie below the centre by the rise times the square of their
  // radius fraction; each starts from the conductivity the one before it used.
  w.XKF = fuel_conductivity(w, w.TO);
  run_sub_loop(w, sink, form.applies_factor, form.sub_loops[1], [&] {
    w.T14 = w.TO - w.DTF / 16;
    w.TFAVG = (w.T14 + w.TO) / 2;
  });
  run_sub_loop(w, sink, form.applies_factor, form.sub_loops[2], [&] {
    w.T12 = w.TO - w.DTF / 4;
    w.TFAVG = (w.T12 + w.TO) / 2;
  });
  run_sub_loop(w, sink, form.applies_factor, form.sub_loops[3], [&] {
    w.T34 = w.TO - w.DTF / 16 * 9;
    w.TFAVG = (w.T34 + w.TO) / 2;
  });
  fault_checkpoint();
}

}  // namespace

void interior_stage(WorkingStore& w, WarningSink& sink, Single TSURF) {
  const InteriorForm standard{false,
                              {{{w.NTO, kInteriorWarnings[0]},
                                {w.NT14, kInteriorWarnings[1]},
                                {w.NT12, kInteriorWarnings[2]},
                                {w.NT34, kInteriorWarnings[3]}}}};
  interior_temperatures(w, sink, TSURF, standard);
}

void interior_stage_with_factor(WorkingStore& w, WarningSink& sink, Single TSURF) {
  const InteriorForm with_factor{true,
                                 {{{w.NTO_FAC, kFactorInteriorWarnings[0]},
                                   {w.NT14_FAC, kFactorInteriorWarnings[1]},
                                   {w.NT12_FAC, kFactorInteriorWarnings[2]},
                                   {w.NT34_FAC, kFactorInteriorWarnings[3]}}}};
  interior_temperatures(w, sink, TSURF, with_factor);
}

}  // namespace rodheat
