#include "model/dean_model.hpp"

#include <cmath>

#include "errors/floating_point.hpp"
#include "model/case_properties.hpp"
#include "model/pass_limits.hpp"
#include "texts/fixed_texts.hpp"

namespace rodheat {

namespace {

// Radiation between the pellet surface and the cladding inner surface,
// linearised; a closed gap takes it at the starting estimate TS0 in every pass.
// The emissivity bracket multiplies SIGMA.
void classic_radiation(WorkingStore& w) {
  w.SIGMA = 1.714E-09f;  // Stefan-Boltzmann constant
  w.EMFAC = (1 / w.EMCLAD + 1 / w.EMFUEL - 1) * w.SIGMA;
  if (w.PCON <= 0) {
    w.HGAPR =
        (real_power(w.TSD + 460, 4.0) - real_power(w.TCI + 460, 4.0)) * w.EMFAC / (w.TSD - w.TCI);
  } else {
    w.HGAPR =
        (real_power(w.TS0 + 460, 4.0) - real_power(w.TCI + 460, 4.0)) * w.EMFAC / (w.TS0 - w.TCI);
  }
}

// Grey-body exchange between long concentric cylinders, the pellet (radius
// R_f = DPEL/2) inside the cladding (inner radius R_c = DROD/2 - CLTHK), per
// unit pellet surface (Incropera and DeWitt, Fundamentals of Heat and Mass
// Transfer, Table 13.3, long concentric cylinders):
//   q'' = SIGMA (T_f^4 - T_c^4) / (1/EMFUEL + (R_f/R_c)(1/EMCLAD - 1)),
// linearised exactly as SIGMA (T_f^2 + T_c^2)(T_f + T_c) / (...) at absolute
// temperatures. The surface temperatures are those of the classic form (TS0
// for a closed gap), so that the two forms differ in the exchange factor alone.
// Plain double arithmetic, rounded when stored.
void grey_body_radiation(WorkingStore& w) {
  w.SIGMA = 1.714E-09f;  // Stefan-Boltzmann constant
  w.EMFAC = w.SIGMA / grey_body_divisor(w);
  const double fuel = (w.PCON <= 0 ? w.TSD : w.TS0) + 460.0;
  const double cladding = w.TCI + 460.0;
  w.HGAPR = w.EMFAC * (fuel * fuel + cladding * cladding) * (fuel + cladding);
}

}  // namespace

double grey_body_divisor(const WorkingStore& w) {
  const double fuel_radius = w.DPEL / 2;
  const double cladding_radius = w.DROD / 2 - w.CLTHK;
  // A zero emissivity makes the divisor infinite: the division by zero is
  // found in the divisor itself.
  return checked_part(1 / w.EMFUEL + fuel_radius / cladding_radius * (1 / w.EMCLAD - 1));
}

void dean_conductance(WorkingStore& w, RadiationForm radiation) {
  w.TGAP = (w.TSD + w.TCI) / 2;
  w.XKMIX = gas_conductivity(w, w.TGAP);
  if (w.PCON <= 0) {
    // Open gap: conduction across the radial gap widened by 1.44E-05 ft.
    w.HGAPM1 = w.XKMIX / (w.GAP / 24 + 1.44E-05f);
  } else {
    // Closed gap: solid contact plus conduction across 1.44E-05 ft.
    w.HGAPM1 = w.PCON * w.ALPHA + w.XKMIX / 1.44E-05f;
  }
  if (radiation == RadiationForm::grey_body) {
    grey_body_radiation(w);
  } else {
    classic_radiation(w);
  }
  w.HGAPM1 = gap_conductance(w, w.HGAPM1 + w.HGAPR);
}

void dean_model(WorkingStore& w, WarningSink& sink, RadiationForm radiation) {
  w.TSD = w.TS0;
  // Each pass starts from the estimate TSD; TSD takes the pass's TSNEW only
  // when the pass fails its test, so on leaving TSD is the last pass's estimate.
  for (int pass = 1;; ++pass) {
    dean_conductance(w, radiation);
    // The surface temperature that carries the heat rate across this conductance.
    w.TSNEW = w.QPRIME / (w.PI * w.HGAPM1 * w.DPEL / 12) + w.TCI;
    w.ERR = std::fabs((w.TSNEW - w.TSD) / w.TSNEW);
    fault_checkpoint();
    if (w.ERR < 0.01f) break;
    if (pass == kSurfaceLoopPassLimit) {
      sink.warn(kDeanWarning);
      break;
    }
    w.TSD = w.TSNEW;
  }
  fault_checkpoint();
}

void dean_model(WorkingStore& w, WarningSink& sink) {
  dean_model(w, sink, RadiationForm::classic);
}

}  // namespace rodheat
