#include "verification/built_rows.hpp"

#include <cmath>
#include <cstdio>
#include <limits>

#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"
#include "verification/analytic.hpp"
#include "verification/markdown.hpp"

namespace rodheat::verification {

namespace {

template <typename... Values>
std::string line(const char* format, Values... values) {
  char text[512];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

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
    for (GapModel model : kGapModels) {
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

std::vector<CheckedTable> built_checked_tables() {
  return {textbook_table(), annular_table(), annular_power_profile_table()};
}

std::string built_tables_markdown() {
  std::string text;
  for (const CheckedTable& table : built_checked_tables()) {
    text += checked_table_markdown(table, false);
  }
  return text;
}

}  // namespace rodheat::verification
