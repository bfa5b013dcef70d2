// rodheat properties --temperature T|FROM:TO:STEP ...: every conductivity
// correlation, classic and opt-in, and the melting point, at temperatures.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/case_format.hpp"
#include "cli/command_actions.hpp"
#include "cli/number_text.hpp"
#include "cli/output_file.hpp"
#include "cli/standard_error.hpp"
#include "cli/sweep_axes.hpp"
#include "cli/usage_error.hpp"
#include "rodheat/properties.hpp"

namespace rodheat::cli {
namespace {

struct PropertiesOptions {
  std::string temperature;
  double burnup = 0;
  double gadolinia = 0;
  double density = 0.95;
  double xhe = 1;
  double xxe = 0;
  double heat_rate = 6;  // kW/ft, or kW/m with --units si
  // The pellet at burnup against burnup, and the closed gap's solid term
  // against contact pressure, in place of the rows against temperature.
  std::string burnups;
  double resintering = 100;  // kg/m3
  std::string contact_pressures;
  // The roughnesses, micro-inch or um with --units si; NaN: the reference rod's.
  double rpel = std::numeric_limits<double>::quiet_NaN();
  double rclad = std::numeric_limits<double>::quiet_NaN();
  std::string units;
  std::string format;
  std::string output;
};

// The columns after the temperature, each a correlation at the options' state.
struct PropertyColumn {
  std::string_view name;
  QuantityKind kind;
  double (*value)(const PropertiesOptions& o, double T, UnitSystem units);
};

constexpr std::array<PropertyColumn, 11> kPropertyColumns = {{
    {"fuel_classic", QuantityKind::conductivity,
     [](const PropertiesOptions& o, double T, UnitSystem u) {
       return properties::fuel_conductivity(FuelConductivity::classic, T, o.burnup, o.gadolinia,
                                            o.density, u);
     }},
    {"fuel_nfi", QuantityKind::conductivity,
     [](const PropertiesOptions& o, double T, UnitSystem u) {
       return properties::fuel_conductivity(FuelConductivity::nfi, T, o.burnup, o.gadolinia,
                                            o.density, u);
     }},
    {"cladding_classic_zircaloy", QuantityKind::conductivity,
     [](const PropertiesOptions&, double T, UnitSystem u) {
       return properties::cladding_conductivity(CladdingConductivity::classic, T, 0, u);
     }},
    {"cladding_classic_stainless", QuantityKind::conductivity,
     [](const PropertiesOptions&, double T, UnitSystem u) {
       return properties::cladding_conductivity(CladdingConductivity::classic, T, 1, u);
     }},
    {"cladding_matpro", QuantityKind::conductivity,
     [](const PropertiesOptions&, double T, UnitSystem u) {
       return properties::cladding_conductivity(CladdingConductivity::matpro, T, 0, u);
     }},
    {"gas_classic", QuantityKind::conductivity,
     [](const PropertiesOptions& o, double T, UnitSystem u) {
       return properties::gas_conductivity(GasConductivity::classic, T, o.xhe, o.xxe, u);
     }},
    {"gas_brokaw", QuantityKind::conductivity,
     [](const PropertiesOptions& o, double T, UnitSystem u) {
       return properties::gas_conductivity(GasConductivity::brokaw, T, o.xhe, o.xxe, u);
     }},
    {"TMELT", QuantityKind::temperature,
     [](const PropertiesOptions& o, double, UnitSystem u) {
       return properties::melting_temperature(o.burnup, o.gadolinia, u);
     }},
    {"fuel_growth", QuantityKind::ratio,
     [](const PropertiesOptions&, double T, UnitSystem u) {
       return properties::fuel_thermal_growth(T, u);
     }},
    {"cladding_growth", QuantityKind::ratio,
     [](const PropertiesOptions&, double T, UnitSystem u) {
       return properties::cladding_thermal_growth(T, u);
     }},
    {"relocation", QuantityKind::ratio,
     [](const PropertiesOptions& o, double, UnitSystem u) {
       return properties::relocation(o.heat_rate, o.burnup, u);
     }},
}};

// The temperatures of T, FROM:TO:STEP (TO included when it lies on the grid)
// or T1,T2,..., as --vary reads its values; at most 100000 of them.
std::vector<double> temperatures_of(const std::string& given) {
  constexpr double kMostTemperatures = 100000;
  return parse_values(given, "--temperature '" + given + "'", kMostTemperatures);
}

// A value as the commands write numbers: the shortest decimal of its float;
// empty where the correlation has none (the Zircaloy strain above its range).
std::string number(double value) {
  std::string text;
  if (!std::isnan(value)) append_float(text, static_cast<float>(value));
  return text;
}

// A document: a header, then one row of texts per value of its first column;
// the kind of each column gives its unit.
struct PropertyDocument {
  std::vector<std::vector<std::string>> rows;
  std::vector<QuantityKind> kinds;
};

// The rows against temperature.
PropertyDocument property_rows(const PropertiesOptions& options,
                               const std::vector<double>& temperatures, UnitSystem units) {
  PropertyDocument document{{{"T"}}, {QuantityKind::temperature}};
  for (const PropertyColumn& column : kPropertyColumns) {
    document.rows.front().emplace_back(column.name);
    document.kinds.push_back(column.kind);
  }
  for (const double T : temperatures) {
    std::vector<std::string> row{number(T)};
    for (const PropertyColumn& column : kPropertyColumns) {
      row.push_back(number(column.value(options, T, units)));
    }
    document.rows.push_back(std::move(row));
  }
  return document;
}

// The pellet at burnup against burnup: its linear strains at --resintering,
// --density and --gadolinia, the gaseous swelling at the first temperature.
PropertyDocument burnup_rows(const PropertiesOptions& o, double T, UnitSystem units) {
  PropertyDocument document{
      {{"burnup", "densification", "solid_swelling", "gaseous_swelling"}},
      {QuantityKind::burnup, QuantityKind::ratio, QuantityKind::ratio, QuantityKind::ratio}};
  for (const double burnup : parse_values(o.burnups, "--burnups '" + o.burnups + "'", 100000)) {
    document.rows.push_back({number(burnup),
                             number(properties::densification(burnup, o.resintering, o.density)),
                             number(properties::solid_swelling(burnup, o.density, o.gadolinia)),
                             number(properties::gaseous_swelling(T, burnup, units))});
  }
  return document;
}

// The closed gap's solid term against contact pressure at the first temperature.
PropertyDocument contact_rows(const PropertiesOptions& o, double T, UnitSystem units) {
  PropertyDocument document{{{"P_CONTACT", "HSOLID"}},
                            {QuantityKind::pressure, QuantityKind::conductance}};
  const std::string what = "--contact-pressures '" + o.contact_pressures + "'";
  const CaseInput reference;
  const auto roughness = [&](double given, float of_reference) {
    return std::isnan(given) ? to_units(QuantityKind::roughness, of_reference, units) : given;
  };
  const double rpel = roughness(o.rpel, reference.RPEL);
  const double rclad = roughness(o.rclad, reference.RCLAD);
  for (const double pressure : parse_values(o.contact_pressures, what, 100000)) {
    document.rows.push_back(
        {number(pressure), number(properties::contact_conductance(pressure, T, o.burnup, o.density,
                                                                  rpel, rclad, units))});
  }
  return document;
}

PropertyDocument document_of(const PropertiesOptions& options,
                             const std::vector<double>& temperatures, UnitSystem units) {
  if (!options.burnups.empty()) return burnup_rows(options, temperatures.front(), units);
  if (!options.contact_pressures.empty()) {
    return contact_rows(options, temperatures.front(), units);
  }
  return property_rows(options, temperatures, units);
}

std::string csv_text(const PropertyDocument& document) {
  const auto& rows = document.rows;
  std::string out;
  for (const auto& row : rows) {
    for (std::size_t c = 0; c < row.size(); ++c) (out += c > 0 ? "," : "") += row[c];
    out += '\n';
  }
  return out;
}

std::string json_text(const PropertyDocument& document, UnitSystem units) {
  const auto& rows = document.rows;
  const std::vector<std::string>& names = rows.front();
  std::string out = "{\"units\":{";
  for (std::size_t c = 0; c < names.size(); ++c) {
    out += (c > 0 ? ",\"" : "\"") + names[c] + "\":\"" +
           std::string(unit_name(document.kinds[c], units)) + '"';
  }
  out += "},\"properties\":[";
  for (std::size_t r = 1; r < rows.size(); ++r) {
    out += r > 1 ? ",\n{" : "\n{";
    for (std::size_t c = 0; c < names.size(); ++c) {
      // JSON has no infinity or NaN: a value that is not finite, or none, is null.
      const bool finite =
          !rows[r][c].empty() && std::isfinite(std::strtod(rows[r][c].c_str(), nullptr));
      out += (c > 0 ? ",\"" : "\"") + names[c] + "\":" + (finite ? rows[r][c] : "null");
    }
    out += '}';
  }
  return out + "\n]}\n";
}

std::string table_text(const PropertyDocument& document, UnitSystem units) {
  const auto& rows = document.rows;
  std::vector<std::vector<std::string>> shown = rows;
  std::vector<std::string> unit_row;
  for (const QuantityKind kind : document.kinds) unit_row.emplace_back(unit_name(kind, units));
  shown.insert(shown.begin() + 1, unit_row);
  std::vector<std::size_t> widths(rows.front().size(), 0);
  for (const auto& row : shown) {
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  }
  std::string out;
  for (const auto& row : shown) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      out.append(widths[c] - row[c].size() + (c > 0 ? 2 : 0), ' ');
      out += row[c];
    }
    out += '\n';
  }
  return out;
}

// The warnings of every correlation over the temperatures, each once.
std::vector<std::string> property_warnings(const PropertiesOptions& o,
                                           const std::vector<double>& temperatures,
                                           UnitSystem units) {
  std::vector<std::string> warnings;
  const auto keep = [&warnings](const std::vector<std::string>& more) {
    for (const std::string& warning : more) {
      if (std::find(warnings.begin(), warnings.end(), warning) == warnings.end()) {
        warnings.push_back(warning);
      }
    }
  };
  for (const double T : temperatures) {
    for (const FuelConductivity model : {FuelConductivity::classic, FuelConductivity::nfi}) {
      keep(properties::fuel_warnings(model, T, o.burnup, o.gadolinia, o.density, units));
    }
    keep(properties::cladding_warnings(CladdingConductivity::classic, T, 0, units));
    keep(properties::cladding_warnings(CladdingConductivity::classic, T, 1, units));
    keep(properties::cladding_warnings(CladdingConductivity::matpro, T, 0, units));
    keep(properties::gas_warnings(GasConductivity::classic, T, units));
    keep(properties::gas_warnings(GasConductivity::brokaw, T, units));
  }
  return warnings;
}

int properties_command(const PropertiesOptions& options) {
  const UnitSystem units =
      options.units.empty() ? UnitSystem::us : *parse_unit_system(options.units);
  const std::vector<double> temperatures = temperatures_of(options.temperature);
  PropertyDocument rows;
  std::string warnings;
  try {
    rows = document_of(options, temperatures, units);
    for (const std::string& line : property_warnings(options, temperatures, units)) {
      warnings += "rodheat: warning: " + line + '\n';
    }
  } catch (const properties::PropertyInputError& error) {
    throw UsageError(error.what());
  }
  write_standard_error(warnings);
  OutputFile out(options.output, {});
  const OutputFormat format = options.format.empty()
                                  ? (out.is_terminal() ? OutputFormat::table : OutputFormat::csv)
                                  : *parse_output_format(options.format);
  switch (format) {
    case OutputFormat::table:
      out.write(table_text(rows, units));
      break;
    case OutputFormat::csv:
      out.write(csv_text(rows));
      break;
    case OutputFormat::json:
      out.write(json_text(rows, units));
      break;
  }
  out.finish();
  return 0;
}

}  // namespace

CommandAction add_properties_command(CLI::App& command) {
  auto options = std::make_shared<PropertiesOptions>();
  command.footer(
      "Columns: the fuel conductivity (classic; modified NFI at --burnup, --gadolinia,\n"
      "--density), the cladding conductivity (classic Zircaloy and stainless lines, MATPRO\n"
      "Zircaloy-4), the gap gas conductivity (classic and Brokaw at --xhe, --xxe), TMELT, the\n"
      "free thermal growth from 300 K of the fuel (MATPRO UO2) and the cladding (MATPRO\n"
      "Zircaloy, to 1073.15 K) and the GT relocation at --heat-rate and --burnup, as a\n"
      "fraction of the cold radial gap.\n"
      "With --burnups, rows against burnup instead: the pellet's densification (at\n"
      "--resintering, --density), solid swelling (--gadolinia) and gaseous swelling at the\n"
      "first temperature, each a linear strain. With --contact-pressures, rows against the\n"
      "contact pressure of a closed gap instead: its solid term HSOLID at the first\n"
      "temperature (NFI fuel at --burnup, MATPRO Zircaloy-4, roughnesses --rpel, --rclad).\n\n"
      "Examples:\n  rodheat properties --temperature 500:3500:500 --burnup 40 --units si\n"
      "  rodheat properties --temperature 1200 --burnups 0:60:5 --units si\n"
      "  rodheat properties --temperature 400 --contact-pressures 0:100:10 --units si");
  command.add_option("--temperature", options->temperature, "T, FROM:TO:STEP or T1,T2,...")
      ->required()
      ->type_name("T");
  command.add_option("--burnup", options->burnup, "Burnup, GWd/tU (default 0)")
      ->check(CLI::NonNegativeNumber);
  command.add_option("--gadolinia", options->gadolinia, "Gd2O3 content, wt % (default 0)")
      ->check(CLI::NonNegativeNumber);
  command.add_option("--density", options->density, "Fraction of theoretical density (0.95)")
      ->check(CLI::Range(1E-9, 1.0));
  command.add_option("--xhe", options->xhe, "Helium mole fraction (default 1)")
      ->check(CLI::Range(0.0, 1.0));
  command
      .add_option("--heat-rate", options->heat_rate,
                  "Local linear heat rate of the relocation, kW/ft (kW/m with --units si; "
                  "default 6)")
      ->check(CLI::NonNegativeNumber);
  command.add_option("--xxe", options->xxe, "Xenon mole fraction (default 0)")
      ->check(CLI::Range(0.0, 1.0));
  command.add_option("--burnups", options->burnups, "Rows against burnup: B, FROM:TO:STEP, ...")
      ->type_name("B");
  command
      .add_option("--resintering", options->resintering,
                  "Density gain of a resintering test, kg/m3 (default 100)")
      ->check(CLI::NonNegativeNumber);
  command
      .add_option("--contact-pressures", options->contact_pressures,
                  "Rows against contact pressure: P, FROM:TO:STEP, ... (psia; MPa with --units si)")
      ->type_name("P")
      ->excludes("--burnups");
  command.add_option("--rpel", options->rpel, "Pellet roughness, micro-inch (um in SI; 40)")
      ->check(CLI::PositiveNumber);
  command.add_option("--rclad", options->rclad, "Cladding roughness, micro-inch (um in SI; 20)")
      ->check(CLI::NonNegativeNumber);
  command.add_option("--units", options->units, "us (F, BTU/hr-ft-F) or si (C, W/mK)")
      ->type_name("us|si")
      ->check(CLI::IsMember({"us", "si"}, CLI::ignore_case));
  command.add_option("--format", options->format, "table, csv or json")
      ->type_name("table|csv|json")
      ->check(CLI::IsMember({"table", "csv", "json"}, CLI::ignore_case));
  command.add_option("-o,--output", options->output, "Write the output to FILE")->type_name("FILE");
  return [options] { return properties_command(*options); };
}

}  // namespace rodheat::cli
