#include "verification/built_rows.hpp"

#include <cmath>
#include <cstdio>
#include <limits>

#include "rodheat/conductivity_integral.hpp"
#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"
#include "verification/analytic.hpp"
#include "verification/markdown.hpp"

namespace rodheat::verification {

namespace {

// The textbook rod: the reference rod with its cladding surface at 600 F, a
// gap conductance of 1000 BTU/hr-ft2-F and a fuel conductivity of 1.7
// BTU/hr-ft-F, each as given, and the integral interior.
CaseInput textbook_rod(float QLIN, float HOLE = 0, float KAPPA = 0) {
  CaseInput input;
  input.QLIN = QLIN;
  input.FDF = 0.9f;
  input.built.TWALL = 600;
  input.built.HOLE = HOLE;
  input.fuel.KAPPA = KAPPA;
  input.physics.interior = InteriorMethod::integral;
  input.physics.fuel_conductivity = FuelConductivity::constant;
  input.physics.gap_conductance = GapConductance::fixed;
  return input;
}

// q' in BTU/hr-ft, without FDF, as the interior takes it.
double heat_rate(const CaseInput& input) {
  return input.QLIN * 3414.0;
}

// A temperature's own rounding and that of the surface it rises from.
double rounding(double T, double TS) {
  return half_ulp(T) + half_ulp(TS);
}

struct Point {
  const char* name;
  double fraction;  // r/R; the hole's own fraction for TO
  float value;
};

// The interior points of a Dean block that lie in the annulus.
std::vector<Point> annulus_points(const DeanResult& dean, double hole) {
  std::vector<Point> points = {{"TO", hole, dean.TO}};
  if (0.25 >= hole) points.push_back({"T14", 0.25, dean.T14});
  if (0.5 >= hole) points.push_back({"T12", 0.5, dean.T12});
  points.push_back({"T34", 0.75, dean.T34});
  return points;
}

}  // namespace

CheckedTable textbook_table() {
  CheckedTable table{
      "Textbook mode (TWALL 600 F, HGAP_FIXED 1000 BTU/hr-ft2-F, FUEL_K 1.7 BTU/hr-ft-F, FDF "
      "0.9, integral interior): TO - TCI against FDF q'/(2 pi R h) + q'/(4 pi k), with the "
      "model's pi (3.14159) and q' = 3414 QLIN",
      "F",
      "the rounding of TO, TS and the stored heat rate QPRIME",
      {}};
  const CaseInput reference;
  const double R = reference.DPEL / 24.0;  // ft
  for (float QLIN : kCheckedHeatRates) {
    const CaseInput input = textbook_rod(QLIN);
    const CaseResult result = solve(input);
    const double q = heat_rate(input);
    const double closed = input.FDF * q / (2 * kModelPi * R * input.built.HGAP_FIXED) +
                          q / (4 * kModelPi * input.built.FUEL_K);
    const double TCI = result.cladding->TCI;
    const float QPRIME = static_cast<float>(input.FDF * QLIN * 3414.0);
    const double stored_heat = std::fabs(QPRIME - input.FDF * q) / (input.FDF * q) * closed;
    for (GapModel model : kClassicGapModels) {
      const double TO = result_row(result, model)[result_column("TO")].value();
      const double TS = result_row(result, model)[result_column("TS")].value();
      table.rows.push_back({std::string(model_name(model)) + line(", QLIN %.0f", QLIN), TO - TCI,
                            closed, rounding(TO, TS) + stored_heat});
    }
  }
  return table;
}

CheckedTable annular_table() {
  CheckedTable table{
      "Annular pellet (HOLE 0.07 in in a 0.36 in pellet), constant conductivity 1.7 "
      "BTU/hr-ft-F: k (T(r) - TS) against q'''/4 (R^2 - r^2) - q''' r_h^2/2 ln(R/r), q''' = "
      "q'/(pi (R^2 - r_h^2)), Dean block",
      "BTU/hr-ft",
      "k times the rounding of T(r) and TS",
      {}};
  constexpr float kHole = 0.07f;
  for (float QLIN : {6.0f, 12.0f}) {
    const CaseInput input = textbook_rod(QLIN, kHole);
    const CaseResult result = solve(input);
    const double R = input.DPEL / 24.0;
    const double hole = double(kHole) / input.DPEL;
    const double r_h = hole * R;
    const double q = heat_rate(input) / (kModelPi * (R * R - r_h * r_h));
    const double k = input.built.FUEL_K;
    const double TS = result.dean->TSD;
    for (const Point& point : annulus_points(*result.dean, hole)) {
      const double r = point.fraction * R;
      const double closed = q / 4 * (R * R - r * r) - q * r_h * r_h / 2 * std::log(R / r);
      table.rows.push_back({line("QLIN %.0f, %s (r/R %.4f)", QLIN, point.name, point.fraction),
                            k * (point.value - TS), closed, k * rounding(point.value, TS)});
    }
  }
  return table;
}

CheckedTable annular_power_profile_table() {
  CheckedTable table{
      "Annular pellet with the I0 source (HOLE 0.07 in, KAPPA 3.048 /in = 1.2 /cm), constant "
      "conductivity 1.7 BTU/hr-ft-F: k (T(r) - TS) against A/kappa^2 [I0(kappa R) - I0(kappa "
      "r)] - A r_h I1(kappa r_h)/kappa ln(R/r), A = q' kappa / (2 pi [R I1(kappa R) - r_h "
      "I1(kappa r_h)]), Dean block",
      "BTU/hr-ft",
      "k times the rounding of T(r) and TS",
      {}};
  constexpr float kHole = 0.07f;
  constexpr float kKappa = 3.048f;  // 1/in
  const CaseInput input = textbook_rod(10, kHole, kKappa);
  const CaseResult result = solve(input);
  const double R = input.DPEL / 24.0;  // ft
  const double hole = double(kHole) / input.DPEL;
  const double r_h = hole * R;
  const double kappa = kKappa * 12.0;  // 1/ft
  const auto I0 = [](double x) { return std::cyl_bessel_i(0.0, x); };
  const auto I1 = [](double x) { return std::cyl_bessel_i(1.0, x); };
  const double A =
      heat_rate(input) * kappa / (2 * kModelPi * (R * I1(kappa * R) - r_h * I1(kappa * r_h)));
  const double k = input.built.FUEL_K;
  const double TS = result.dean->TSD;
  for (const Point& point : annulus_points(*result.dean, hole)) {
    const double r = point.fraction * R;
    const double closed = A / (kappa * kappa) * (I0(kappa * R) - I0(kappa * r)) -
                          A * r_h * I1(kappa * r_h) / kappa * std::log(R / r);
    table.rows.push_back({line("%s (r/R %.4f)", point.name, point.fraction), k * (point.value - TS),
                          closed, k * rounding(point.value, TS)});
  }
  return table;
}

namespace {

// A Halden-like annular rod at 27 kW/m and 2 GWd/tU, the cold gap of its
// drawing entered as GAP (SI values in inches).
CaseInput as_fabricated_rod() {
  CaseInput input;
  input.QLIN = static_cast<float>(27 * 0.3048);  // kW/ft
  input.DPEL = static_cast<float>(9.12 / 25.4);
  input.DROD = static_cast<float>(10.75 / 25.4);
  input.CLTHK = static_cast<float>((10.75 - 9.30) / 2 / 25.4);
  input.GAP = static_cast<float>(0.18 / 25.4);
  input.built.HOLE = static_cast<float>(1.8 / 25.4);
  input.built.TWALL = static_cast<float>(245 * 1.8 + 32);
  input.fuel.BURNUP = 2;
  input.physics.interior = InteriorMethod::integral;
  input.physics.gap_state = GapState::as_fabricated;
  return input;
}

double kelvin(double fahrenheit) {
  return (fahrenheit + 459.67) / 1.8;
}

// MATPRO UO2 thermal strain and Zircaloy diametral strain, T in K.
double uo2_strain(double T) {
  return 9.8E-6 * T - 2.61E-3 + 0.316 * std::exp(-1.32E-19 / (1.3806505E-23 * T));
}
double zircaloy_strain(double T) {
  return -2.373E-4 + 6.721E-6 * (T - 273.15);
}

}  // namespace

CheckedTable hot_gap_table() {
  CheckedTable table{
      "Gap at power, gap_state = as-fabricated (annular rod: pellet 9.12 mm, hole 1.8 mm, "
      "cladding 9.30/10.75 mm, cold gap 180 um, 27 kW/m, 2 GWd/tU, TWALL 245 C, integral "
      "interior, gas 5 MPa, coolant 15.5 MPa, RESINTERING 100 kg/m3), Dean block, term by "
      "term against a hand calculation",
      "micro-inch (F for TS)",
      "the quadrature and profile roots (1E-07 in), the rounding of each stored value, and the "
      "root search's bracket (0.005 F) for TS",
      {}};
  const CaseInput input = as_fabricated_rod();
  const CaseResult result = solve(input);
  const HotGapResult& gap = *result.hot_gap[0];
  const double TS = result.dean->TSD;
  const double TCI = result.cladding->TCI;
  const double TCO = result.cladding->TCO;
  // u_clad at the wall's mean temperature, on the cladding's inner radius.
  const double inner = input.DROD / 2.0 - input.CLTHK;
  const double clad = inner * (zircaloy_strain(kelvin((TCI + TCO) / 2)) - zircaloy_strain(300));
  // u_reloc: 27 kW/m lies between 20 and 40 kW/m; 2000 MWd/tU above 93.7.
  const double R_q = 0.345 + (27.0 - 20) / 200;
  const double reloc =
      input.GAP / 2.0 * (0.055 + std::min(R_q, R_q * (0.5795 + 0.2447 * std::log(2000.0 / 1000))));
  // u_fuel: the hole's growth and Simpson's rule over the annulus, on the
  // KFUEL profile of the block's own surface temperature.
  const double R = input.DPEL / 2.0;
  const double hole = double(input.built.HOLE) / input.DPEL;
  const ConductivityIntegral kfuel = fuel_conductivity_integral();
  const double centre_integral = input.QLIN * 3414.0 / (4 * kModelPi);
  const auto T_at = [&](double x) {
    return temperature_for_integral(kfuel, TS, centre_integral * source_shape(0, hole, x));
  };
  const auto strain = [&](double x) { return uo2_strain(kelvin(T_at(x))) - uo2_strain(300); };
  constexpr int kIntervals = 200;
  const double h = (1 - hole) / kIntervals;
  double sum = strain(hole) + strain(1);
  for (int i = 1; i < kIntervals; ++i) sum += (i % 2 == 1 ? 4 : 2) * strain(hole + i * h);
  const double fuel = hole * R * strain(hole) + R * sum * h / 3;
  // u_elastic: the thin shell's hoop stress under 5 MPa inside and 15.5
  // outside, r_m sigma / E with E = 1.088E11 - 5.475E7 T Pa at the wall's
  // mean temperature.
  const double outer = input.DROD / 2.0;
  const double sigma =
      (input.built.GAS_PRESSURE * inner - input.built.COOLANT_PRESSURE * outer) / (outer - inner);
  const double modulus = (1.088E11 - 5.475E7 * kelvin((TCI + TCO) / 2)) / 6894.757293168;
  const double elastic = (inner + outer) / 2 * sigma / modulus;
  // u_dens: the rings' densification at 2 GWd/tU, its root by bisection.
  const double D1 = 100.0 * input.built.RESINTERING / (3 * double(input.fuel.DENSITY) * 10960);
  double low = 0;
  double high = 10;
  for (int i = 0; i < 200; ++i) {
    const double mid = (low + high) / 2;
    (std::exp(-3 * mid) + 2 * std::exp(-35 * mid) > D1 ? low : high) = mid;
  }
  const double A2 = (low + high) / 2;
  const double dens =
      (1 - hole) * R * (-D1 + std::exp(-3 * (2 + A2)) + 2 * std::exp(-35 * (2 + A2))) / 100;
  // The thermal gap sees half of the relocation beyond the rings' share
  // (1 - 0.5)(1 - r_h/R) of it.
  const double rings_and_gas = 0.5 * (1 - hole) + 0.5;
  const double hot = input.GAP + 2 * (clad + elastic - fuel - dens - rings_and_gas * reloc);
  // TS carries FDF q' across the block's conductance HGAPM1.
  const double carried =
      TCI + input.FDF * input.QLIN * 3414.0 / (kModelPi * input.DPEL / 12 * result.dean->HGAPM1);
  // Lengths in micro-inches, to show their digits.
  const auto micro = [](const char* label, double model, double analytic, double tolerance) {
    return CheckedRow{label, model * 1E6, analytic * 1E6, tolerance * 1E6};
  };
  table.rows = {
      micro("U_CLAD", gap.U_CLAD, clad, half_ulp(gap.U_CLAD) + 1E-9),
      micro("U_RELOC", gap.U_RELOC, reloc, half_ulp(gap.U_RELOC) + 1E-9),
      micro("U_FUEL", gap.U_FUEL, fuel, half_ulp(gap.U_FUEL) + 1E-7),
      micro("U_ELASTIC = r_m sigma / E", gap.U_ELASTIC, elastic, half_ulp(gap.U_ELASTIC) + 1E-9),
      micro("U_DENS = (R - r_h) dL/L", gap.U_DENS, dens, half_ulp(gap.U_DENS) + 1E-12),
      micro("GAP_HOT = GAP + 2 (U_CLAD + U_ELASTIC - U_FUEL - U_DENS - (1 - r_h/2R) U_RELOC)",
            gap.GAP_HOT, hot, half_ulp(gap.GAP_HOT) + 3E-7),
      {"TS = TCI + FDF q' / (2 pi R HGAPM1)", TS, carried, 0.005 + 2 * half_ulp(TS)},
  };
  return table;
}

CheckedTable gapcon_open_gap_table() {
  CheckedTable table{
      "gapcon open gap (reference rod, GAP 0.006 in at power, 70 % helium and 30 % xenon at "
      "GAS_PRESSURE 145 psia, integral interior), against a hand calculation from the block's "
      "TSG, TCI and gas conductivity XKMIX: HGAS = k/(g + d), d [cm] = 2.23 (k/3600) "
      "sqrt(T_g)/P / sum a_i x_i/sqrt(M_i), HGAPR = sigma F_e (T_f^2 + T_c^2)(T_f + T_c)",
      "BTU/hr-ft2-F (F for TS)",
      "the rounding of each stored value, that of the stored gas temperature (1E-7 of HGAS), the "
      "radiation constant's 8 digits (1E-7 of HGAPR), and the root search's bracket (0.005 F) "
      "for TS",
      {}};
  CaseInput input;
  input.XHE = 0.7f;
  input.XXE = 0.3f;
  input.built.GAS_PRESSURE = 145;
  input.physics.interior = InteriorMethod::integral;
  input.physics.gap_models = GapModelSet::all;
  const CaseResult result = solve(input);
  const GapconResult& block = *result.gapcon;
  const double TS = block.TSG;
  const double TCI = result.cladding->TCI;
  const double k = block.XKMIX;  // BTU/hr-ft-F
  const double T_g = kelvin((TS + TCI) / 2);
  const double a_he = 0.425 - 2.3E-4 * T_g;
  const double a_xe = 0.749 - 2.5E-4 * T_g;
  const auto a = [&](double M) { return a_he + (a_xe - a_he) * (M - 4) / 127; };
  const double sum = 0.7 * a(4.0026) / std::sqrt(4.0026) + 0.3 * a(131.3) / std::sqrt(131.3);
  const double jump = 2.23 * (k / 3600) * std::sqrt(T_g) / 145 / sum / 2.54;  // in
  const double gas = k / ((input.GAP / 2.0 + jump) / 12);
  const double r_f = input.DPEL / 2.0;
  const double r_c = input.DROD / 2.0 - input.CLTHK;
  const double F_e = 1 / (1 / 0.8 + r_f / r_c * (1 / 0.8 - 1));
  const double T_f = TS + 459.67;
  const double T_c = TCI + 459.67;
  // sigma 5.670374419E-8 W/m2K4 (CODATA 2018): W/m2K per BTU/hr-ft2-F, K^3 per R^3.
  const double radiation =
      5.670374419E-8 / 5.678263341 / std::pow(1.8, 3) * F_e * (T_f * T_f + T_c * T_c) * (T_f + T_c);
  const double carried =
      TCI + input.FDF * input.QLIN * 3414.0 / (kModelPi * input.DPEL / 12 * block.HGAPM4);
  table.rows = {
      {"HGAS = k/(g + d)", block.HGAS, gas, half_ulp(block.HGAS) + 1E-7 * gas},
      {"HGAPR", block.HGAPR, radiation, half_ulp(block.HGAPR) + 1E-7 * radiation},
      {"HGAPM4 = HGAS + HGAPR", block.HGAPM4, gas + radiation,
       half_ulp(block.HGAPM4) + half_ulp(block.HGAS) + half_ulp(block.HGAPR) + 1E-7 * gas +
           1E-7 * radiation},
      {"TS = TCI + FDF q' / (2 pi R HGAPM4)", TS, carried, 0.005 + 2 * half_ulp(TS)},
  };
  return table;
}

std::vector<CheckedTable> built_checked_tables() {
  return {textbook_table(), annular_table(), annular_power_profile_table(), hot_gap_table(),
          gapcon_open_gap_table()};
}

std::string built_tables_markdown() {
  std::string text;
  for (const CheckedTable& table : built_checked_tables()) {
    text += checked_table_markdown(table, false);
  }
  return text;
}

}  // namespace rodheat::verification
