#include "verification/rows.hpp"

#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>
#include <string_view>

#include "rodheat/conductivity_integral.hpp"
#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"
#include "verification/analytic.hpp"

namespace rodheat::verification {

namespace {

// The rounding of a stored product relative to its value.
constexpr double kSingleRounding = 0x1p-24;

CaseResult solved(float QLIN, PhysicsOptions physics, float emissivity = 0.8f) {
  CaseInput input;
  input.QLIN = QLIN;
  input.EMFUEL = emissivity;
  input.EMCLAD = emissivity;
  input.physics = physics;
  return solve(input);
}

constexpr PhysicsOptions kIntegral{InteriorMethod::integral, RadiationForm::classic};
constexpr PhysicsOptions kGreyBody{InteriorMethod::classic, RadiationForm::grey_body};

// The pellet temperatures of one block, surface first.
struct Pellet {
  double surface;
  std::array<double, 4> points;  // TO, T14, T12, T34
  double factor;                 // FAC of the Weisman/McDonald block, else 1
};

Pellet pellet(const CaseResult& result, GapModel model) {
  const auto row = result_row(result, model);
  const auto at = [&row](std::string_view name) -> double {
    return row[result_column(name)].value();
  };
  return {
      at("TS"), {at("TO"), at("T14"), at("T12"), at("T34")}, row[result_column("FAC")].value_or(1)};
}

constexpr std::array<const char*, 4> kPointNames = {"TO", "T14", "T12", "T34"};
constexpr std::array<double, 4> kRadiusFractions = {0, 0.25, 0.5, 0.75};

std::string text_of(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

std::string heat_rate_label(float QLIN) {
  return "QLIN " + text_of(QLIN);
}

// q'/(4 PI) for QLIN in kW/ft, BTU/hr-ft.
double centre_integral(double QLIN) {
  return QLIN * 3414 / (4 * kModelPi);
}

}  // namespace

CheckedTable film_table() {
  CheckedTable table{"Film rise TCO - TBULK against q'/(PI DROD HFILM)",
                     "F",
                     "rounding of the stored QPRIME (relative 2^-24) and TCO (half a unit in "
                     "the last place)",
                     {}};
  const CaseInput rod;
  for (float QLIN : kCheckedHeatRates) {
    const CladdingResult cladding = solved(QLIN, {}).cladding.value();
    const double analytic = film_rise(rod.FDF * QLIN * 3414, rod.DROD / 12.0, rod.HFILM);
    table.rows.push_back({heat_rate_label(QLIN), cladding.TCO - rod.TBULK, analytic,
                          analytic * kSingleRounding + half_ulp(cladding.TCO)});
  }
  return table;
}

CheckedTable cladding_table() {
  CheckedTable table{
      "Cladding rise TCI - TCO against the log law with KCLAD at the wall's mean temperature "
      "(exact for the linear Zircaloy conductivity 8.0 + 0.003 T)",
      "F",
      "the loop stops once the conductivity changes by less than 1 %; it then lies within "
      "1 %/(1 - rho) of the self-consistent one, rho = b dT k(mean) / (2 k(TCO)^2) being the "
      "contraction of the iteration, so the rise lies within 1.02 % / (1 - rho); plus the "
      "rounding of TCO and TCI",
      {}};
  const CaseInput rod;
  constexpr double a = 8.0f;
  constexpr double b = 0.003f;
  for (float QLIN : kCheckedHeatRates) {
    const CladdingResult cladding = solved(QLIN, {}).cladding.value();
    const double ratio = rod.DROD / (rod.DROD - 2.0 * rod.CLTHK);
    const double analytic =
        linear_conductivity_wall_rise(rod.FDF * QLIN * 3414, ratio, a, b, cladding.TCO);
    const double k_outer = a + b * cladding.TCO;
    const double k_mean = a + b * (cladding.TCO + analytic / 2);
    const double rho = b * analytic * k_mean / (2 * k_outer * k_outer);
    table.rows.push_back(
        {heat_rate_label(QLIN), cladding.TCI - cladding.TCO, analytic,
         analytic * 0.0102 / (1 - rho) + half_ulp(cladding.TCI) + half_ulp(cladding.TCO)});
  }
  return table;
}

CheckedTable integral_interior_table() {
  CheckedTable table{
      "Integral interior against Simpson quadrature of KFUEL (times FAC for Weisman/McDonald), "
      "inverted by bisection, from the block's own surface temperature",
      "F",
      "half the root finder's final bracket (0.005 F), the rounding of the stored temperature "
      "and the accuracy of the quadrature (1E-06 F)",
      {}};
  for (GapModel model : kClassicGapModels) {
    for (float QLIN : kCheckedHeatRates) {
      const Pellet p = pellet(solved(QLIN, kIntegral), model);
      for (std::size_t i = 0; i < kPointNames.size(); ++i) {
        const double fraction = kRadiusFractions[i];
        const double analytic = fuel_temperature_by_quadrature(
            p.surface, centre_integral(QLIN) / p.factor * (1 - fraction * fraction));
        table.rows.push_back(
            {std::string(model_name(model)) + ", " + heat_rate_label(QLIN) + ", " + kPointNames[i],
             p.points[i], analytic,
             kIntegralTemperatureTolerance / 2 + half_ulp(p.points[i]) + kQuadratureAccuracy});
      }
    }
  }
  return table;
}

// 300 W/cm in a pellet of constant conductivity 2.8 W/m-K whose surface is at
// 420 C: the rise to the centre is q'/(4 pi k) = 852.6 K.
CheckedTable constant_conductivity_table() {
  CheckedTable table{
      "Integral method with a constant conductivity (SI: 300 W/cm, k = 2.8 W/m-K, surface "
      "420 C) against q'/(4 pi k) (1 - (r/R)^2)",
      "C",
      "half the root finder's final bracket (0.005 degree); the published values also half "
      "their last digit",
      {}};
  constexpr double kHeatRate = 30000;  // W/m
  constexpr double kConductivity = 2.8;
  constexpr double kSurface = 420;
  const ConductivityIntegral constant{[](double T) { return kConductivity * T; },
                                      std::numeric_limits<double>::lowest()};
  const double integral = kHeatRate / (4 * std::numbers::pi);
  const double rise = integral / kConductivity;
  const double root_finder = kIntegralTemperatureTolerance / 2;
  std::array<double, 4> points{};
  for (std::size_t i = 0; i < kPointNames.size(); ++i) {
    const double fraction = kRadiusFractions[i];
    const double shape = 1 - fraction * fraction;
    points[i] = temperature_for_integral(constant, kSurface, integral * shape);
    table.rows.push_back({kPointNames[i], points[i], kSurface + rise * shape, root_finder});
  }
  table.rows.push_back(
      {"TO - surface, published 852.6 K", points[0] - kSurface, 852.6, 0.05 + root_finder});
  table.rows.push_back({"TO, published about 1273 C", points[0], 1273, 0.5 + root_finder});
  return table;
}

CheckedTable grey_body_table() {
  CheckedTable table{
      "Dean HGAPR, grey-body form, against SIGMA (T1^2 + T2^2)(T1 + T2) / (1/EMFUEL + "
      "(R_f/R_c)(1/EMCLAD - 1)) at the block's TSD and TCI",
      "BTU/hr-ft2-F",
      "rounding of the stored EMFAC (relative 2^-24) and HGAPR (half a unit in the last place)",
      {}};
  const CaseInput rod;
  const double radius_ratio = (rod.DPEL / 2.0) / (rod.DROD / 2.0 - rod.CLTHK);
  for (float emissivity : kEmissivities) {
    const CaseResult result = solved(6, kGreyBody, emissivity);
    const double HGAPR = result.dean.value().HGAPR;
    const double analytic =
        grey_body_conductance(1.714E-09f, emissivity, emissivity, radius_ratio,
                              result.dean->TSD + 460.0, result.cladding->TCI + 460.0);
    table.rows.push_back({"emissivity " + text_of(emissivity), HGAPR, analytic,
                          analytic * kSingleRounding + half_ulp(HGAPR)});
  }
  return table;
}

std::vector<CheckedTable> checked_tables() {
  return {film_table(), cladding_table(), integral_interior_table(), constant_conductivity_table(),
          grey_body_table()};
}

std::vector<InteriorComparison> interior_comparison() {
  std::vector<InteriorComparison> rows;
  for (GapModel model : kClassicGapModels) {
    for (float QLIN = 2; QLIN <= 16; QLIN += 2) {
      const Pellet classic = pellet(solved(QLIN, {}), model);
      const Pellet integral = pellet(solved(QLIN, kIntegral), model);
      rows.push_back({model, QLIN, classic.surface, classic.points[0], integral.points[0],
                      classic.points[3], integral.points[3]});
    }
  }
  return rows;
}

std::vector<RadiationComparison> radiation_comparison() {
  std::vector<RadiationComparison> rows;
  for (float emissivity : kEmissivities) {
    const DeanResult classic = solved(6, {}, emissivity).dean.value();
    const DeanResult grey_body = solved(6, kGreyBody, emissivity).dean.value();
    rows.push_back({emissivity, classic.HGAPR, grey_body.HGAPR, classic.TSD, grey_body.TSD});
  }
  return rows;
}

std::vector<ProfilePoint> dean_profile_at_14() {
  constexpr float kQLIN = 14;
  const Pellet classic = pellet(solved(kQLIN, {}), GapModel::dean);
  constexpr int kSteps = 40;
  std::vector<ProfilePoint> profile;
  for (int step = 0; step <= kSteps; ++step) {
    const double fraction = static_cast<double>(step) / kSteps;
    std::optional<double> classic_value;
    if (step == kSteps) classic_value = classic.surface;
    if (step % (kSteps / 4) == 0 && step < kSteps) {
      classic_value = classic.points[step / (kSteps / 4)];
    }
    const double integral =
        temperature_for_integral(fuel_conductivity_integral(), classic.surface,
                                 centre_integral(kQLIN) * (1 - fraction * fraction));
    profile.push_back({fraction, classic_value, integral});
  }
  return profile;
}

}  // namespace rodheat::verification
