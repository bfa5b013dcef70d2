// Every fixed text of the calculator in one place: the dialogue prompts, the
// console warnings, the stop message, the error message texts and the report
// templates. Trailing blanks are part of the texts.
#pragma once

#include <array>
#include <string_view>

namespace rodheat {

// ---- Console dialogue -------------------------------------------------------

inline constexpr std::string_view kModePrompt =
    "ENTER LOCAL LINEAR HEAT RATE OR:  0  TO END OR 1 TO READ  FROM THE INPUT FILE";

// The prompts of the eighteen fields after QLIN, in case-record order.
inline constexpr std::array<std::string_view, 18> kValuePrompts = {
    "ENTER FORCED CONV HEAT TRANS COEFF = ",
    "ENTER LOCAL COOLANT TEMP = ",
    "ENTER FUEL PELLET DIA = ",
    "ENTER FUEL ROD DIA = ",
    "ENTER CLAD THICK = ",
    "ENTER MOLE FRAC OF HELIUM = ",
    "ENTER MOLE FRAC OF XEON = ",
    "ENTER FLUX DEPRESSION FACT = ",
    "ENTER CONTACT PRESSURE = ",
    "IF CLAD IS STAINLESS ENTER 1 IF NOT ENTER 0",
    "ENTER ALPHA FOR ZIRC OR SS = ",
    "ENTER FUEL EMISSIVITY = ",
    "ENTER CLAD EMISSIVITY = ",
    "ENTER EMPERICAL CONSTANT = ",
    "ENTER MEYER HARDNESS OF SOFTER MAT FOR ZIRC OR SS = ",
    "ENTER RMS ROUGHNESS OF PELLET = ",
    "ENTER RMS ROUGHNESS OF CLAD = ",
    "ENTER DIAMETRICAL GAP = ",
};

inline constexpr std::string_view kStopMessage = "Stop - Program terminated.";

// ---- Non-convergence warnings -----------------------------------------------

// Interior stage, standard form: centre, quarter, half, three-quarter radius.
inline constexpr std::array<std::string_view, 4> kInteriorWarnings = {
    "DID NOT CONVERGE AFTER 500 ITERATIONS XXX",
    "DID NOT CONVERGE AFTER 500 ITERATIONS XX1",
    "DID NOT CONVERGE AFTER 500 ITERATIONS XX2",
    "DID NOT CONVERGE AFTER 500 ITERATIONS XX3",
};

// Interior stage, conductivity-factor form.
inline constexpr std::array<std::string_view, 4> kFactorInteriorWarnings = {
    "DID NOT CONVERGE AFTER 500 ITERATIONS YYY",
    "DID NOT CONVERGE AFTER 500 ITERATIONS YY1",
    "DID NOT CONVERGE AFTER 500 ITERATIONS YY2",
    "DID NOT CONVERGE AFTER 500 ITERATIONS YY3",
};

// The pass bound of the cladding and gap-conductance loops.
inline constexpr std::string_view kCladdingWarning = "DID NOT CONVERGE AFTER 10000 ITERATIONS CLADDING";
inline constexpr std::string_view kDeanWarning = "DID NOT CONVERGE AFTER 10000 ITERATIONS DEAN";
inline constexpr std::string_view kRossStouteWarning =
    "DID NOT CONVERGE AFTER 10000 ITERATIONS ROSS/STOUTE";
inline constexpr std::string_view kWeismanMcDonaldWarning =
    "DID NOT CONVERGE AFTER 10000 ITERATIONS WEISMAN/McDONALD";

// The non-convergence warnings as the commands and the Python package word
// them, after the gap model's title ("Dean: ...") where they belong to one.
struct WordedWarning {
  std::string_view classic;
  std::string_view words;
};
inline constexpr std::array<WordedWarning, 12> kWordedWarnings = {{
    {kInteriorWarnings[0], "centre temperature TO did not converge in 500 passes"},
    {kInteriorWarnings[1], "temperature T14 at r/R 1/4 did not converge in 500 passes"},
    {kInteriorWarnings[2], "temperature T12 at r/R 1/2 did not converge in 500 passes"},
    {kInteriorWarnings[3], "temperature T34 at r/R 3/4 did not converge in 500 passes"},
    {kFactorInteriorWarnings[0], "centre temperature TO did not converge in 500 passes"},
    {kFactorInteriorWarnings[1], "temperature T14 at r/R 1/4 did not converge in 500 passes"},
    {kFactorInteriorWarnings[2], "temperature T12 at r/R 1/2 did not converge in 500 passes"},
    {kFactorInteriorWarnings[3], "temperature T34 at r/R 3/4 did not converge in 500 passes"},
    {kCladdingWarning, "cladding temperatures did not converge in 10000 passes"},
    {kDeanWarning, "pellet surface temperature did not converge in 10000 passes"},
    {kRossStouteWarning, "pellet surface temperature did not converge in 10000 passes"},
    {kWeismanMcDonaldWarning, "pellet surface temperature did not converge in 10000 passes"},
}};

// ---- Arithmetic error messages ----------------------------------------------

inline constexpr std::string_view kFloatingInvalid = "floating-point error: invalid";
inline constexpr std::string_view kFloatingDivideByZero = "floating-point error: divide by zero";
inline constexpr std::string_view kFloatingOverflow = "floating-point error: overflow";
inline constexpr std::string_view kPowerDomain = "**: DOMAIN error";
inline constexpr std::string_view kPowerSingularity = "**: SING error";
inline constexpr std::string_view kPowerOverflow = "**: OVERFLOW error";
inline constexpr std::string_view kLogDomain = "log: DOMAIN error";
inline constexpr std::string_view kLogSingularity = "log: SING error";

// ---- Input/output error messages --------------------------------------------

// The message line of each numbered input/output error.
constexpr std::string_view io_error_text(int number) {
  switch (number) {
    case 6100: return "integer overflow";
    case 6101: return "invalid integer";
    case 6102: return "invalid number: exponent or magnitude beyond double precision";
    case 6103: return "invalid real";
    case 6104: return "real value too large for single precision";
    case 6302: return "invalid integer: second # in radix form";
    case 6303: return "invalid integer: radix outside 2 to 36";
    case 6405: return "operation not possible after end of file";
    case 6407: return "console input line longer than 130 characters";
    case 6412: return "invalid file name or argument";
    case 6413: return "file already connected to another unit";
    case 6414: return "access denied";
    case 6415: return "file already exists";
    case 6416: return "file or path not found";
    case 6417: return "too many open files";
    case 6421: return "write not allowed on this file";
    case 6422: return "no space left on device";
    case 6500: return "file read error";
    case 6501: return "end of file encountered";
    case 6502: return "repeat count of zero";
    case 6503: return "more than one repeat count in a value";
    case 6504: return "text or complex constant where a number is expected";
    default: return "input/output error";
  }
}

// ---- Checks of the scriptable interface --------------------------------------

inline constexpr std::string_view kNotFinite = "is not a finite number";
inline constexpr std::string_view kNotPositive = "must be greater than 0";
inline constexpr std::string_view kNegative = "must not be negative";
inline constexpr std::string_view kCladdingTooThick = "must be less than half the rod diameter DROD";
inline constexpr std::string_view kPelletTooLarge =
    "must be less than the cladding inner diameter DROD - 2 CLTHK";
inline constexpr std::string_view kFractionOutOfRange = "must lie between 0 and 1";
inline constexpr std::string_view kFractionsAboveOne = "and XHE must add up to at most 1";
inline constexpr std::string_view kBelowAbsoluteZero = "must lie above absolute zero (-459.67 F)";
inline constexpr std::string_view kBelowAbsoluteZeroSi = "must lie above absolute zero (-273.15 C)";
inline constexpr std::string_view kUnusualRange = "lies outside its usual range";
inline constexpr std::string_view kCheckTheUnits = "check the units";
inline constexpr std::string_view kEmissivityOutOfRange = "must be greater than 0 and at most 1";
inline constexpr std::string_view kCladdingFlag = "must be 0 (Zircaloy) or 1 (stainless steel)";
inline constexpr std::string_view kWideGapWarning =
    "GAP is larger than the geometric gap DROD - 2 CLTHK - DPEL";
inline constexpr std::string_view kMeltingWarning =
    "centre temperature at or above the UO2 melting point (5144 F, 2840 C)";
inline constexpr std::string_view kMeltingAtBurnupWarning =
    "centre temperature at or above the melting point TMELT of the fuel at its burnup and "
    "gadolinia";
inline constexpr std::string_view kMeltingPointBeyondRange =
    "puts the fuel's melting point out of range";
inline constexpr std::string_view kDensityOutOfRange = "must be greater than 0 and at most 1";
inline constexpr std::string_view kKappaNeedsIntegral =
    "greater than 0 needs the integral interior (interior = integral)";
inline constexpr std::string_view kHoleTooLarge = "must be less than the pellet diameter DPEL";
inline constexpr std::string_view kHoleNeedsIntegral =
    "greater than 0 (an annular pellet) needs the integral interior (interior = integral)";
inline constexpr std::string_view kFilmNotUsed =
    "HFILM and TBULK are not used: TWALL gives the cladding outer surface temperature";
inline constexpr std::string_view kAsFabricatedNeedsIntegral =
    "as fabricated (gap_state = as-fabricated) needs the integral interior (interior = integral)";
inline constexpr std::string_view kAsFabricatedNeedsZircaloy =
    "1 (stainless steel) cannot take gap_state = as-fabricated, whose cladding strain is "
    "Zircaloy's";
inline constexpr std::string_view kColdGapMismatch =
    "DPEL + GAP differs from the cladding inner diameter DROD - 2 CLTHK by more than 1 %";
// After "TWALL: " or "TBULK: ", the input that set the cladding's temperature.
inline constexpr std::string_view kCladdingBeyondStrain =
    "the cladding's mean temperature lies above 1073.15 K (800 C), beyond the Zircaloy "
    "thermal strain of gap_state = as-fabricated";
inline constexpr std::string_view kHotGapWarning =
    "no pellet surface temperature below the melting point of fresh fuel carries the heat across "
    "the gap at power";
inline constexpr std::string_view kAccommodationHeldWarning =
    "GAPCON: the gap gas lies above 1500 K, beyond the accommodation coefficients' published "
    "lines (helium's reaches 0 at 1848 K): they are held at their values at 1500 K";
// "Ross/Stoute: HGAS -252.6 BTU/hr-ft2-F is negative: the Ross/Stoute correlation
// is outside its range", and "TO ... lies below TSW ...".
inline constexpr std::string_view kIsNegative = "is negative";
inline constexpr std::string_view kLiesBelow = "lies below";
inline constexpr std::string_view kCladdingCorrelation = "the cladding conductivity correlation";
inline constexpr std::string_view kCorrelationOutsideRange = "is outside its range";
inline constexpr std::string_view kMatproNeedsZircaloy =
    "1 (stainless steel) cannot take the matpro cladding conductivity, a Zircaloy-4 correlation";
inline constexpr std::string_view kBurnupBeyondQualification =
    "BURNUP above 62 GWd/tU, beyond the burnup to which the fuel correlations are qualified";
inline constexpr std::string_view kGadoliniaBeyondQualification =
    "GADOLINIA above 10 wt %, beyond the range of the fuel correlations";
inline constexpr std::string_view kDensityBelowQualification =
    "DENSITY below 0.9, beyond the range of the fuel correlations";
// After "BURNUP 40 GWd/tU": a fuel input the classic fuel conductivity ignores.
inline constexpr std::string_view kIgnoredByClassicFuel =
    "is ignored by the classic fuel conductivity (fresh fuel): the temperatures are those of "
    "fresh fuel";
inline constexpr std::string_view kIgnoredByClassicFuelNotByGap =
    "is ignored by the classic fuel conductivity (fresh fuel), though the gap as fabricated "
    "takes it (relocation, densification and swelling)";
inline constexpr std::string_view kOnlyMeltingFollows = " and only TMELT and MARGIN follow it";
inline constexpr std::string_view kChooseNfiFuel =
    "; choose the nfi fuel conductivity to take it into account";

// ---- The pellet at burnup and the cladding under pressure ------------------

inline constexpr std::string_view kResinteringWithoutRoot =
    "must be less than 9 % of the fuel's density (DENSITY times 10960 kg/m3): the densification "
    "curve has no root there";
inline constexpr std::string_view kCreepInvertsCladding =
    "must lie above -1 and keep the cladding's inner radius below its outer radius";
inline constexpr std::string_view kNeedsAsFabricated =
    "is not used: only a gap entered as fabricated (gap_state = as-fabricated) takes it";
inline constexpr std::string_view kGasPressureNotUsed =
    "is not used: only the gapcon model (gap_models = all) and a gap entered as fabricated "
    "(gap_state = as-fabricated) take it";
inline constexpr std::string_view kGivenContactNotUsed =
    "is not used: no gap it applies to is closed (a mechanical gap closed as fabricated, or "
    "gapcon's gap entered hot at its floor)";
// "GAPCON: SIGMA_HOOP 80000 psi lies beyond the yield stress ... (68000 psi): ...".
inline constexpr std::string_view kBeyondYield =
    "lies beyond the yield stress of irradiated Zircaloy at the cladding's mean temperature";
inline constexpr std::string_view kTakenElastic = "the cladding is taken as elastic";
// "GAPCON: TO 1650 C lies above ... (1234 C): ...".
inline constexpr std::string_view kAboveReleaseThreshold =
    "lies above the centre temperature of the onset of fission gas release at BURNUP (Halden)";
inline constexpr std::string_view kGiveGapGas =
    "the gap holds xenon and krypton besides the fill gas: give the gap gas's fractions "
    "(XHE, XXE)";

// ---- Uncertainty studies -----------------------------------------------------

inline constexpr std::string_view kSobolNoiseNote =
    "S1 below 0 or above ST is sampling noise of a finite Sobol design, not a property of the "
    "rod: the true indices satisfy 0 <= S1 <= ST. Read such an index by its bootstrap 95 % "
    "interval (S1_low to S1_high), which takes in the possible values, and give more Sobol rows "
    "to narrow it.";

// ---- Report templates -------------------------------------------------------

inline constexpr std::string_view FMT_HEADING =
    "(1X,'****************************        ',/,3X,'THERMAL MODEL FOR FUEL ROD',/,1X,"
    "'***************************',/,/,3X,'INPUT DATA',/,/)";

inline constexpr std::string_view FMT_INPUT =
    "(3X,'LOC LIN HR',4X,'FILM COEFF',4X,'BULK TEMP',6X,'PEL DIA',8X,'ROD DIA',6X,'CLAD THK',/,"
    "3X,E10.4,4X,E10.4,4X,E10.4,4X,E10.4,4X,E10.4,4X,E10.4,/,/,3X,'MOL FRAC HEL',2X,"
    "'MOL FRAC XEON',4X,'FLUX DEPR FAC',4X,'CONT PRES',8X,'ALPHA',/,3X,E10.4,4X,E10.4,8X,E10.4,"
    "6X,E10.4,6X,E10.4,/,/,3X,'FUEL EMS',6X,'CLAD EMS',8X,'EMP CONST',8X,'MEYER H',/,3X,E10.4,4X,"
    "E10.4,4X,E10.4,10X,E10.4,/,/,3X,'RMS PEL',8X,'RMS CLAD',6X,'DIAM GAP',/,3X,E10.4,4X,E10.4,"
    "4X,E10.4,/,/,3X,'******************* E N D  O F  I N P U T  D A T A ',3X,"
    "'*******************',/,/,/,/,/)";

inline constexpr std::string_view FMT_DEAN_TITLE =
    "(1X,'****** RESULTS FOR DEANS MODEL ******',/,/)";

inline constexpr std::string_view FMT_DEAN =
    "(3X,'BULK TEMP',4X,'CLAD OD TEMP',4X,'CLAD ID TEMP',4X,'PEL SURF TEMP',8X,'T 3/4',/,3X,"
    "E10.4,4X,E10.4,6X,E10.4,6X,E10.4,8X,E10.4,/,/,6X,'T 1/2',8X,'T 1/4',10X,'TO',10X,'HGAPM1',"
    "10X,'HGAPR',8X,'XKMIX',/,3X,E10.4,4X,E10.4,4X,E10.4,4X,E10.4,4X,E10.4,4X,E10.4,/,/,3X,"
    "'************ E N D  O F ',' R E S U L T S *************',/,/,/,/,/)";

inline constexpr std::string_view FMT_RS_TITLE =
    "(1X,'****** RESULTS FOR ROSS/STOUTE MODEL ******',/,/)";

inline constexpr std::string_view FMT_RS =
    "(3X,'BULK TEMP',4X,'CLAD OD TEMP',4X,'CLAD ID TEMP',4X,'PEL SURF TEMP',8X,'T 3/4',/,3X,"
    "E10.4,4X,E10.4,6X,E10.4,6X,E10.4,8X,E10.4,/,/,6X,'T 1/2',8X,'T 1/4',10X,'TO',10X,'HGAPM2',"
    "10X,'HSOLID',8X,'HGAS',/,3X,E10.4,4X,E10.4,4X,E10.4,4X,E10.4,4X,E10.4,4X,E10.4,/,/,6X,"
    "'XKMIX',/,3X,E10.4,/,/,3X,'************ E N D  O F  R E S U L T S ************  ',/,/,/,/,"
    "/)";

inline constexpr std::string_view FMT_WM_TITLE =
    "(1X,'****** RESULTS FOR WEISMAN/McDONALD MODEL ******',/,/)";

inline constexpr std::string_view FMT_WM =
    "(3X,'BULK TEMP',4X,'CLAD OD TEMP',4X,'CLAD ID TEMP',4X,'PEL SURF TEMP',8X,'T 3/4',/,3X,"
    "E10.4,4X,E10.4,6X,E10.4,6X,E10.4,8X,E10.4,/,/,6X,'T 1/2',8X,'T 1/4',10X,'TO',10X,'HGAPM3',"
    "10X,'FCON',10X,'FAC',/,3X,E10.4,4X,E10.4,4X,E10.4,4X,E10.4,4X,E10.4,4X,E10.4,/,/,6X,"
    "'XKMIX',/,3X,E10.4,/,/,3X,'************ E N D  O F  R E S U L T S ************ ',/,/,/,/,"
    "/)";

}  // namespace rodheat
