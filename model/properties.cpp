#include "model/properties.hpp"

#include "errors/floating_point.hpp"

namespace rodheat {

namespace {

// The molar masses (g/mol) that KGAS stores.
constexpr float kHeliumMass = 4.0026f;
constexpr float kXenonMass = 131.3f;

// The parts of the mixture coefficients PHI_ij and PSI_ij of gas i with gas j
// (KGAS) that depend on their molar masses alone: the root (M_i/M_j)**0.25,
// PHI's divisor and PSI's correction, each the double its place in the
// formula evaluates to.
struct MassTerms {
  double root;
  double divisor;
  double correction;
};

MassTerms mass_terms(double M_i, double M_j) {
  return {computed_power(M_i / M_j, 0.25), 2.8284f * computed_power(1 + M_i / M_j, 0.5),
          1 + 2.41f * (M_i - 0.142f * M_j) * (M_i - M_j) / computed_power(M_i + M_j, 2.0)};
}

// The masses are constants, so their terms are taken once, when the program
// starts: no call of KGAS computes or looks up their powers again.
const MassTerms kHeliumWithXenon = mass_terms(kHeliumMass, kXenonMass);
const MassTerms kXenonWithHelium = mass_terms(kXenonMass, kHeliumMass);

}  // namespace

Single KFUEL(Single T) {
  // Lattice conduction falling with temperature, plus a term rising with the
  // cube of the absolute temperature.
  return 3978.1f / (692.61f + T) + 6.02366E-12f * real_power(T + 460, 3.0);
}

Single KCLAD(const WorkingStore& w, Single T) {
  if (w.ISS == 1) return 0.004f * T + 7.7f;  // stainless steel
  return 0.003f * T + 8.0f;                  // Zircaloy
}

void raise_absent_gases(WorkingStore& w) {
  if (w.XHE < 0.0001f) w.XHE = 1E-08f;
  if (w.XXE < 0.0001f) w.XXE = 1E-08f;
}

Single KGAS(WorkingStore& w, Single TGAP) {
  raise_absent_gases(w);
  w.XMHE = kHeliumMass;
  w.XMXE = kXenonMass;
  // Pure-gas conductivities at the absolute gap temperature.
  w.XKXE = 1.395E-05f * real_power(TGAP + 460, 0.872f);
  w.XKHE = 0.001314f * real_power(TGAP + 460, 0.668f);
  // Mixture coefficients of the two gases,
  // PHI_ij = (1 + (k_i/k_j)**0.5 (M_i/M_j)**0.25) / (2.8284 (1 + M_i/M_j)**0.5).
  w.PHIHX =
      (1 + real_power(w.XKHE / w.XKXE, 0.5) * kHeliumWithXenon.root) / kHeliumWithXenon.divisor;
  w.PHIXH =
      (1 + real_power(w.XKXE / w.XKHE, 0.5) * kXenonWithHelium.root) / kXenonWithHelium.divisor;
  // Coefficients corrected for the difference of the molar masses,
  // PSI_ij = PHI_ij (1 + 2.41 (M_i - 0.142 M_j)(M_i - M_j)/(M_i + M_j)**2).
  w.PSIHX = w.PHIHX * kHeliumWithXenon.correction;
  w.PSIXH = w.PHIXH * kXenonWithHelium.correction;
  // Helium term plus xenon term, each weakened by the other gas.
  return w.XKHE / (1 + w.PSIHX * w.XXE / w.XHE) + w.XKXE / (1 + w.PSIXH * w.XHE / w.XXE);
}

}  // namespace rodheat
