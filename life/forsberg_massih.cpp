#include "life/forsberg_massih.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "model/unit_constants.hpp"

namespace rodheat {

namespace {

// One term of the kernel that approximates the in-grain solution as four
// exponentials: weight A and decay constant B (in units of tau).
struct KernelTerm {
  double A;
  double B;
};

// Forsberg and Massih's four-term kernel, JNM 135 (1985) 140, eqs. 43-45
// (FRAPCON-4 frap/FissionGas.f90, massih; fuel-life-equations §2).
constexpr std::array<KernelTerm, 4> kKernel = {
    {{0.231545, 72.5968}, {0.0948453, 796.773}, {0.0282898, 29083.0}, {0.645320, 10.2469}}};

double kernel_decay(double B, double tau) {
  // f = exp(-B tau) - 1, taken as -B tau below 4E-4 and as -1 above 85, as
  // coded (FRAPCON-4 frap/FissionGas.f90, massih; fuel-life-equations §2).
  const double Btau = B * tau;
  if (Btau < 4E-4) return -Btau;
  if (Btau > 85) return -1;
  return std::exp(-Btau) - 1;
}

double boundary_arrival_integral(double tau) {
  // S2, the gas reaching the boundaries per unit q, short- and long-time
  // forms (FRAPCON-4 frap/FissionGas.f90, massih; fuel-life-equations §2).
  if (tau <= 0.1) return 2.2568 * std::pow(tau, 1.5) - 1.5 * tau * tau;
  return tau - 0.0616 * (1 - std::exp(-9.87 * tau));
}

// Diffuses the grains' gas over a step of dimensionless length tau with
// `produced` mol/m3 produced at a constant rate; returns the gas arriving at
// the grain boundaries (Forsberg and Massih eqs. 43-45; FRAPCON-4
// frap/FissionGas.f90, massih; fuel-life-equations §2).
double diffuse_in_grains(MassihRing& ring, double tau, double produced) {
  std::array<double, 4> f;
  double S1 = 0;
  double S3 = 0;
  for (std::size_t i = 0; i < kKernel.size(); ++i) {
    f[i] = kernel_decay(kKernel[i].B, tau);
    S1 += kKernel[i].A * f[i] / kKernel[i].B;
    S3 += f[i] * ring.g[i];
  }
  const double S2 = boundary_arrival_integral(tau);
  const double q = produced == 0 ? 0 : produced / (S2 - S1);
  for (std::size_t i = 0; i < kKernel.size(); ++i) {
    ring.g[i] = ring.g[i] * (1 + f[i]) - q * kKernel[i].A / kKernel[i].B * f[i];
  }
  ring.in_grain += -q * S1 + S3;
  return q * S2 - S3;
}

double resolution_ratio(double D, double grain_radius) {
  // h = a beta / (3 D), beta = 300 x 1.84E-14 m/s, the ratio of the gas
  // re-solved to the gas kept on the boundaries (FRAPCON-4
  // frap/FissionGas.f90, massih; fuel-life-equations §2).
  const double beta = 5.52E-12;
  return grain_radius * beta / (3 * D);
}

bool rapid_heating(const MassihRing& ring, const MassihStep& step) {
  // Heated by more than 300 K since the last committed step, over 9 kW/ft,
  // within 0.17 d (FRAPCON-4 frap/FissionGas.f90, massih;
  // fuel-life-equations §2).
  return ring.temperature > 0 && step.temperature - ring.temperature > 300 && step.heat_rate > 9 &&
         step.seconds < 0.17 * kSecondsPerDay;
}

void burst_when_saturated(MassihRing& ring, double saturation) {
  // All boundary gas and the re-solved pool go when the boundaries pass
  // saturation (FRAPCON-4 frap/FissionGas.f90, massih; fuel-life-equations §2).
  if (ring.boundary <= saturation) return;
  ring.released += ring.boundary + ring.resolved;
  ring.boundary = 0;
  ring.resolved = 0;
}

}  // namespace

double massih_diffusion_coefficient(double T, double burnup) {
  // Intragranular diffusion: a burnup-enhanced Arrhenius term (activation
  // scaled by 1.15, temperature capped at 1850 K) against a low-temperature
  // floor, times the fitted factor 12 (FRAPCON-4 frap/FissionGas.f90, massih;
  // fuel-life-equations §2).
  const double burnup_factor =
      std::min(20000.0, std::pow(100, std::max(burnup - 21000, 0.0) / 40000));
  const double D1 = burnup_factor * 2.14E-13 * std::exp(-1.15 * 22884 / std::min(T, 1850.0));
  const double D2 = 1.51E-17 * std::exp(-9508 / T);
  return 12 * std::max(D1, D2);
}

double massih_saturation(double T, double pressure, double grain_radius) {
  // Saturation of the boundaries by lenticular bubbles of 0.5 µm radius,
  // dihedral half-angle 50°, surface tension 0.6 J/m2 against the rod
  // pressure: N_s per area of boundary, G_s = 3 N_s / (2 a) per volume
  // (FRAPCON-4 frap/FissionGas.f90, massih; fuel-life-equations §2).
  const double N_s = 5.7589E-9 / T * (2.4E6 + pressure);
  return 3 * N_s / (2 * grain_radius);
}

void advance_massih_ring(MassihRing& ring, const MassihStep& step) {
  if (step.seconds > 0) {
    ring.burnup += step.burnup;
    ring.produced += step.produced;
    const double a = step.grain_radius;
    const double D = massih_diffusion_coefficient(step.temperature, ring.burnup);
    const double arrived = diffuse_in_grains(ring, D * step.seconds / (a * a), step.produced);
    const double h = resolution_ratio(D, a);
    ring.boundary += arrived / (1 + h);
    ring.resolved += arrived * h / (1 + h);
    const double saturation = massih_saturation(step.temperature, step.pressure, a);
    burst_when_saturated(ring, rapid_heating(ring, step) ? saturation / 2 : saturation);
  }
  ring.temperature = step.temperature;
}

double massih_ring_fraction(const MassihRing& ring) {
  if (ring.produced == 0) return 0;
  // Athermal release 0.7E-7 per MWd/tU (ANS-5.4) as a floor (FRAPCON-4
  // frap/FissionGas.f90, massih; fuel-life-equations §2).
  return std::max(ring.released / ring.produced, 0.7E-7 * ring.burnup);
}

double massih_pellet_fraction(const std::vector<MassihRing>& rings, double node_burnup) {
  if (node_burnup == 0) return 0;
  // The rings' fractions weighted by their burnup, plus 1 % per 10 GWd/tU
  // past 40 GWd/tU where the release is 5 % or less (FRAPCON-4
  // frap/FissionGas.f90, massih; fuel-life-equations §2).
  const double weighted =
      std::accumulate(rings.begin(), rings.end(), 0.0, [](double sum, const MassihRing& ring) {
        return sum + massih_ring_fraction(ring) * ring.burnup;
      });
  const double F = weighted / (static_cast<double>(rings.size()) * node_burnup);
  if (F <= 0.05 && node_burnup > 40000) return F + 0.01 * (node_burnup - 40000) / 10000;
  return F;
}

double massih_ring_radius(std::size_t k, std::size_t rings, double hole_fraction) {
  // Equal areas dA between the hole and the surface; ring k evaluated at
  // r_k = sqrt(r_out,k^2 - dA/2), r_out,k^2 = h^2 + (k + 1) dA (FRAPCON-4
  // frap/FissionGas.f90, massih; fuel-life-equations §2).
  const double dA = (1 - hole_fraction * hole_fraction) / static_cast<double>(rings);
  const double outer_squared = hole_fraction * hole_fraction + static_cast<double>(k + 1) * dA;
  return std::sqrt(outer_squared - dA / 2);
}

}  // namespace rodheat
