#include "verification/markdown.hpp"

#include <cstdio>
#include <string>

#include "verification/rod_rows.hpp"
#include "verification/rows.hpp"

namespace rodheat::verification {

std::string checked_table_markdown(const CheckedTable& table, bool folded) {
  std::string text = "### " + table.title + "\n\nTolerance: " + table.tolerance + ".\n\n";
  if (folded) text += line("<details><summary>%zu rows</summary>\n\n", table.rows.size());
  text += "| case | model (" + table.unit + ") | analytic | difference | tolerance |\n";
  text += "|---|---:|---:|---:|---:|\n";
  for (const CheckedRow& row : table.rows) {
    text += line("| %s | %.4f | %.4f | %+.1e | %.1e |\n", row.label.c_str(), row.model,
                 row.analytic, row.model - row.analytic, row.tolerance);
  }
  if (folded) text += "\n</details>\n";
  return text + "\n";
}

namespace {

std::string interior_comparison_table() {
  std::string text =
      "### Classic against integral interior, reference rod\n\n"
      "| gap model | QLIN (kW/ft) | surface (F) | TO - surface, classic | integral | classic - "
      "integral (F) | share | T34 - surface, classic - integral (F) | share |\n"
      "|---|---:|---:|---:|---:|---:|---:|---:|---:|\n";
  for (const InteriorComparison& row : interior_comparison()) {
    const double classic_rise = row.classic_centre - row.surface;
    const double integral_rise = row.integral_centre - row.surface;
    const double classic_outer = row.classic_three_quarter - row.surface;
    const double integral_outer = row.integral_three_quarter - row.surface;
    text +=
        line("| %s | %.0f | %.1f | %.1f | %.1f | %+.1f | %+.1f %% | %+.1f | %+.1f %% |\n",
             std::string(model_name(row.model)).c_str(), row.QLIN, row.surface, classic_rise,
             integral_rise, classic_rise - integral_rise,
             100 * (classic_rise - integral_rise) / integral_rise, classic_outer - integral_outer,
             100 * (classic_outer - integral_outer) / integral_outer);
  }
  return text + "\n";
}

std::string radiation_comparison_table() {
  std::string text =
      "### Classic against grey-body radiation, Dean model, reference rod at 6 kW/ft\n\n"
      "| EMFUEL = EMCLAD | HGAPR classic | HGAPR grey-body | TSD classic (F) | TSD grey-body "
      "(F) |\n"
      "|---:|---:|---:|---:|---:|\n";
  for (const RadiationComparison& row : radiation_comparison()) {
    text += line("| %g | %.2f | %.2f | %.1f | %.1f |\n", row.emissivity, row.classic_HGAPR,
                 row.grey_body_HGAPR, row.classic_TSD, row.grey_body_TSD);
  }
  return text;
}

}  // namespace

std::string tables_markdown() {
  std::string text = checked_table_markdown(film_table(), false) +
                     checked_table_markdown(cladding_table(), false) +
                     checked_table_markdown(integral_interior_table(), true) +
                     checked_table_markdown(constant_conductivity_table(), false) +
                     checked_table_markdown(grey_body_table(), false);
  text += interior_comparison_table() + radiation_comparison_table();
  return text + "\n" + checked_table_markdown(rod_energy_balance_table(), false) +
         checked_table_markdown(chopped_cosine_table(), true) +
         checked_table_markdown(flat_shape_table(), false) +
         checked_table_markdown(slice_results_table(), false);
}

std::string profile_csv() {
  std::string text = "radius_fraction,classic_F,integral_F\n";
  for (const ProfilePoint& point : dean_profile_at_14()) {
    const std::string classic = point.classic ? line("%.2f", *point.classic) : "";
    text += line("%.3f,%s,%.2f\n", point.radius_fraction, classic.c_str(), point.integral);
  }
  return text;
}

}  // namespace rodheat::verification
