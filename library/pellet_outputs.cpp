#include "library/pellet_outputs.hpp"

#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "errors/floating_point.hpp"
#include "model/case_properties.hpp"
#include "model/integral_interior_stage.hpp"
#include "model/modern_properties.hpp"

namespace rodheat {

namespace {

// Gauss-Legendre nodes and weights of 8 points on [0, 1], by falling node:
// the average over the pellet's area is the integral of T over u = (r/R)^2
// from 0 to 1, and T is smooth in u.
constexpr std::array<double, 8> kAreaNodes = {
    0.9801449282487681, 0.8983332387068134, 0.7627662049581645, 0.5917173212478249,
    0.4082826787521751, 0.2372337950418355, 0.1016667612931866, 0.0198550717512319};
constexpr std::array<double, 8> kAreaWeights = {
    0.0506142681451881, 0.1111905172266872, 0.1568533229389436, 0.1813418916891810,
    0.1813418916891810, 0.1568533229389436, 0.1111905172266872, 0.0506142681451881};

// The temperatures of a finished block at radii, with the flags cleared
// first: what the stages, or the outputs of the block before, left raised
// (an absurd hole's double arithmetic) is no fault of these.
void block_temperatures(const WorkingStore& w, double TSURF, double factor,
                        std::span<const double> fractions, std::span<double> temperatures) {
  clear_arithmetic_faults();
  integral_pellet_temperatures(w, TSURF, factor, fractions, temperatures);
}

// An annular pellet's average is over its annulus, u from (r_h/R)^2 to 1.
double exact_average(const WorkingStore& w, double TSURF, double factor) {
  const double hole_area = hole_fraction(w) * hole_fraction(w);
  std::array<double, kAreaNodes.size()> fractions{};
  std::array<double, kAreaNodes.size()> temperatures{};
  for (std::size_t i = 0; i < kAreaNodes.size(); ++i) {
    fractions[i] = std::sqrt(hole_area + (1 - hole_area) * kAreaNodes[i]);
  }
  block_temperatures(w, TSURF, factor, fractions, temperatures);
  double average = 0;
  for (std::size_t i = 0; i < kAreaNodes.size(); ++i) average += kAreaWeights[i] * temperatures[i];
  return average;
}

// The trapezoid rule in u = (r/R)^2 over the centre, the three points and the
// surface: exact for a profile linear in u (a constant conductivity), an
// approximation otherwise.
double trapezoid_average(const InteriorPoints& points) {
  const std::array<double, 5> u = {0, 1.0 / 16, 1.0 / 4, 9.0 / 16, 1};
  const std::array<double, 5> T = {points.TO, points.T14, points.T12, points.T34, points.TS};
  double average = 0;
  for (std::size_t i = 0; i + 1 < u.size(); ++i)
    average += (u[i + 1] - u[i]) * (T[i] + T[i + 1]) / 2;
  return average;
}

std::vector<float> radial_profile(const WorkingStore& w, const CaseInput& input, double TSURF,
                                  double factor, std::size_t points) {
  if (points < 2) return {};
  // From the surface inwards to the centre or the hole's surface, as the
  // interior solves them; written innermost first. The working lists are the
  // thread's, kept from case to case, so that only the profile itself is
  // allocated.
  thread_local std::vector<double> fractions;
  thread_local std::vector<double> temperatures;
  fractions.resize(points);
  temperatures.resize(points);
  for (std::size_t i = 0; i < points; ++i) {
    fractions[i] = profile_fraction(input, points - 1 - i, points);
  }
  block_temperatures(w, TSURF, factor, fractions, temperatures);
  return {temperatures.rbegin(), temperatures.rend()};
}

}  // namespace

double profile_fraction(const CaseInput& input, std::size_t index, std::size_t points) {
  const double hole = double(input.built.HOLE) / input.DPEL;
  return hole + (1 - hole) * static_cast<double>(index) / static_cast<double>(points - 1);
}

double melting_point(const CaseInput& input) {
  return fahrenheit_of_kelvin(melting_temperature(input.fuel.BURNUP, input.fuel.GADOLINIA));
}

PelletTemperatures pellet_temperatures(const WorkingStore& w, const CaseInput& input,
                                       const InteriorPoints& points, double factor) {
  const bool integral = input.physics.interior == InteriorMethod::integral;
  PelletTemperatures pellet;
  pellet.TAVG = static_cast<float>(integral ? exact_average(w, points.TS, factor)
                                            : trapezoid_average(points));
  // Rowlands' effective temperature for the Doppler feedback of a pellet.
  pellet.TEFF = static_cast<float>(4.0 / 9 * points.TS + 5.0 / 9 * points.TO);
  pellet.MARGIN = static_cast<float>(melting_point(input) - points.TO);
  if (integral) pellet.profile = radial_profile(w, input, points.TS, factor, input.profile_points);
  return pellet;
}

}  // namespace rodheat
