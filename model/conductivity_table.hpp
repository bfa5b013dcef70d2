// The conductivity integral K(T) = integral from TBASE to T of k dT of a
// conductivity known only point by point, tabulated for the many profiles of
// one case: nodes kTablePiece apart from TBASE upwards, built as far as the
// lookups reach, each node's K by 4-point Gauss-Lobatto quadrature over its
// piece (exact for quintics; the piece's ends are nodes, whose conductivity
// the table keeps anyway). Between two nodes K is the cubic Hermite
// polynomial of K and its derivative k at both, and T the cubic Hermite
// polynomial of T and its derivative 1/k in K. Such a cubic errs by at most
// w^4/384 times the largest fourth derivative over its piece of width w (de
// Boor, A Practical Guide to Splines, ch. II): for the NFI fuel conductivity
// from 32 F up (burnup 0 to 100 GWd/tU, gadolinia to 10 %, density 90 to
// 100 %), below 1E-3 BTU/hr-ft for K(T), which is 1E-3 F, and below 3E-5 F
// for T(K).
// A lookup past kTableNodes nodes, or where the conductivity or its integral
// is not a positive finite number, finds nothing: the caller marches instead.
// Plain double arithmetic.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

namespace rodheat {

inline constexpr double kTablePiece = 50;        // F
inline constexpr std::size_t kTableNodes = 129;  // 6400 F above TBASE

// The rise over a piece of the cubic Hermite polynomial with the given rise
// between its ends and derivatives at them, at t in [0, 1], the derivatives
// per unit of t.
inline double hermite_rise(double t, double rise, double start_slope, double end_slope) {
  const double t2 = t * t;
  const double t3 = t2 * t;
  return rise * (3 * t2 - 2 * t3) + start_slope * (t3 - 2 * t2 + t) + end_slope * (t3 - t2);
}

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
    return integral_[piece] + hermite_rise(pieces - piece, integral_[piece + 1] - integral_[piece],
                                           kTablePiece * conductivity_[piece],
                                           kTablePiece * conductivity_[piece + 1]);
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
    const double width = integral_[piece + 1] - integral_[piece];
    return base_ + piece * kTablePiece +
           hermite_rise((integral - integral_[piece]) / width, kTablePiece,
                        width / conductivity_[piece], width / conductivity_[piece + 1]);
  }

 private:
  // Builds the nodes up to `node`; false where the table ends.
  bool reach(std::size_t node) {
    for (; nodes_ <= node; ++nodes_) {
      if (nodes_ == kTableNodes) return false;
      const double T = base_ + nodes_ * kTablePiece;
      const double k = k_(T);
      const double K =
          nodes_ == 0 ? 0 : integral_[nodes_ - 1] + piece_integral(T, conductivity_[nodes_ - 1], k);
      if (!(k > 0 && std::isfinite(k) && std::isfinite(K))) return false;
      conductivity_[nodes_] = k;
      integral_[nodes_] = K;
    }
    return true;
  }

  // The integral over the piece ending at T, whose ends have the
  // conductivities `start` and `end`.
  double piece_integral(double T, double start, double end) const {
    // Gauss-Lobatto nodes +-1/sqrt(5) inside [-1, 1], weights 5/6; the ends' 1/6.
    constexpr double kInner = 0.4472135954999579;
    const double half = kTablePiece / 2;
    const double middle = T - half;
    const double inner = k_(middle - half * kInner) + k_(middle + half * kInner);
    return half * ((start + end) / 6 + inner * 5 / 6);
  }

  Conductivity k_;
  double base_;
  std::size_t nodes_ = 0;
  // Set node by node as the table grows.
  std::array<double, kTableNodes> integral_;
  std::array<double, kTableNodes> conductivity_;
};

}  // namespace rodheat
