#include "model/store_results.hpp"

namespace rodheat {

WorkingStore store_of(const CaseInput& input) {
  WorkingStore w;
  w.QLIN = input.QLIN;
  w.HFILM = input.HFILM;
  w.TBULK = input.TBULK;
  w.DPEL = input.DPEL;
  w.DROD = input.DROD;
  w.CLTHK = input.CLTHK;
  w.XHE = input.XHE;
  w.XXE = input.XXE;
  w.FDF = input.FDF;
  w.PCON = input.PCON;
  w.ISS = input.ISS;
  w.ALPHA = input.ALPHA;
  w.EMFUEL = input.EMFUEL;
  w.EMCLAD = input.EMCLAD;
  w.EMPC = input.EMPC;
  w.HMEYER = input.HMEYER;
  w.RPEL = input.RPEL;
  w.RCLAD = input.RCLAD;
  w.GAP = input.GAP;
  w.physics = input.physics;
  w.fuel = input.fuel;
  w.factors = input.factors;
  return w;
}

CaseInput record_of(const WorkingStore& w, const CaseInput& input) {
  return {w.QLIN.value(),
          w.HFILM.value(),
          w.TBULK.value(),
          w.DPEL.value(),
          w.DROD.value(),
          w.CLTHK.value(),
          w.XHE.value(),
          w.XXE.value(),
          w.FDF.value(),
          w.PCON.value(),
          w.ISS,
          w.ALPHA.value(),
          w.EMFUEL.value(),
          w.EMCLAD.value(),
          w.EMPC.value(),
          w.HMEYER.value(),
          w.RPEL.value(),
          w.RCLAD.value(),
          w.GAP.value(),
          input.physics,
          input.fuel,
          input.factors,
          input.profile_points};
}

CladdingResult cladding_of(const WorkingStore& w) {
  return {w.TCO.value(), w.TCI.value()};
}

DeanResult dean_of(const WorkingStore& w) {
  return {w.TSD.value(), w.T34.value(),    w.T12.value(),   w.T14.value(),
          w.TO.value(),  w.HGAPM1.value(), w.HGAPR.value(), w.XKMIX.value()};
}

RossStouteResult ross_stoute_of(const WorkingStore& w) {
  return {w.TSR.value(),    w.T34.value(),    w.T12.value(),  w.T14.value(),  w.TO.value(),
          w.HGAPM2.value(), w.HSOLID.value(), w.HGAS.value(), w.XKMIX.value()};
}

WeismanMcDonaldResult weisman_mcdonald_of(const WorkingStore& w) {
  return {w.TSW.value(),    w.T34.value(),  w.T12.value(), w.T14.value(),  w.TO.value(),
          w.HGAPM3.value(), w.FCON.value(), w.FAC.value(), w.XKMIX.value()};
}

}  // namespace rodheat
