// Prints the verification tables as Markdown (`rodheat_verification tables`)
// or the Dean temperature profile at 14 kW/ft as CSV for the plot
// (`rodheat_verification profile`).
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "verification/rows.hpp"

namespace rodheat::verification {

namespace {

std::string formatted(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

void print_checked(const CheckedTable& table) {
  std::printf("### %s\n\nTolerance: %s.\n\n", table.title.c_str(), table.tolerance.c_str());
  std::printf("| case | model (%s) | analytic | difference | tolerance |\n", table.unit.c_str());
  std::printf("|---|---:|---:|---:|---:|\n");
  for (const CheckedRow& row : table.rows) {
    std::printf("| %s | %s | %s | %s | %s |\n", row.label.c_str(),
                formatted("%.4f", row.model).c_str(), formatted("%.4f", row.analytic).c_str(),
                formatted("%+.1e", row.model - row.analytic).c_str(),
                formatted("%.1e", row.tolerance).c_str());
  }
  std::printf("\n");
}

void print_interior_comparison() {
  std::printf("### Classic against integral interior, reference rod\n\n");
  std::printf(
      "| gap model | QLIN (kW/ft) | surface (F) | TO - surface, classic | integral | classic - "
      "integral (F) | share | T34 - surface, classic - integral (F) | share |\n");
  std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|\n");
  for (const InteriorComparison& row : interior_comparison()) {
    const double classic_rise = row.classic_centre - row.surface;
    const double integral_rise = row.integral_centre - row.surface;
    const double classic_outer = row.classic_three_quarter - row.surface;
    const double integral_outer = row.integral_three_quarter - row.surface;
    std::printf("| %s | %.0f | %.1f | %.1f | %.1f | %+.1f | %+.1f %% | %+.1f | %+.1f %% |\n",
                std::string(model_name(row.model)).c_str(), row.QLIN, row.surface, classic_rise,
                integral_rise, classic_rise - integral_rise,
                100 * (classic_rise - integral_rise) / integral_rise,
                classic_outer - integral_outer,
                100 * (classic_outer - integral_outer) / integral_outer);
  }
  std::printf("\n");
}

void print_radiation_comparison() {
  std::printf("### Classic against grey-body radiation, Dean model, reference rod at 6 kW/ft\n\n");
  std::printf(
      "| EMFUEL = EMCLAD | HGAPR classic | HGAPR grey-body | TSD classic (F) | TSD grey-body "
      "(F) |\n");
  std::printf("|---:|---:|---:|---:|---:|\n");
  for (const RadiationComparison& row : radiation_comparison()) {
    std::printf("| %g | %.2f | %.2f | %.1f | %.1f |\n", row.emissivity, row.classic_HGAPR,
                row.grey_body_HGAPR, row.classic_TSD, row.grey_body_TSD);
  }
  std::printf("\n");
}

void print_profile() {
  std::printf("radius_fraction,classic_F,integral_F\n");
  for (const ProfilePoint& point : dean_profile_at_14()) {
    const std::string classic = point.classic ? formatted("%.2f", *point.classic) : "";
    std::printf("%.3f,%s,%.2f\n", point.radius_fraction, classic.c_str(), point.integral);
  }
}

}  // namespace

}  // namespace rodheat::verification

int main(int argc, char** argv) {
  using namespace rodheat::verification;
  const std::string_view what = argc == 2 ? argv[1] : "";
  if (what == "tables") {
    for (const CheckedTable& table : checked_tables()) print_checked(table);
    print_interior_comparison();
    print_radiation_comparison();
    return 0;
  }
  if (what == "profile") {
    print_profile();
    return 0;
  }
  std::fprintf(stderr, "usage: rodheat_verification tables|profile\n");
  return 2;
}
