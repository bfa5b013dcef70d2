// The conductivity integral K(T) = integral from TBASE to T of k dT of a
// conductivity known only point by point, tabulated for the many profiles of
// one case: nodes kTablePiece apart from TBASE upwards, built as far as the
// lookups reach, each node's K by 4-point Gauss-Legendre quadrature over its
// piece (conductivity_integral_between), and K between two nodes the cubic
// Hermite polynomial of K and of its derivative, the conductivity, at both.
// That cubic errs by at most h^4/384 max|k'''| over its piece of width h
// (de Boor, A Practical Guide to Splines, ch. II): for the NFI fuel
// conductivity from 32 F up (burnup 0 to 100 GWd/tU, gadolinia to 10 %,
// density 90 to 100 %), below 1E-3 BTU/hr-ft, a temperature within 1E-3 F.
// A lookup past kTableNodes nodes, or where the conductivity or its integral
// is not a positive finite number, finds nothing: the caller marches instead.
// Plain double arithmetic.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include "model/conductivity_march.hpp"

namespace rodheat {

inline constexpr double kTablePiece = 50;        // F
inline constexpr std::size_t kTableNodes = 129;  // 6400 F above TBASE
// Newton's steps on a piece's cubic stop once a step is below this (F).
inline constexpr double kTableTolerance = 1E-6;

template <typename Conductivity>
class ConductivityTable {
 public:
  ConductivityTable(Conductivity k, double TBASE) : k_(k), base_(TBASE) {}

  // K(T), for T at or above TBASE.
  std::optional<double> integral_to(double T) {
    const double pieces = (T - base_) / kTablePiece;
    // Compared quietly: a NaN finds nothing without raising a flag.
    if (!(std::isgreaterequal(pieces, 0.0) && pieces < kTableNodes - 1)) return std::nullopt;
    const auto piece = static_cast<std::size_t>(pieces);
    if (!reach(piece + 1)) return std::nullopt;
    return cubic(piece, pieces - piece);
  }

  // The temperature whose K is `integral`.
  std::optional<double> temperature_for(double integral) {
    if (!std::isgreaterequal(integral, 0.0)) return std::nullopt;
    while (nodes_ == 0 || integral_[nodes_ - 1] <= integral) {
      if (!reach(nodes_)) return std::nullopt;
    }
    const std::size_t piece =
        std::upper_bound(integral_.begin(), integral_.begin() + nodes_, integral) -
        integral_.begin() - 1;
    return base_ + (piece + fraction_for(piece, integral)) * kTablePiece;
  }

 private:
  // Builds the nodes up to `node`; false where the table ends.
  bool reach(std::size_t node) {
    for (; nodes_ <= node; ++nodes_) {
      if (nodes_ == kTableNodes) return false;
      const double T = base_ + nodes_ * kTablePiece;
      const double k = k_(T);
      const double K = nodes_ == 0 ? 0
                                   : integral_[nodes_ - 1] +
                                         conductivity_integral_between(k_, T - kTablePiece, T);
      if (!(k > 0 && std::isfinite(k) && std::isfinite(K))) return false;
      conductivity_[nodes_] = k;
      integral_[nodes_] = K;
    }
    return true;
  }

  // The Hermite cubic over `piece` at t in [0, 1], and its derivative in t.
  double cubic(std::size_t piece, double t) const {
    const double t2 = t * t;
    const double t3 = t2 * t;
    return integral_[piece] * (2 * t3 - 3 * t2 + 1) +
           kTablePiece * conductivity_[piece] * (t3 - 2 * t2 + t) +
           integral_[piece + 1] * (3 * t2 - 2 * t3) +
           kTablePiece * conductivity_[piece + 1] * (t3 - t2);
  }
  double slope(std::size_t piece, double t) const {
    const double t2 = t * t;
    return (integral_[piece + 1] - integral_[piece]) * (6 * t - 6 * t2) +
           kTablePiece * conductivity_[piece] * (3 * t2 - 4 * t + 1) +
           kTablePiece * conductivity_[piece + 1] * (3 * t2 - 2 * t);
  }

  // The t in [0, 1] where the cubic over `piece` is `integral`: Newton's
  // steps, kept inside a bracket that bisection narrows when a step leaves it.
  double fraction_for(std::size_t piece, double integral) const {
    double low = 0;
    double high = 1;
    double t = (integral - integral_[piece]) / (integral_[piece + 1] - integral_[piece]);
    for (int step = 0; step < kMarchStepLimit; ++step) {
      const double excess = cubic(piece, t) - integral;
      if (excess == 0) break;
      (excess < 0 ? low : high) = t;
      double next = t - excess / slope(piece, t);
      if (!(next > low && next < high)) next = (low + high) / 2;
      const bool settled = std::fabs(next - t) * kTablePiece < kTableTolerance;
      t = next;
      if (settled) break;
    }
    return t;
  }

  Conductivity k_;
  double base_;
  std::size_t nodes_ = 0;
  std::array<double, kTableNodes> integral_{};
  std::array<double, kTableNodes> conductivity_{};
};

}  // namespace rodheat
