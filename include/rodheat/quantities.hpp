// The named quantities of a case and of its result: names as the report
// labels them, readable aliases, units, and their conversion to SI.
//
// The model works in English engineering units. In SI, inputs are converted to
// the model's units when they are read and results when they are written:
// kW/ft <-> kW/m, BTU/hr-ft2-F <-> W/m2K, F <-> C, in <-> mm, micro-inch <->
// micrometre, BTU/hr-ft-F <-> W/mK, and for a rod's coolant lbm/hr <-> kg/s and
// BTU/lbm-F <-> kJ/kg-K, and the gap gas pressure psia <-> MPa. PCON, ALPHA, EMPC and HMEYER are
// used by the model in whatever units they were entered, so they pass unchanged.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rodheat/rodheat.hpp"

namespace rodheat {

// The kind of a quantity fixes its units and its conversion.
enum class QuantityKind {
  heat_rate,               // kW/ft, kW/m
  conductance,             // BTU/hr-ft2-F, W/m2K
  temperature,             // F, C
  length,                  // in, mm
  roughness,               // micro-inch, micrometre
  conductivity,            // BTU/hr-ft-F, W/mK
  ratio,                   // dimensionless
  as_entered,              // whatever units the user chose; never converted
  flag,                    // the cladding flag ISS
  mass_flow,               // lbm/hr, kg/s
  specific_heat,           // BTU/lbm-F, kJ/kg-K
  burnup,                  // GWd/tU in both systems
  percent,                 // wt %, in both systems
  inverse_length,          // 1/in, 1/mm
  temperature_difference,  // F, C (K): a scale without an offset
  density,                 // kg/m3 in both systems
  stress,                  // psi, MPa
  pressure,                // psia, MPa
  volume,                  // in3, cm3
  micrometre,              // um in both systems
  fast_flux,               // n/m2-s in both systems
  flux_factor,             // n/m2-s per W/m in both systems
  time,                    // days in both systems
};
// The number of kinds (time stays the last).
inline constexpr std::size_t kQuantityKindCount = static_cast<std::size_t>(QuantityKind::time) + 1;

struct InputQuantity {
  std::string_view name;   // report name: QLIN
  std::string_view alias;  // readable name: heat-rate
  QuantityKind kind;
  std::string_view label;  // what it is
};

inline constexpr std::size_t kInputCount = 19;

inline constexpr std::array<InputQuantity, kInputCount> kInputQuantities = {{
    {"QLIN", "heat-rate", QuantityKind::heat_rate, "local linear heat rate"},
    {"HFILM", "film-coefficient", QuantityKind::conductance, "film coefficient"},
    {"TBULK", "coolant-temperature", QuantityKind::temperature, "coolant bulk temperature"},
    {"DPEL", "pellet-diameter", QuantityKind::length, "pellet diameter"},
    {"DROD", "rod-diameter", QuantityKind::length, "rod diameter"},
    {"CLTHK", "clad-thickness", QuantityKind::length, "cladding thickness"},
    {"XHE", "helium-fraction", QuantityKind::ratio, "helium mole fraction"},
    {"XXE", "xenon-fraction", QuantityKind::ratio, "xenon mole fraction"},
    {"FDF", "flux-depression", QuantityKind::ratio, "flux depression factor"},
    {"PCON", "contact-pressure", QuantityKind::as_entered, "contact pressure (0: open gap)"},
    {"ISS", "stainless", QuantityKind::flag, "cladding: 1 stainless steel, 0 Zircaloy"},
    {"ALPHA", "alpha", QuantityKind::as_entered, "contact conductance factor"},
    {"EMFUEL", "fuel-emissivity", QuantityKind::ratio, "fuel emissivity"},
    {"EMCLAD", "clad-emissivity", QuantityKind::ratio, "cladding emissivity"},
    {"EMPC", "empirical-constant", QuantityKind::as_entered, "empirical constant"},
    {"HMEYER", "meyer-hardness", QuantityKind::as_entered, "Meyer hardness"},
    {"RPEL", "pellet-roughness", QuantityKind::roughness, "pellet RMS roughness"},
    {"RCLAD", "clad-roughness", QuantityKind::roughness, "cladding RMS roughness"},
    {"GAP", "gap", QuantityKind::length, "diametral gap"},
}};

// The inputs of the opt-in correlations and their factors, after the
// nineteen of the case record. Their defaults change nothing.
inline constexpr std::size_t kOptInInputCount = 7;
inline constexpr std::array<InputQuantity, kOptInInputCount> kOptInInputQuantities = {{
    {"BURNUP", "fuel-burnup", QuantityKind::burnup, "local pellet burnup"},
    {"GADOLINIA", "gadolinia-content", QuantityKind::percent, "Gd2O3 content"},
    {"DENSITY", "fuel-density", QuantityKind::ratio, "fuel density, fraction of theoretical"},
    {"KAPPA", "power-profile-kappa", QuantityKind::inverse_length,
     "inverse diffusion length of the power"},
    {"FUEL_K_FACTOR", "fuel-conductivity-factor", QuantityKind::ratio,
     "factor on the fuel conductivity"},
    {"CLAD_K_FACTOR", "clad-conductivity-factor", QuantityKind::ratio,
     "factor on the cladding conductivity"},
    {"GAP_H_FACTOR", "gap-conductance-factor", QuantityKind::ratio,
     "factor on the gap conductance"},
}};

// The inputs of the rod as built and of the textbook modes, after the opt-in
// ones. Their defaults change nothing. TWALL has none: its value is NaN,
// which it takes back as none.
inline constexpr std::size_t kBuiltInputCount = 9;
inline constexpr std::array<InputQuantity, kBuiltInputCount> kBuiltInputQuantities = {{
    {"HOLE", "hole-diameter", QuantityKind::length, "pellet central hole diameter"},
    {"TWALL", "wall-temperature", QuantityKind::temperature, "clad OD temperature given"},
    {"FUEL_K", "constant-fuel-conductivity", QuantityKind::conductivity,
     "constant fuel conductivity"},
    {"HGAP_FIXED", "fixed-gap-conductance", QuantityKind::conductance, "fixed gap conductance"},
    {"GAS_PRESSURE", "gas-pressure", QuantityKind::pressure, "gap gas pressure at power"},
    {"RESINTERING", "resintering-density-gain", QuantityKind::density,
     "density gain of a resintering test (0: no densification)"},
    {"CREEP_STRAIN", "clad-creep-strain", QuantityKind::ratio,
     "cladding hoop creep strain (negative inwards)"},
    {"COOLANT_PRESSURE", "coolant-pressure", QuantityKind::pressure, "coolant pressure"},
    {"P_CONTACT_GIVEN", "given-contact-pressure", QuantityKind::pressure,
     "contact pressure of a closed gap (0: computed)"},
}};

// Every input: the case record's, the opt-in ones, then the built ones. The
// positions of the functions below run over the three tables.
inline constexpr std::size_t kEveryInputCount = kInputCount + kOptInInputCount + kBuiltInputCount;
const InputQuantity& input_quantity(std::size_t index);

// The input at a position of the table, as a double (ISS included).
double input_value(const CaseInput& input, std::size_t index);
// Sets the input at a position of the table, rounding to float. ISS takes a
// whole number that fits it; any other value (0.5, NaN, 1E10) becomes
// kNotAFlag, which the input checks refuse.
void set_input_value(CaseInput& input, std::size_t index, double value);
inline constexpr std::int32_t kNotAFlag = -2147483647 - 1;

// True when a quantity is named so by its report name or alias, in any case,
// with '-' and '_' alike.
bool is_named(const InputQuantity& quantity, std::string_view name);

// The position of an input named by its report name or alias, in any case,
// with '-' and '_' alike.
std::optional<std::size_t> find_input(std::string_view name);

// True when two names are the same in any case, with '-' and '_' alike.
bool same_name(std::string_view a, std::string_view b);

// The position of an input by its exact report name, found at compile time
// for the tables of the code that name their inputs (kEveryInputCount for a
// name no input has).
constexpr std::size_t input_position(std::string_view report_name) {
  std::size_t position = 0;
  const auto found_in = [&](const auto& table) {
    for (const InputQuantity& quantity : table) {
      if (quantity.name == report_name) return true;
      ++position;
    }
    return false;
  };
  if (found_in(kInputQuantities) || found_in(kOptInInputQuantities)) return position;
  found_in(kBuiltInputQuantities);
  return position;
}

// True when a case uses anything of the opt-in fuel physics: a fuel, cladding
// or gas correlation or a gap conductance other than classic, or an opt-in
// input away from its default. Only then do the outputs carry the opt-in columns.
bool uses_fuel_physics(const CaseInput& input);

// True when a case uses anything of the rod as built or the textbook modes:
// an option of kPhysicsOptions from kFirstBuiltOption up to gap_models other
// than classic, the constant fuel conductivity, or a built input before
// GAS_PRESSURE away from its default.
bool uses_built_physics(const CaseInput& input);

// True when a case uses the gapcon model: gap_models = all, or GAS_PRESSURE
// away from its default.
bool uses_gapcon(const CaseInput& input);

// True when a case uses the pellet at burnup and the cladding under
// pressure: gap_state = as-fabricated, or one of their inputs after
// GAS_PRESSURE away from its default.
bool uses_pellet_at_burnup(const CaseInput& input);

// The columns the outputs of cases carry, each set holding the one before:
// the classic ones; with the fuel physics also the correlations, the opt-in
// inputs and kFuelColumns; with the rod as built also its inputs and options
// and the first kBuiltHotGapColumnCount of kHotGapColumns; with the gapcon
// model also GAS_PRESSURE and gap_models; with the pellet at burnup also its
// inputs and every column of kHotGapColumns. A default case, one of the
// modern preset, one of the rod as built without gapcon and one with gapcon
// and the gap entered hot keep their columns.
enum class ColumnSet { classic, fuel, built, gapcon, at_burnup };
ColumnSet column_set(const CaseInput& input);
// The inputs of the set, from the first of kInputQuantities on: 19, 26, 30, 31, 35.
std::size_t shown_input_count(ColumnSet set);
// The options of kPhysicsOptions the set shows, from the first on: 2, 5, 7, 8, 8.
std::size_t shown_option_count(ColumnSet set);
// The first set that shows the input at a position: a table varying it
// carries that set's columns.
ColumnSet input_column_set(std::size_t index);

// The gap models of a result, in report order; a case has a row of each
// that has_model_row gives it.
inline constexpr std::array<GapModel, 4> kGapModels = {
    GapModel::dean, GapModel::ross_stoute, GapModel::weisman_mcdonald, GapModel::gapcon};
// The classic three, which the classic report shows, and maps before gapcon
// (map_columns).
inline constexpr std::array<GapModel, 3> kClassicGapModels = {GapModel::dean, GapModel::ross_stoute,
                                                              GapModel::weisman_mcdonald};
std::string_view model_name(GapModel model);   // dean, ross_stoute, weisman_mcdonald, gapcon
std::string_view model_title(GapModel model);  // Dean, Ross/Stoute, Weisman/McDonald, GAPCON

// A result column of the rows of a case and gap model.
struct ResultColumn {
  std::string_view name;
  QuantityKind kind;
  std::string_view label;
};

// Every result column of the CSV: each name once, in report order after the
// model-independent TS and HGAP, which every gap model's row carries.
inline constexpr std::size_t kResultColumnCount = 20;
inline constexpr std::array<ResultColumn, kResultColumnCount> kResultColumns = {{
    {"TCO", QuantityKind::temperature, "clad OD temperature"},
    {"TCI", QuantityKind::temperature, "clad ID temperature"},
    {"TS", QuantityKind::temperature, "pellet surface temperature"},
    {"HGAP", QuantityKind::conductance, "gap conductance"},
    {"TSD", QuantityKind::temperature, "pellet surface (Dean)"},
    {"TSR", QuantityKind::temperature, "pellet surface (Ross/Stoute)"},
    {"TSW", QuantityKind::temperature, "pellet surface (Weisman/McDonald)"},
    {"T34", QuantityKind::temperature, "T at r/R 3/4"},
    {"T12", QuantityKind::temperature, "T at r/R 1/2"},
    {"T14", QuantityKind::temperature, "T at r/R 1/4"},
    {"TO", QuantityKind::temperature, "centre temperature"},
    {"HGAPM1", QuantityKind::conductance, "gap conductance (Dean)"},
    {"HGAPR", QuantityKind::conductance, "radiation conductance"},
    {"HGAPM2", QuantityKind::conductance, "gap conductance (Ross/Stoute)"},
    {"HSOLID", QuantityKind::conductance, "solid conductance"},
    {"HGAS", QuantityKind::conductance, "gas conductance"},
    {"HGAPM3", QuantityKind::conductance, "gap conductance (Weisman/McDonald)"},
    {"FCON", QuantityKind::ratio, "contact fraction"},
    {"FAC", QuantityKind::ratio, "conductivity factor"},
    {"XKMIX", QuantityKind::conductivity, "gas conductivity"},
}};

// The position of a result column in kResultColumns by its name;
// kResultColumnCount for a name that is none.
constexpr std::size_t result_column(std::string_view name) {
  std::size_t c = 0;
  while (c < kResultColumnCount && kResultColumns[c].name != name) ++c;
  return c;
}

// TS and HGAP repeat a gap model's own pellet surface temperature and gap
// conductance (TSD, HGAPM1 ...) so that rows of every model share a column;
// a block keyed by its model does without them.
constexpr bool repeats_block_value(std::string_view column_name) {
  return column_name == "TS" || column_name == "HGAP";
}

// The name of a result column in a block keyed by its gap model: TS and
// HGAP are the gapcon block's TSG and HGAPM4, and none in the other blocks,
// which have columns of their own (TSD, HGAPM1 ...); any other column keeps its name.
constexpr std::optional<std::string_view> block_column_name(GapModel model,
                                                            std::string_view column_name) {
  if (!repeats_block_value(column_name)) return column_name;
  if (model != GapModel::gapcon) return std::nullopt;
  return column_name == "TS" ? "TSG" : "HGAPM4";
}

// The pellet temperatures every physics set adds, per gap model, and the
// melting point, after kResultColumns in the outputs that carry them.
inline constexpr std::size_t kFuelColumnCount = 4;
inline constexpr std::array<ResultColumn, kFuelColumnCount> kFuelColumns = {{
    {"TMELT", QuantityKind::temperature, "fuel melting temperature"},
    {"TAVG", QuantityKind::temperature, "volume-average pellet temperature"},
    {"TEFF", QuantityKind::temperature, "effective (Doppler) fuel temperature"},
    {"MARGIN", QuantityKind::temperature_difference, "margin to melting, TMELT - TO"},
}};
std::array<std::optional<float>, kFuelColumnCount> fuel_row(const CaseResult& result,
                                                            GapModel model);

// The hot gap of a gap model with gap_state = as-fabricated, after
// kFuelColumns in the outputs with the built columns: GAP_HOT, its three
// radial parts and GAP_CLOSED (1 closed, 0 open).
inline constexpr std::size_t kHotGapColumnCount = 13;
inline constexpr std::array<ResultColumn, kHotGapColumnCount> kHotGapColumns = {{
    {"GAP_HOT", QuantityKind::length, "diametral gap at power"},
    {"U_FUEL", QuantityKind::length, "pellet thermal growth (radial)"},
    {"U_CLAD", QuantityKind::length, "cladding thermal growth (radial)"},
    {"U_RELOC", QuantityKind::length, "pellet relocation (radial)"},
    {"GAP_CLOSED", QuantityKind::ratio, "gap closed at power (1)"},
    {"GAP_MECH", QuantityKind::length, "mechanical gap (diametral, negative: interference)"},
    {"U_DENS", QuantityKind::length, "pellet densification (radial)"},
    {"U_SWELL", QuantityKind::length, "pellet solid swelling (radial)"},
    {"U_GSWELL", QuantityKind::length, "pellet gaseous swelling (radial)"},
    {"U_ELASTIC", QuantityKind::length, "cladding elastic strain under pressure (radial)"},
    {"U_CREEP", QuantityKind::length, "cladding creep-down (radial)"},
    {"P_CONTACT", QuantityKind::pressure, "contact pressure"},
    {"SIGMA_HOOP", QuantityKind::stress, "cladding hoop stress"},
}};
// The first of them, which the outputs with the built columns show; those of
// the pellet at burnup (ColumnSet::at_burnup) show them all.
inline constexpr std::size_t kBuiltHotGapColumnCount = 5;
std::size_t shown_hot_gap_count(ColumnSet set);
std::array<std::optional<float>, kHotGapColumnCount> hot_gap_row(const CaseResult& result,
                                                                 GapModel model);

// Every output column of a gap model's row: kResultColumns, kFuelColumns,
// then kHotGapColumns; the positions of the functions below run over them.
// A study may choose any of them; a map any its pins have (map_columns).
inline constexpr std::size_t kOutputColumnCount =
    kResultColumnCount + kFuelColumnCount + kHotGapColumnCount;
const ResultColumn& output_column(std::size_t index);
// A life's outputs of the rod beside each gap model's, which a study of a
// life may choose too: output_column gives them after kOutputColumnCount.
inline constexpr std::size_t kLifeOutputColumnCount = 3;
inline constexpr std::array<ResultColumn, kLifeOutputColumnCount> kLifeOutputColumns = {{
    {"FGR", QuantityKind::ratio, "fission gas released, a fraction of that produced"},
    {"ROD_PRESSURE", QuantityKind::pressure, "the rod's hot gas pressure"},
    {"CREEP_STRAIN", QuantityKind::ratio, "cladding hoop creep strain"},
}};
inline constexpr std::size_t kStudyColumnCount = kOutputColumnCount + kLifeOutputColumnCount;
std::array<std::optional<float>, kOutputColumnCount> output_row(const CaseResult& result,
                                                                GapModel model);

// The value of each result column for one gap model of a case, in the model's
// units; absent where the column does not apply or the block was not finished.
std::array<std::optional<float>, kResultColumnCount> result_row(const CaseResult& result,
                                                                GapModel model);

// True when the case has a row for the model: Weisman/McDonald for an open
// gap (PCON 0 or less) only, gapcon with gap_models = all only.
bool has_model_row(const CaseInput& input, GapModel model);

// Units of a kind in a unit system ("F", "W/m2K", "" for a ratio).
std::string_view unit_name(QuantityKind kind, UnitSystem units);

// A value of the model's units in the unit system, and back. Plain double
// arithmetic: the boundary conversions are not part of the model.
double to_units(QuantityKind kind, double model_value, UnitSystem units);
double from_units(QuantityKind kind, double value, UnitSystem units);

// True for a finite value, in the model's units, that the single precision an
// input is held in cannot hold: a magnitude that rounds beyond the largest
// float, 3.4e+38 (1e308, or 1e38 MPa in psia). Held, it would be infinite and
// refused as not a finite number; the readers refuse it first, as out of
// range, with kBeyondInputRange.
bool beyond_input_range(double model_value);
inline constexpr std::string_view kBeyondInputRange =
    "is out of range: an input is held in single precision, at most 3.4e+38 in magnitude";

// The single-precision value a model float shows in a unit system: the model
// float itself in US units; in SI the converted value to the fewest
// significant digits that convert back to the model float (0.42 in shows as
// 10.668 mm, not 10.667999).
float shown_value(QuantityKind kind, float model_value, UnitSystem units);

// A shown value with its shortest decimal text ("10.668", "1.5e-05", "inf"):
// the text a command writes for it, made once where the search of the
// fewest digits has already made it. show_number writes both in place.
struct ShownNumber {
  float value = 0;
  std::size_t size = 0;
  std::array<char, 32> text;
  std::string_view text_view() const { return {text.data(), size}; }
};
void show_number(QuantityKind kind, float model_value, UnitSystem units, ShownNumber& number);

// "us" or "si"; nullopt for anything else.
std::optional<UnitSystem> parse_unit_system(std::string_view text);
std::string_view unit_system_name(UnitSystem units);

// The names of the opt-in correlations: "classic" / "nfi" / "constant",
// "classic" / "matpro", "classic" / "brokaw", and of the gap conductance
// "classic" / "fixed"; nullopt for anything else.
std::optional<FuelConductivity> parse_fuel_conductivity(std::string_view text);
std::optional<CladdingConductivity> parse_cladding_conductivity(std::string_view text);
std::optional<GasConductivity> parse_gas_conductivity(std::string_view text);
std::optional<GapConductance> parse_gap_conductance(std::string_view text);
std::string_view gap_conductance_name(GapConductance mode);
// "classic" / "all"; nullopt for anything else.
std::optional<GapModelSet> parse_gap_models(std::string_view text);
std::string_view gap_models_name(GapModelSet models);
// "hot" / "as-fabricated"; nullopt for anything else.
std::optional<GapState> parse_gap_state(std::string_view text);
std::string_view gap_state_name(GapState state);
std::string_view fuel_conductivity_name(FuelConductivity model);
std::string_view cladding_conductivity_name(CladdingConductivity model);
std::string_view gas_conductivity_name(GasConductivity model);

// A preset of physics options for a case with the cladding flag ISS:
// "classic" (every option classic), "modern" (nfi, matpro for Zircaloy and
// classic for stainless cladding, brokaw, the integral interior and grey-body
// radiation) or "best-estimate" (modern, the gap as fabricated and every gap
// model, gapcon included); nullopt for anything else.
std::optional<PhysicsOptions> parse_physics_preset(std::string_view text, std::int32_t ISS);

// The physics options as the commands and case files name them, in that
// order: interior, radiation, fuel_conductivity, cladding_conductivity,
// gas_conductivity, gap_conductance, gap_state, gap_models. Each has two or more choices, the
// classic one first.
struct PhysicsOption {
  std::string_view name;
  std::string_view label;  // what it chooses
};
inline constexpr std::size_t kPhysicsOptionCount = 8;
inline constexpr std::array<PhysicsOption, kPhysicsOptionCount> kPhysicsOptions = {{
    {"interior", "pellet interior temperatures"},
    {"radiation", "Dean radiation conductance"},
    {"fuel_conductivity", "fuel conductivity"},
    {"cladding_conductivity", "cladding conductivity"},
    {"gas_conductivity", "gap gas conductivity"},
    {"gap_conductance", "gap conductance of every gap model"},
    {"gap_state", "GAP at power (hot) or as fabricated (cold, 300 K)"},
    {"gap_models", "gap models: the classic three, or all with gapcon"},
}};
// The options from this position on are the opt-in correlations, which the
// outputs show with the fuel columns; from kFirstBuiltOption on those of the
// rod as built, which they show with the built columns; gap_models, the
// last, with the gapcon columns.
inline constexpr std::size_t kFirstCorrelationOption = 2;
inline constexpr std::size_t kFirstBuiltOption = 5;
inline constexpr std::size_t kGapModelsOption = 7;
// The names of the choices of the option at a position of kPhysicsOptions.
std::vector<std::string_view> physics_choices(std::size_t option);
// The name of the option's choice in a set of options.
std::string_view physics_choice(const PhysicsOptions& physics, std::size_t option);
// Sets the option to the choice named (in any case, '-' and '_' alike);
// false, and nothing set, for a name that is no choice of it.
bool set_physics_choice(PhysicsOptions& physics, std::size_t option, std::string_view choice);

// "classic" / "integral", "classic" / "grey-body"; nullopt for anything else.
std::optional<InteriorMethod> parse_interior(std::string_view text);
std::optional<RadiationForm> parse_radiation(std::string_view text);
std::string_view interior_name(InteriorMethod method);
std::string_view radiation_name(RadiationForm form);

}  // namespace rodheat
