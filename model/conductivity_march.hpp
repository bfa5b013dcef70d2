// Temperatures at which the conductivity integral from a surface temperature
// reaches a rising sequence of targets, for a conductivity known only point by
// point (the NFI fuel conductivity has no closed antiderivative).
//
// The integral F(T) = integral from TSURF to T of k dT has the conductivity
// itself as derivative, so Newton's step is (target - F(T)) / k(T). Each step's
// share of the integral is added by 4-point Gauss-Legendre quadrature over
// pieces of at most kMarchPiece, whose error for a conductivity varying on a
// scale of hundreds of degrees is far below the stopping tolerance; a step
// longer than kMarchPieceLimit such pieces (100,000 F, only for a conductivity
// too low to carry the heat at any fuel temperature) takes that many longer
// pieces, so that no case costs more than a bounded number of conductivities.
// A step past the largest float stops the march: a temperature beyond the
// floats (finite, so that every target finds the same fault) is returned for
// its store to end the case with the overflow it is. Targets taken in
// rising order start from the last temperature found, so a profile costs
// little more than its highest point. Plain double arithmetic.
#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace rodheat {

// Newton stops once a step is below this (F), or after kMarchStepLimit steps.
inline constexpr double kMarchTolerance = 1E-6;
inline constexpr int kMarchStepLimit = 50;
inline constexpr double kMarchPiece = 100;  // F
inline constexpr int kMarchPieceLimit = 1000;

template <typename Conductivity>
class ConductivityMarch {
 public:
  ConductivityMarch(Conductivity k, double TSURF) : k_(k), T_(TSURF) {}

  // The temperature whose integral from TSURF is `integral`.
  double temperature_for(double integral) {
    add_settling_step();
    for (int step = 0; step < kMarchStepLimit; ++step) {
      const double k = k_(T_);
      const double share = integral - reached_;
      if (std::fabs(share) > k * kLargestFloat) return std::copysign(2 * kLargestFloat, share);
      const double next = T_ + share / k;
      if (!(std::fabs(next) <= kLargestFloat)) return next;
      if (std::fabs(next - T_) < kMarchTolerance) {
        settling_step_from_ = T_;
        T_ = next;
        break;
      }
      reached_ += integral_between(T_, next);
      T_ = next;
    }
    return T_;
  }

 private:
  // The share of the step that settled a target is added when the next
  // target needs it: that of the last target is never integrated.
  void add_settling_step() {
    if (!settling_step_from_) return;
    reached_ += integral_between(*settling_step_from_, T_);
    settling_step_from_.reset();
  }

  double integral_between(double from, double to) const {
    // Gauss-Legendre nodes and weights on [-1, 1].
    static constexpr std::array<double, 4> kNodes = {-0.8611363115940526, -0.3399810435848563,
                                                     0.3399810435848563, 0.8611363115940526};
    static constexpr std::array<double, 4> kWeights = {0.3478548451374538, 0.6521451548625461,
                                                       0.6521451548625461, 0.3478548451374538};
    // Compared as a double: a step of 1E30 F has more pieces than an int holds.
    const double whole_pieces = std::fabs(to - from) / kMarchPiece;
    const int pieces =
        whole_pieces < kMarchPieceLimit ? 1 + static_cast<int>(whole_pieces) : kMarchPieceLimit;
    const double half = (to - from) / pieces / 2;
    double sum = 0;
    for (int piece = 0; piece < pieces; ++piece) {
      const double middle = from + (2 * piece + 1) * half;
      for (std::size_t i = 0; i < kNodes.size(); ++i)
        sum += kWeights[i] * k_(middle + half * kNodes[i]);
    }
    return sum * half;
  }

  static constexpr double kLargestFloat = std::numeric_limits<float>::max();

  Conductivity k_;
  double T_;
  double reached_ = 0;
  std::optional<double> settling_step_from_;  // where the step that settled T_ began
};

}  // namespace rodheat
