/*
 * Works out the gas space of a slice from its diameters and length in inches. The cold functions
 * give in3 and set the plenum's share of the rod before the first step. After each solve,
 * add_slice_volumes appends entries in m3 and K to a list the slices share, from which the rod's
 * pressure is then found.
 */
#include "life/free_volume.hpp"

#include <algorithm>
#include <numbers>

#include "model/case_properties.hpp"
#include "model/unit_constants.hpp"

namespace rodheat {

namespace {

constexpr double kCubicMetrePerCubicInch = kMetrePerInch * kMetrePerInch * kMetrePerInch;

// The area between two diameters (in2).
double annulus(double outer, double inner) {
  return std::numbers::pi / 4 * (outer * outer - inner * inner);
}

double cold_inner_diameter(const CaseInput& input) {
  return input.DROD - 2.0 * input.CLTHK;
}

}  // namespace

double cold_gap_volume(const CaseInput& input, double length) {
  return (annulus(cold_inner_diameter(input), input.DPEL) + annulus(input.built.HOLE, 0)) * length;
}

double default_plenum_volume(const CaseInput& input) {
  constexpr double kPlenumLength = 6.3386;  // in
  constexpr double kTurns = 30;
  constexpr double kWire = 0.0394;  // in
  constexpr double kCoil = 0.3;     // in
  // Wire area times wire length, each turn taken at the coil's mean diameter, 0.3 - 0.0394 =
  // 0.2606 in: about 0.030 in3 in all.
  const double spring = kTurns * annulus(kWire, 0) * std::numbers::pi * (kCoil - kWire);
  return annulus(cold_inner_diameter(input), 0) * kPlenumLength - spring;
}

void add_slice_volumes(const CaseInput& input, const CaseResult& result, double length,
                       std::vector<GasVolume>& volumes) {
  const auto index = static_cast<std::size_t>(GapModel::gapcon);
  // The result must be a solved one: these entries are dereferenced unchecked, and run_step
  // returns on a slice's error before coming here.
  const HotGapResult& gap = *result.hot_gap[index];
  const PelletTemperatures& pellet = *result.pellet[index];
  const GapconResult& block = *result.gapcon;
  const double inner =
      cold_inner_diameter(input) + 2.0 * (gap.U_CLAD + gap.U_ELASTIC + gap.U_CREEP);
  const double thermal = annulus(inner, inner - gap.GAP_HOT) * length;
  // Both gaps are diametral: a hot gap of 0.004 in and a mechanical one of 0.006 in leave a ring
  // between diameters 0.002 in apart.
  const double mechanical =
      gap.GAP_MECH > gap.GAP_HOT ? annulus(inner - gap.GAP_HOT, inner - gap.GAP_MECH) * length : 0;
  const double hole = annulus(input.built.HOLE, 0) * length;
  const double gap_temperature = (result.cladding->TCI + block.TSG) / 2.0;
  volumes.push_back({thermal * kCubicMetrePerCubicInch, kelvin_of_fahrenheit(gap_temperature)});
  if (mechanical > 0) {
    volumes.push_back({mechanical * kCubicMetrePerCubicInch, kelvin_of_fahrenheit(pellet.TAVG)});
  }
  if (hole > 0) {
    volumes.push_back({hole * kCubicMetrePerCubicInch, kelvin_of_fahrenheit(block.TO)});
  }
}

}  // namespace rodheat
