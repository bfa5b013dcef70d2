#include "model/properties.hpp"

#include "errors/floating_point.hpp"

namespace rodheat {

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
  w.XMHE = 4.0026f;
  w.XMXE = 131.3f;
  // Pure-gas conductivities at the absolute gap temperature.
  w.XKXE = 1.395E-05f * real_power(TGAP + 460, 0.872f);
  w.XKHE = 0.001314f * real_power(TGAP + 460, 0.668f);
  // Mixture coefficients of the two gases.
  w.PHIHX = (1 + real_power(w.XKHE / w.XKXE, 0.5) * real_power(w.XMHE / w.XMXE, 0.25)) /
            (2.8284f * real_power(1 + w.XMHE / w.XMXE, 0.5));
  w.PHIXH = (1 + real_power(w.XKXE / w.XKHE, 0.5) * real_power(w.XMXE / w.XMHE, 0.25)) /
            (2.8284f * real_power(1 + w.XMXE / w.XMHE, 0.5));
  // Coefficients corrected for the difference of the molar masses.
  w.PSIHX = w.PHIHX * (1 + 2.41f * (w.XMHE - 0.142f * w.XMXE) * (w.XMHE - w.XMXE) /
                               real_power(w.XMXE + w.XMHE, 2.0));
  w.PSIXH = w.PHIXH * (1 + 2.41f * (w.XMXE - 0.142f * w.XMHE) * (w.XMXE - w.XMHE) /
                               real_power(w.XMXE + w.XMHE, 2.0));
  // Helium term plus xenon term, each weakened by the other gas.
  return w.XKHE / (1 + w.PSIHX * w.XXE / w.XHE) + w.XKXE / (1 + w.PSIXH * w.XHE / w.XXE);
}

}  // namespace rodheat
