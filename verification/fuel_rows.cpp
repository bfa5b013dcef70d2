#include "verification/fuel_rows.hpp"

#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <utility>

#include "rodheat/conductivity_integral.hpp"
#include "rodheat/properties.hpp"
#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"
#include "verification/analytic.hpp"
#include "verification/markdown.hpp"

namespace rodheat::verification {

namespace {

// Published values are given to four (MATPRO five) significant figures: half
// a unit of the last figure is their own uncertainty.
constexpr double kFourFigures = 0.0005;

// The published values are at temperatures in K; the properties take C.
constexpr double kKelvinAtZeroC = 273.15;

CaseResult solved(float QLIN, PhysicsOptions physics, float BURNUP = 0, float KAPPA = 0) {
  CaseInput input;
  input.QLIN = QLIN;
  input.physics = physics;
  input.fuel.BURNUP = BURNUP;
  input.fuel.KAPPA = KAPPA;
  return solve(input);
}

constexpr PhysicsOptions kIntegral{InteriorMethod::integral, RadiationForm::classic};
constexpr PhysicsOptions kNfiIntegral{InteriorMethod::integral, RadiationForm::classic,
                                      FuelConductivity::nfi};

// Surface, centre and conductivity factor of a gap model's block.
struct Block {
  double surface;
  double centre;
  double factor;
};

Block block(const CaseResult& result, GapModel model) {
  const auto row = result_row(result, model);
  return {row[result_column("TS")].value(), row[result_column("TO")].value(),
          row[result_column("FAC")].value_or(1)};
}

// q'/(4 PI) for QLIN in kW/ft, BTU/hr-ft, with the model's PI.
double centre_integral(double QLIN) {
  return QLIN * 3414 / (4 * kModelPi);
}

// The I0 source's rise factor 2 [I0(kR) - 1] / [kR I1(kR)], written here from
// the Bessel functions directly: the centre's share against q'/(4 pi).
double centre_shape(double kappa_radius) {
  return 2 * (std::cyl_bessel_i(0.0, kappa_radius) - 1) /
         (kappa_radius * std::cyl_bessel_i(1.0, kappa_radius));
}

// The NFI conductivity in BTU/hr-ft-F at T in F, by this file's own route,
// at the case's DENSITY as the model holds it (0.95 rounded to float).
double nfi_btu(double T, double burnup) {
  return properties::fuel_conductivity(FuelConductivity::nfi, T, burnup, 0, 0.95f, UnitSystem::us);
}

// The temperature whose NFI conductivity integral from TSURF is `integral`:
// composite Simpson quadrature with 2000 intervals, bisected to 1E-07 F. The
// NFI conductivity stays above 0.5 BTU/hr-ft-F below 5000 F, so the root lies
// below TSURF + 2 integral.
double nfi_temperature_by_quadrature(double TSURF, double integral, double burnup, double factor) {
  const auto integral_to = [&](double T) {
    constexpr int kIntervals = 2000;
    const double h = (T - TSURF) / kIntervals;
    double sum = nfi_btu(TSURF, burnup) + nfi_btu(T, burnup);
    for (int i = 1; i < kIntervals; ++i)
      sum += (i % 2 == 1 ? 4 : 2) * nfi_btu(TSURF + i * h, burnup);
    return factor * sum * h / 3;
  };
  double below = TSURF;
  double above = TSURF + 2 * integral;
  while (above - below > 1E-7) {
    const double middle = (below + above) / 2;
    (integral_to(middle) < integral ? below : above) = middle;
  }
  return (below + above) / 2;
}

std::string burnup_markdown() {
  std::string text =
      "### Centre temperature against burnup, Dean model, reference rod\n\n"
      "| QLIN (kW/ft) | BURNUP (GWd/tU) | TO classic (F) | TO classic, integral interior | "
      "TO modern | modern - classic integral (F) |\n"
      "|---:|---:|---:|---:|---:|---:|\n";
  for (const BurnupComparison& row : burnup_comparison()) {
    text += line("| %.0f | %.0f | %.1f | %.1f | %.1f | %+.1f |\n", row.QLIN, row.BURNUP,
                 row.classic, row.classic_integral, row.modern, row.modern - row.classic_integral);
  }
  return text;
}

}  // namespace

CheckedTable nfi_table() {
  CheckedTable table{
      "Modified NFI fuel conductivity at 1000 K and 95 % density against its "
      "published values",
      "W/m-K",
      "half a unit of the published fourth figure",
      {}};
  struct Published {
    double burnup, gadolinia_percent, value;
  };
  for (const Published& p :
       {Published{0, 0, 3.435}, Published{20, 0, 2.779}, Published{40, 0, 2.391},
        Published{60, 0, 2.132}, Published{0, 5, 2.864}}) {
    table.rows.push_back(
        {line("%.0f GWd/tU, %.0f wt %% Gd2O3", p.burnup, p.gadolinia_percent),
         properties::fuel_conductivity(FuelConductivity::nfi, 1000 - kKelvinAtZeroC, p.burnup,
                                       p.gadolinia_percent, 0.95, UnitSystem::si),
         p.value, kFourFigures});
  }
  return table;
}

CheckedTable matpro_table() {
  CheckedTable table{"MATPRO Zircaloy-4 conductivity against its published values",
                     "W/m-K",
                     "half a unit of the published last figure",
                     {}};
  for (const auto& [T, published] : {std::pair{600.0, 16.475}, std::pair{1000.0, 21.559}}) {
    table.rows.push_back({line("%.0f K", T),
                          properties::cladding_conductivity(CladdingConductivity::matpro,
                                                            T - kKelvinAtZeroC, 0, UnitSystem::si),
                          published, kFourFigures});
  }
  return table;
}

// 300 W/cm in a pellet of radius 4.1 mm and constant conductivity 2.8 W/m-K
// whose surface is at 420 C, with the I0 source of KAPPA 1.2 /cm and others.
CheckedTable power_profile_table() {
  CheckedTable table{
      "Integral method with the I0 source and a constant conductivity (SI: 300 W/cm, k = 2.8 "
      "W/m-K, surface 420 C, R = 4.1 mm) against q' [I0(kR) - 1] / [2 pi k kR I1(kR)]",
      "C",
      "half the root finder's final bracket (0.005 degree)",
      {}};
  constexpr double kHeatRate = 30000;  // W/m
  constexpr double kConductivity = 2.8;
  constexpr double kSurface = 420;
  constexpr double kRadius = 0.0041;  // m
  const ConductivityIntegral constant{[](double T) { return kConductivity * T; },
                                      std::numeric_limits<double>::lowest()};
  for (const double kappa : {10.0, 120.0, 300.0}) {  // 1/m
    const double kR = kappa * kRadius;
    const double centre = temperature_for_integral(
        constant, kSurface, kHeatRate / (4 * std::numbers::pi) * source_shape(kR, 0));
    const double closed = kHeatRate * (std::cyl_bessel_i(0.0, kR) - 1) /
                          (2 * std::numbers::pi * kConductivity * kR * std::cyl_bessel_i(1.0, kR));
    table.rows.push_back({line("KAPPA %.2f /cm, TO - surface", kappa / 100), centre - kSurface,
                          closed, kIntegralTemperatureTolerance / 2});
  }
  return table;
}

CheckedTable power_profile_solve_table() {
  CheckedTable table{
      "Integral interior with the I0 source (KAPPA 3.048 /in = 1.2 /cm): the conductivity "
      "integral of KFUEL from the block's surface to TO against q'/(4 pi) 2 [I0(kR) - 1] / "
      "[kR I1(kR)] (divided by FAC for Weisman/McDonald)",
      "BTU/hr-ft",
      "KFUEL at the surface (its highest) times half the root finder's bracket (0.005 F) and "
      "the rounding of TO",
      {}};
  constexpr float kKappa = 3.048f;
  const double kR = kKappa * (CaseInput{}.DPEL / 2.0);
  const ConductivityIntegral fuel = fuel_conductivity_integral();
  for (GapModel model : kClassicGapModels) {
    for (float QLIN : {6.0f, 10.0f}) {
      const Block b = block(solved(QLIN, kIntegral, 0, kKappa), model);
      const double integral = fuel.antiderivative(b.centre) - fuel.antiderivative(b.surface);
      table.rows.push_back({std::string(model_name(model)) + ", QLIN " + line("%.0f", QLIN),
                            integral, centre_integral(QLIN) / b.factor * centre_shape(kR),
                            fuel_conductivity(b.surface) *
                                (kIntegralTemperatureTolerance / 2 + half_ulp(b.centre))});
    }
  }
  return table;
}

CheckedTable nfi_interior_table() {
  CheckedTable table{
      "Integral interior with the NFI conductivity against Simpson quadrature (2000 intervals) "
      "inverted by bisection, TO from the block's own surface",
      "F",
      "Newton's last step (1E-06 F), the rounding of TO and the accuracy of the quadrature "
      "(1E-06 F)",
      {}};
  for (GapModel model : kClassicGapModels) {
    for (float QLIN : {6.0f, 10.0f}) {
      for (float burnup : {0.0f, 40.0f}) {
        const Block b = block(solved(QLIN, kNfiIntegral, burnup), model);
        const double reference =
            nfi_temperature_by_quadrature(b.surface, centre_integral(QLIN), burnup, b.factor);
        table.rows.push_back(
            {std::string(model_name(model)) + line(", QLIN %.0f, %.0f GWd/tU", QLIN, burnup),
             b.centre, reference, 1E-6 + half_ulp(b.centre) + kQuadratureAccuracy});
      }
    }
  }
  return table;
}

std::vector<CheckedTable> fuel_checked_tables() {
  return {nfi_table(), matpro_table(), power_profile_table(), power_profile_solve_table(),
          nfi_interior_table()};
}

std::vector<BurnupComparison> burnup_comparison() {
  const PhysicsOptions modern = *parse_physics_preset("modern", 0);
  std::vector<BurnupComparison> rows;
  for (float QLIN : kBurnupHeatRates) {
    for (float BURNUP = 0; BURNUP <= 60; BURNUP += 10) {
      rows.push_back({QLIN, BURNUP, solved(QLIN, {}, BURNUP).dean->TO,
                      solved(QLIN, kIntegral, BURNUP).dean->TO,
                      solved(QLIN, modern, BURNUP).dean->TO});
    }
  }
  return rows;
}

std::string fuel_tables_markdown() {
  std::string text;
  for (const CheckedTable& table : fuel_checked_tables())
    text += checked_table_markdown(table, false);
  return text + burnup_markdown();
}

std::string burnup_csv() {
  std::string text = "QLIN,BURNUP,classic_F,classic_integral_F,modern_F\n";
  for (const BurnupComparison& row : burnup_comparison()) {
    text += line("%.0f,%.0f,%.2f,%.2f,%.2f\n", row.QLIN, row.BURNUP, row.classic,
                 row.classic_integral, row.modern);
  }
  return text;
}

}  // namespace rodheat::verification
