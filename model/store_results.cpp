#include "model/store_results.hpp"

#include <limits>

#include "model/integral_interior_stage.hpp"

namespace rodheat {

namespace {

// An interior point's temperature; NaN, none, inside an annular pellet's hole.
float point_value(const WorkingStore& w, const Single& T, double fraction) {
  return fraction < hole_fraction(w) ? std::numeric_limits<float>::quiet_NaN() : T.value();
}

}  // namespace

// The inputs are copied into the store as they are, not stored as results of
// the model's arithmetic: a non-finite input is no fault of a statement, and
// where faults are found from the stored values it would be taken for one.
WorkingStore store_of(const CaseInput& input) {
  WorkingStore w;
  w.QLIN.storage() = input.QLIN;
  w.HFILM.storage() = input.HFILM;
  w.TBULK.storage() = input.TBULK;
  w.DPEL.storage() = input.DPEL;
  w.DROD.storage() = input.DROD;
  w.CLTHK.storage() = input.CLTHK;
  w.XHE.storage() = input.XHE;
  w.XXE.storage() = input.XXE;
  w.FDF.storage() = input.FDF;
  w.PCON.storage() = input.PCON;
  w.ISS = input.ISS;
  w.ALPHA.storage() = input.ALPHA;
  w.EMFUEL.storage() = input.EMFUEL;
  w.EMCLAD.storage() = input.EMCLAD;
  w.EMPC.storage() = input.EMPC;
  w.HMEYER.storage() = input.HMEYER;
  w.RPEL.storage() = input.RPEL;
  w.RCLAD.storage() = input.RCLAD;
  w.GAP.storage() = input.GAP;
  w.physics = input.physics;
  w.fuel = input.fuel;
  w.built = input.built;
  w.factors = input.factors;
  return w;
}

CaseInput record_of(const WorkingStore& w, const CaseInput& input) {
  return {w.QLIN.value(),   w.HFILM.value(),  w.TBULK.value(), w.DPEL.value(),
          w.DROD.value(),   w.CLTHK.value(),  w.XHE.value(),   w.XXE.value(),
          w.FDF.value(),    w.PCON.value(),   w.ISS,           w.ALPHA.value(),
          w.EMFUEL.value(), w.EMCLAD.value(), w.EMPC.value(),  w.HMEYER.value(),
          w.RPEL.value(),   w.RCLAD.value(),  w.GAP.value(),   input.physics,
          input.fuel,       input.built,      input.factors,   input.profile_points};
}

HotGapResult hot_gap_of(const WorkingStore& w) {
  const HotGap& gap = w.hot_gap;
  const auto single = [](double value) { return static_cast<float>(value); };
  return {single(2 * gap.gap),       single(gap.fuel),     single(gap.cladding),
          single(gap.relocation),    gap.closed,           single(2 * gap.mechanical),
          single(gap.densification), single(gap.swelling), single(gap.gaseous_swelling),
          single(gap.elastic),       single(gap.creep),    single(gap.contact_pressure),
          single(gap.hoop_stress)};
}

CladdingResult cladding_of(const WorkingStore& w) {
  return {w.TCO.value(), w.TCI.value()};
}

DeanResult dean_of(const WorkingStore& w) {
  return {w.TSD.value(),
          point_value(w, w.T34, 0.75),
          point_value(w, w.T12, 0.5),
          point_value(w, w.T14, 0.25),
          w.TO.value(),
          w.HGAPM1.value(),
          w.HGAPR.value(),
          w.XKMIX.value()};
}

RossStouteResult ross_stoute_of(const WorkingStore& w) {
  return {w.TSR.value(),
          point_value(w, w.T34, 0.75),
          point_value(w, w.T12, 0.5),
          point_value(w, w.T14, 0.25),
          w.TO.value(),
          w.HGAPM2.value(),
          w.HSOLID.value(),
          w.HGAS.value(),
          w.XKMIX.value()};
}

WeismanMcDonaldResult weisman_mcdonald_of(const WorkingStore& w) {
  return {w.TSW.value(),
          point_value(w, w.T34, 0.75),
          point_value(w, w.T12, 0.5),
          point_value(w, w.T14, 0.25),
          w.TO.value(),
          w.HGAPM3.value(),
          w.FCON.value(),
          w.FAC.value(),
          w.XKMIX.value()};
}

GapconResult gapcon_of(const WorkingStore& w) {
  return {w.TSG.value(),
          point_value(w, w.T34, 0.75),
          point_value(w, w.T12, 0.5),
          point_value(w, w.T14, 0.25),
          w.TO.value(),
          w.HGAPM4.value(),
          w.HGAS.value(),
          w.HGAPR.value(),
          w.XKMIX.value(),
          w.HSOLID.value()};
}

}  // namespace rodheat
