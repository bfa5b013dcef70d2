#include "rodheat/quantities.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "library/decimal_text.hpp"
#include "model/unit_constants.hpp"

namespace rodheat {

namespace {

// The float inputs by table position; ISS (position 10) is the integer flag.
constexpr std::size_t kIssIndex = 10;
constexpr std::array<float CaseInput::*, kInputCount> kFloatFields = {
    &CaseInput::QLIN,   &CaseInput::HFILM,  &CaseInput::TBULK, &CaseInput::DPEL,
    &CaseInput::DROD,   &CaseInput::CLTHK,  &CaseInput::XHE,   &CaseInput::XXE,
    &CaseInput::FDF,    &CaseInput::PCON,   nullptr,           &CaseInput::ALPHA,
    &CaseInput::EMFUEL, &CaseInput::EMCLAD, &CaseInput::EMPC,  &CaseInput::HMEYER,
    &CaseInput::RPEL,   &CaseInput::RCLAD,  &CaseInput::GAP};

// Conversion factors to SI, each from the exact definitions of the units:
// 1 ft = 0.3048 m, 1 in = 25.4 mm, 1 BTU/hr = 0.29307107 W, 1 lbm =
// 0.45359237 kg, 1 BTU/lbm-F = 4.1868 kJ/kg-K (the International Table BTU),
// 1 psi = 1 lbf/in2 with g = 9.80665 m/s2.
constexpr double kKilowattPerMetrePerKilowattPerFoot = 1 / 0.3048;
constexpr double kWattPerMetre2KelvinPerBtu = kWattPerBtuConductance;  // W/m2K per BTU/hr-ft2-F
constexpr double kWattPerMetreKelvinPerBtu = 1.730734666;              // W/mK per BTU/hr-ft-F
constexpr double kMillimetrePerInch = 25.4;
constexpr double kMicrometrePerMicroInch = 0.0254;
constexpr double kKilogramPerSecondPerPoundPerHour = 0.45359237 / 3600;
constexpr double kKilojoulePerKilogramKelvinPerBtu = 4.1868;  // per BTU/lbm-F
constexpr double kMegapascalPerPsi = 0.45359237 * 9.80665 / (0.0254 * 0.0254) * 1E-6;
constexpr double kCubicCentimetrePerCubicInch = 2.54 * 2.54 * 2.54;

double si_scale(QuantityKind kind) {
  switch (kind) {
    case QuantityKind::heat_rate:
      return kKilowattPerMetrePerKilowattPerFoot;
    case QuantityKind::conductance:
      return kWattPerMetre2KelvinPerBtu;
    case QuantityKind::length:
      return kMillimetrePerInch;
    case QuantityKind::roughness:
      return kMicrometrePerMicroInch;
    case QuantityKind::conductivity:
      return kWattPerMetreKelvinPerBtu;
    case QuantityKind::mass_flow:
      return kKilogramPerSecondPerPoundPerHour;
    case QuantityKind::specific_heat:
      return kKilojoulePerKilogramKelvinPerBtu;
    case QuantityKind::inverse_length:
      return 1 / kMillimetrePerInch;
    case QuantityKind::temperature_difference:
      return 1 / 1.8;
    case QuantityKind::pressure:
    case QuantityKind::stress:
      return kMegapascalPerPsi;
    case QuantityKind::volume:
      return kCubicCentimetrePerCubicInch;
    default:
      return 1;
  }
}

}  // namespace

bool same_name(std::string_view a, std::string_view b) {
  auto fold = [](char c) {
    return c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return fold(x) == fold(y); });
}

namespace {

// The opt-in inputs by position after the case record's (float& or const float&).
template <typename Input>
auto& opt_in_field(Input& input, std::size_t index) {
  switch (index - kInputCount) {
    case 0:
      return input.fuel.BURNUP;
    case 1:
      return input.fuel.GADOLINIA;
    case 2:
      return input.fuel.DENSITY;
    case 3:
      return input.fuel.KAPPA;
    case 4:
      return input.factors.FUEL_K_FACTOR;
    case 5:
      return input.factors.CLAD_K_FACTOR;
    case 6:
      return input.factors.GAP_H_FACTOR;
    case 7:
      return input.built.HOLE;
    case 8:
      return input.built.TWALL;
    case 9:
      return input.built.FUEL_K;
    case 10:
      return input.built.HGAP_FIXED;
    case 11:
      return input.built.GAS_PRESSURE;
    case 12:
      return input.built.RESINTERING;
    case 13:
      return input.built.CREEP_STRAIN;
    case 14:
      return input.built.COOLANT_PRESSURE;
    default:
      return input.built.P_CONTACT_GIVEN;
  }
}

// Two input values alike, NaN (TWALL's none) alike to NaN.
bool same_value(float a, float b) {
  return a == b || (a != a && b != b);
}

}  // namespace

const InputQuantity& input_quantity(std::size_t index) {
  if (index < kInputCount) return kInputQuantities[index];
  if (index < kInputCount + kOptInInputCount) return kOptInInputQuantities[index - kInputCount];
  return kBuiltInputQuantities[index - kInputCount - kOptInInputCount];
}

namespace {

// True when an input from position `first` up to `end` is away from its default.
bool away_from_defaults(const CaseInput& input, std::size_t first, std::size_t end) {
  const CaseInput defaults;
  for (std::size_t i = first; i < end; ++i) {
    if (!same_value(opt_in_field(input, i), opt_in_field(defaults, i))) return true;
  }
  return false;
}

// True when an option from position `first` up to `end` is not classic.
bool opts_in(const PhysicsOptions& physics, std::size_t first, std::size_t end) {
  for (std::size_t option = first; option < end; ++option) {
    if (physics_choice(physics, option) != physics_choices(option).front()) return true;
  }
  return false;
}

}  // namespace

// GAS_PRESSURE is the gapcon model's; the inputs of the pellet at burnup follow it.
constexpr std::size_t kGasPressureIndex = input_position("GAS_PRESSURE");
constexpr std::size_t kFirstBurnupInput = kGasPressureIndex + 1;

bool uses_built_physics(const CaseInput& input) {
  return input.physics.fuel_conductivity == FuelConductivity::constant ||
         opts_in(input.physics, kFirstBuiltOption, kGapModelsOption) ||
         away_from_defaults(input, kInputCount + kOptInInputCount, kGasPressureIndex);
}

bool uses_gapcon(const CaseInput& input) {
  return input.physics.gap_models == GapModelSet::all ||
         away_from_defaults(input, kGasPressureIndex, kFirstBurnupInput);
}

bool uses_pellet_at_burnup(const CaseInput& input) {
  return input.physics.gap_state == GapState::as_fabricated ||
         away_from_defaults(input, kFirstBurnupInput, kEveryInputCount);
}

bool uses_fuel_physics(const CaseInput& input) {
  return opts_in(input.physics, kFirstCorrelationOption, kPhysicsOptionCount) ||
         away_from_defaults(input, kInputCount, kEveryInputCount);
}

ColumnSet column_set(const CaseInput& input) {
  if (uses_pellet_at_burnup(input)) return ColumnSet::at_burnup;
  if (uses_gapcon(input)) return ColumnSet::gapcon;
  if (uses_built_physics(input)) return ColumnSet::built;
  return uses_fuel_physics(input) ? ColumnSet::fuel : ColumnSet::classic;
}

std::size_t shown_input_count(ColumnSet set) {
  switch (set) {
    case ColumnSet::classic:
      return kInputCount;
    case ColumnSet::fuel:
      return kInputCount + kOptInInputCount;
    case ColumnSet::built:
      return kGasPressureIndex;
    case ColumnSet::gapcon:
      return kFirstBurnupInput;
    case ColumnSet::at_burnup:
      break;
  }
  return kEveryInputCount;
}

ColumnSet input_column_set(std::size_t index) {
  if (index < shown_input_count(ColumnSet::classic)) return ColumnSet::classic;
  if (index < shown_input_count(ColumnSet::fuel)) return ColumnSet::fuel;
  if (index < shown_input_count(ColumnSet::built)) return ColumnSet::built;
  if (index < shown_input_count(ColumnSet::gapcon)) return ColumnSet::gapcon;
  return ColumnSet::at_burnup;
}

std::size_t shown_hot_gap_count(ColumnSet set) {
  return set == ColumnSet::at_burnup ? kHotGapColumnCount : kBuiltHotGapColumnCount;
}

std::size_t shown_option_count(ColumnSet set) {
  switch (set) {
    case ColumnSet::classic:
      return kFirstCorrelationOption;
    case ColumnSet::fuel:
      return kFirstBuiltOption;
    case ColumnSet::built:
      return kGapModelsOption;
    case ColumnSet::gapcon:
    case ColumnSet::at_burnup:
      break;
  }
  return kPhysicsOptionCount;
}

double input_value(const CaseInput& input, std::size_t index) {
  if (index == kIssIndex) return input.ISS;
  if (index >= kInputCount) return opt_in_field(input, index);
  return input.*kFloatFields[index];
}

void set_input_value(CaseInput& input, std::size_t index, double value) {
  if (index == kIssIndex) {
    const bool fits = std::trunc(value) == value &&
                      value >= std::numeric_limits<std::int32_t>::min() &&
                      value <= std::numeric_limits<std::int32_t>::max();
    input.ISS = fits ? static_cast<std::int32_t>(value) : kNotAFlag;
  } else if (index >= kInputCount) {
    opt_in_field(input, index) = static_cast<float>(value);
  } else {
    input.*kFloatFields[index] = static_cast<float>(value);
  }
}

bool is_named(const InputQuantity& quantity, std::string_view name) {
  return same_name(name, quantity.name) || same_name(name, quantity.alias);
}

std::optional<std::size_t> find_input(std::string_view name) {
  for (std::size_t i = 0; i < kEveryInputCount; ++i) {
    if (is_named(input_quantity(i), name)) return i;
  }
  return std::nullopt;
}

std::string_view model_name(GapModel model) {
  switch (model) {
    case GapModel::dean:
      return "dean";
    case GapModel::ross_stoute:
      return "ross_stoute";
    case GapModel::weisman_mcdonald:
      return "weisman_mcdonald";
    case GapModel::gapcon:
      return "gapcon";
  }
  return "dean";
}

std::string_view model_title(GapModel model) {
  switch (model) {
    case GapModel::dean:
      return "Dean";
    case GapModel::ross_stoute:
      return "Ross/Stoute";
    case GapModel::weisman_mcdonald:
      return "Weisman/McDonald";
    case GapModel::gapcon:
      return "GAPCON";
  }
  return "Dean";
}

bool has_model_row(const CaseInput& input, GapModel model) {
  switch (model) {
    case GapModel::weisman_mcdonald:
      return input.PCON <= 0;
    case GapModel::gapcon:
      return input.physics.gap_models == GapModelSet::all;
    default:
      return true;
  }
}

std::array<std::optional<float>, kResultColumnCount> result_row(const CaseResult& result,
                                                                GapModel model) {
  // Positions in kResultColumns.
  enum : std::size_t {
    TCO,
    TCI,
    TS,
    HGAP,
    TSD,
    TSR,
    TSW,
    T34,
    T12,
    T14,
    TO,
    HGAPM1,
    HGAPR,
    HGAPM2,
    HSOLID,
    HGAS,
    HGAPM3,
    FCON,
    FAC,
    XKMIX
  };
  std::array<std::optional<float>, kResultColumnCount> row;
  if (result.cladding) {
    row[TCO] = result.cladding->TCO;
    row[TCI] = result.cladding->TCI;
  }
  // A point inside an annular pellet's hole (NaN) has no temperature.
  const auto point = [](float T) { return T == T ? std::optional(T) : std::nullopt; };
  auto interior = [&row, &point](const auto& block) {
    row[T34] = point(block.T34);
    row[T12] = point(block.T12);
    row[T14] = point(block.T14);
    row[TO] = block.TO;
    row[XKMIX] = block.XKMIX;
  };
  if (model == GapModel::dean && result.dean) {
    interior(*result.dean);
    row[TS] = row[TSD] = result.dean->TSD;
    row[HGAP] = row[HGAPM1] = result.dean->HGAPM1;
    row[HGAPR] = result.dean->HGAPR;
  } else if (model == GapModel::ross_stoute && result.ross_stoute) {
    interior(*result.ross_stoute);
    row[TS] = row[TSR] = result.ross_stoute->TSR;
    row[HGAP] = row[HGAPM2] = result.ross_stoute->HGAPM2;
    row[HSOLID] = result.ross_stoute->HSOLID;
    row[HGAS] = result.ross_stoute->HGAS;
  } else if (model == GapModel::weisman_mcdonald && result.weisman_mcdonald) {
    interior(*result.weisman_mcdonald);
    row[TS] = row[TSW] = result.weisman_mcdonald->TSW;
    row[HGAP] = row[HGAPM3] = result.weisman_mcdonald->HGAPM3;
    row[FCON] = result.weisman_mcdonald->FCON;
    row[FAC] = result.weisman_mcdonald->FAC;
  } else if (model == GapModel::gapcon && result.gapcon) {
    interior(*result.gapcon);
    row[TS] = result.gapcon->TSG;
    row[HGAP] = result.gapcon->HGAPM4;
    row[HGAS] = result.gapcon->HGAS;
    row[HGAPR] = result.gapcon->HGAPR;
    // The solid term of a gap as fabricated, or of a contact pressure given.
    const bool contact = result.hot_gap[static_cast<std::size_t>(GapModel::gapcon)].has_value();
    if (contact || result.gapcon->HSOLID != 0) row[HSOLID] = result.gapcon->HSOLID;
  }
  return row;
}

std::array<std::optional<float>, kFuelColumnCount> fuel_row(const CaseResult& result,
                                                            GapModel model) {
  std::array<std::optional<float>, kFuelColumnCount> row;
  row[0] = result.TMELT;
  const auto& pellet = result.pellet[static_cast<std::size_t>(model)];
  if (pellet) {
    row[1] = pellet->TAVG;
    row[2] = pellet->TEFF;
    row[3] = pellet->MARGIN;
  }
  return row;
}

std::array<std::optional<float>, kHotGapColumnCount> hot_gap_row(const CaseResult& result,
                                                                 GapModel model) {
  std::array<std::optional<float>, kHotGapColumnCount> row;
  const auto& gap = result.hot_gap[static_cast<std::size_t>(model)];
  if (gap) {
    row = {gap->GAP_HOT,  gap->U_FUEL,    gap->U_CLAD,    gap->U_RELOC,  gap->closed ? 1.0f : 0.0f,
           gap->GAP_MECH, gap->U_DENS,    gap->U_SWELL,   gap->U_GSWELL, gap->U_ELASTIC,
           gap->U_CREEP,  gap->P_CONTACT, gap->SIGMA_HOOP};
  }
  return row;
}

const ResultColumn& output_column(std::size_t index) {
  if (index < kResultColumnCount) return kResultColumns[index];
  index -= kResultColumnCount;
  if (index < kFuelColumnCount) return kFuelColumns[index];
  index -= kFuelColumnCount;
  return index < kHotGapColumnCount ? kHotGapColumns[index]
                                    : kLifeOutputColumns[index - kHotGapColumnCount];
}

std::array<std::optional<float>, kOutputColumnCount> output_row(const CaseResult& result,
                                                                GapModel model) {
  std::array<std::optional<float>, kOutputColumnCount> row;
  const auto results = result_row(result, model);
  const auto fuel = fuel_row(result, model);
  const auto gap = hot_gap_row(result, model);
  std::copy(results.begin(), results.end(), row.begin());
  std::copy(fuel.begin(), fuel.end(), row.begin() + kResultColumnCount);
  std::copy(gap.begin(), gap.end(), row.begin() + kResultColumnCount + kFuelColumnCount);
  return row;
}

std::string_view unit_name(QuantityKind kind, UnitSystem units) {
  const bool si = units == UnitSystem::si;
  switch (kind) {
    case QuantityKind::heat_rate:
      return si ? "kW/m" : "kW/ft";
    case QuantityKind::conductance:
      return si ? "W/m2K" : "BTU/hr-ft2-F";
    case QuantityKind::temperature:
      return si ? "C" : "F";
    case QuantityKind::temperature_difference:
      return si ? "K" : "F";
    case QuantityKind::burnup:
      return "GWd/tU";
    case QuantityKind::percent:
      return "wt %";
    case QuantityKind::inverse_length:
      return si ? "1/mm" : "1/in";
    case QuantityKind::length:
      return si ? "mm" : "in";
    case QuantityKind::roughness:
      return si ? "um" : "micro-in";
    case QuantityKind::conductivity:
      return si ? "W/mK" : "BTU/hr-ft-F";
    case QuantityKind::mass_flow:
      return si ? "kg/s" : "lbm/hr";
    case QuantityKind::specific_heat:
      return si ? "kJ/kg-K" : "BTU/lbm-F";
    case QuantityKind::pressure:
      return si ? "MPa" : "psia";
    case QuantityKind::stress:
      return si ? "MPa" : "psi";
    case QuantityKind::density:
      return "kg/m3";
    case QuantityKind::volume:
      return si ? "cm3" : "in3";
    case QuantityKind::micrometre:
      return "um";
    case QuantityKind::fast_flux:
      return "n/m2-s";
    case QuantityKind::flux_factor:
      return "n/m2-s per W/m";
    case QuantityKind::time:
      return "days";
    case QuantityKind::as_entered:
      return "as entered";
    case QuantityKind::ratio:
    case QuantityKind::flag:
      return "";
  }
  return "";
}

double to_units(QuantityKind kind, double model_value, UnitSystem units) {
  if (units == UnitSystem::us) return model_value;
  if (kind == QuantityKind::temperature) return (model_value - 32) / 1.8;
  return model_value * si_scale(kind);
}

double from_units(QuantityKind kind, double value, UnitSystem units) {
  if (units == UnitSystem::us) return value;
  if (kind == QuantityKind::temperature) return value * 1.8 + 32;
  return value / si_scale(kind);
}

bool beyond_input_range(double model_value) {
  // Half a unit in the last place above the largest float: from there on a
  // double rounds to infinity.
  constexpr double kFirstBeyond = 0x1.ffffffp+127;
  return std::isfinite(model_value) && std::fabs(model_value) >= kFirstBeyond;
}

namespace {

// The decimals of few significant digits near a converted value, each as the
// double its text reads as, for the search of the fewest digits that give
// the model float back.
class NearDecimals {
 public:
  explicit NearDecimals(double value)
      : negative_(value < 0), magnitude_(std::fabs(value)), decade_(decade_of(magnitude_)) {}

  // The decimals of `digits` significant digits just below and just above
  // the value, the nearer first, for `take` to accept; the first accepted.
  template <typename Take>
  std::optional<double> first_taken(int digits, Take take) const {
    const int exponent = decade_ - digits + 1;
    const double scaled = scaled_by_ten(magnitude_, -exponent);
    const double below = std::floor(scaled);
    const bool above_nearer = scaled - below > 0.5;
    for (const double digits_value :
         {above_nearer ? below + 1 : below, above_nearer ? below : below + 1}) {
      if (digits_value <= 0) continue;
      const double decimal = decimal_value(static_cast<std::uint64_t>(digits_value), exponent);
      const double candidate = negative_ ? -decimal : decimal;
      if (take(candidate)) return candidate;
    }
    return std::nullopt;
  }

 private:
  static double scaled_by_ten(double value, int power) {
    static constexpr std::array<double, 23> kPowers = {
        1E0,  1E1,  1E2,  1E3,  1E4,  1E5,  1E6,  1E7,  1E8,  1E9,  1E10, 1E11,
        1E12, 1E13, 1E14, 1E15, 1E16, 1E17, 1E18, 1E19, 1E20, 1E21, 1E22};
    const int places = power < 0 ? -power : power;
    const double ten_to_places =
        places < static_cast<int>(kPowers.size()) ? kPowers[places] : std::pow(10.0, places);
    return power >= 0 ? value * ten_to_places : value / ten_to_places;
  }

  // The power of ten of the leading digit: from the binary exponent, then
  // corrected by a comparison.
  static int decade_of(double magnitude) {
    int binary_exponent = 0;
    std::frexp(magnitude, &binary_exponent);
    int decade = static_cast<int>(std::floor((binary_exponent - 1) * 0.30102999566398120));
    if (scaled_by_ten(magnitude, -decade) < 1) --decade;
    if (scaled_by_ten(magnitude, -decade) >= 10) ++decade;
    return decade;
  }

  bool negative_;
  double magnitude_;
  int decade_;
};

// The shown float of shown_value. Where the float is of more than 6 digits,
// `checked` holds it with the shortest text its check wrote (size 0
// otherwise: a check that fails forgets its text).
float shown_float(QuantityKind kind, float model_value, UnitSystem units, ShownNumber& checked) {
  checked.size = 0;
  const double converted = to_units(kind, model_value, units);
  if (units == UnitSystem::us || !std::isfinite(converted) || converted == 0) {
    return static_cast<float>(converted);
  }
  // The converted value to the fewest significant digits whose text, typed
  // in, gives the model float back: 0.42 in reads 10.668 mm, not the noise
  // of 10.667999, and a shown value given back as an input is the same case.
  // The shown float is written as its shortest text; up to 6 digits that is
  // the decimal itself, with more it is checked as written.
  const auto gives_back = [&](double shown) {
    return static_cast<float>(from_units(kind, shown, units)) == model_value;
  };
  const auto written_gives_back = [&](float shown) {
    checked.value = shown;
    checked.size = 0;
    if (!std::isfinite(shown)) return false;
    const auto size = static_cast<std::size_t>(write_shortest_text(checked.text.data(), shown) -
                                               checked.text.data());
    if (!gives_back(shortest_text_value(std::string_view(checked.text.data(), size)))) return false;
    checked.size = size;
    return true;
  };
  const auto shows_back = [&](int digits) {
    return [&gives_back, &written_gives_back, digits](double shown) {
      return gives_back(shown) && (digits <= 6 || written_gives_back(static_cast<float>(shown)));
    };
  };
  // Most values need 6 to 8 digits: the search starts at 6 and walks down
  // while fewer still give the float back, or up until one does.
  const NearDecimals near(converted);
  int digits = 6;
  std::optional<double> shown = near.first_taken(digits, shows_back(digits));
  if (shown) {
    while (digits > 1) {
      const std::optional<double> fewer = near.first_taken(digits - 1, shows_back(digits - 1));
      if (!fewer) break;
      shown = fewer;
      --digits;
    }
    return static_cast<float>(*shown);
  }
  while (++digits < std::numeric_limits<float>::max_digits10) {
    if ((shown = near.first_taken(digits, shows_back(digits)))) return static_cast<float>(*shown);
  }
  return static_cast<float>(converted);
}

}  // namespace

float shown_value(QuantityKind kind, float model_value, UnitSystem units) {
  ShownNumber checked;
  return shown_float(kind, model_value, units, checked);
}

void show_number(QuantityKind kind, float model_value, UnitSystem units, ShownNumber& number) {
  static_assert(std::tuple_size_v<decltype(ShownNumber::text)> == kShortestTextRoom);
  const float value = shown_float(kind, model_value, units, number);
  if (number.size == 0) {
    number.value = value;
    number.size = static_cast<std::size_t>(write_shortest_text(number.text.data(), value) -
                                           number.text.data());
  }
}

namespace {

// The choice of an enumeration whose name, as `name` spells it, is the
// text: the first (default) choice or one of the others; nullopt for any
// other text.
template <typename Choice, typename... Others>
std::optional<Choice> parse_choice(std::string_view text, std::string_view (*name)(Choice),
                                   Others... others) {
  for (const Choice choice : {Choice{}, others...}) {
    if (same_name(text, name(choice))) return choice;
  }
  return std::nullopt;
}

}  // namespace

std::optional<UnitSystem> parse_unit_system(std::string_view text) {
  return parse_choice(text, unit_system_name, UnitSystem::si);
}

std::string_view unit_system_name(UnitSystem units) {
  return units == UnitSystem::si ? "si" : "us";
}

std::optional<InteriorMethod> parse_interior(std::string_view text) {
  return parse_choice(text, interior_name, InteriorMethod::integral);
}

std::optional<RadiationForm> parse_radiation(std::string_view text) {
  return parse_choice(text, radiation_name, RadiationForm::grey_body);
}

std::optional<FuelConductivity> parse_fuel_conductivity(std::string_view text) {
  return parse_choice(text, fuel_conductivity_name, FuelConductivity::nfi,
                      FuelConductivity::constant);
}

std::optional<CladdingConductivity> parse_cladding_conductivity(std::string_view text) {
  return parse_choice(text, cladding_conductivity_name, CladdingConductivity::matpro);
}

std::optional<GasConductivity> parse_gas_conductivity(std::string_view text) {
  return parse_choice(text, gas_conductivity_name, GasConductivity::brokaw);
}

std::optional<GapConductance> parse_gap_conductance(std::string_view text) {
  return parse_choice(text, gap_conductance_name, GapConductance::fixed);
}

std::string_view fuel_conductivity_name(FuelConductivity model) {
  switch (model) {
    case FuelConductivity::nfi:
      return "nfi";
    case FuelConductivity::constant:
      return "constant";
    case FuelConductivity::classic:
      break;
  }
  return "classic";
}

std::optional<GapModelSet> parse_gap_models(std::string_view text) {
  return parse_choice(text, gap_models_name, GapModelSet::all);
}

std::string_view gap_models_name(GapModelSet models) {
  return models == GapModelSet::all ? "all" : "classic";
}

std::optional<GapState> parse_gap_state(std::string_view text) {
  return parse_choice(text, gap_state_name, GapState::as_fabricated);
}

std::string_view gap_state_name(GapState state) {
  return state == GapState::as_fabricated ? "as-fabricated" : "hot";
}

std::string_view gap_conductance_name(GapConductance mode) {
  return mode == GapConductance::fixed ? "fixed" : "classic";
}

std::string_view cladding_conductivity_name(CladdingConductivity model) {
  return model == CladdingConductivity::matpro ? "matpro" : "classic";
}

std::string_view gas_conductivity_name(GasConductivity model) {
  return model == GasConductivity::brokaw ? "brokaw" : "classic";
}

std::optional<PhysicsOptions> parse_physics_preset(std::string_view text, std::int32_t ISS) {
  if (same_name(text, "classic")) return PhysicsOptions{};
  const bool best_estimate = same_name(text, "best-estimate");
  if (!best_estimate && !same_name(text, "modern")) return std::nullopt;
  PhysicsOptions modern{InteriorMethod::integral, RadiationForm::grey_body, FuelConductivity::nfi,
                        ISS == 1 ? CladdingConductivity::classic : CladdingConductivity::matpro,
                        GasConductivity::brokaw};
  if (best_estimate) {
    modern.gap_state = GapState::as_fabricated;
    modern.gap_models = GapModelSet::all;
  }
  return modern;
}

std::string_view interior_name(InteriorMethod method) {
  return method == InteriorMethod::integral ? "integral" : "classic";
}

std::string_view radiation_name(RadiationForm form) {
  return form == RadiationForm::grey_body ? "grey-body" : "classic";
}

}  // namespace rodheat
