#include "model/hot_gap.hpp"

#include <algorithm>
#include <array>
#include <boost/math/quadrature/gauss.hpp>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>
#include <utility>

#include "errors/floating_point.hpp"
#include "model/case_properties.hpp"
#include "model/integral_interior_stage.hpp"
#include "model/modern_properties.hpp"
#include "model/pass_limits.hpp"
#include "model/pellet_at_burnup.hpp"
#include "model/unit_constants.hpp"
#include "rodheat/rodheat.hpp"
#include "texts/fixed_texts.hpp"

namespace rodheat {

namespace {

constexpr double kFabricationTemperature = 300;  // K: the cold, as-fabricated state
constexpr double kNarrowestGap = 2.5E-5;         // in: the floor of a closed gap
constexpr double kKilowattPerMetrePerKilowattPerFoot = 1 / 0.3048;
constexpr double kMicroInch = 1E-6;  // in
// The root search stops once its bracket is this narrow (F): the midpoint
// lies within 0.005 F of the root.
constexpr double kSurfaceBracket = 0.01;
// Or once an evaluation finds F this close to 0 (F), taken as the root. F
// rises by 1 + (TS - TCI) h'/h per F: the conductance grows with TS, except
// across gapcon's closed gap, where the gas's jump distance shrinks it by
// at most about 0.1 % per F; over a gap of up to 800 F that is a slope of
// at least 0.2, so such a TS lies within 0.005 F of the root too. A search
// then takes about 5 evaluations, where the bracket alone took 8, closing
// on the root from one side.
constexpr double kSettledExcess = 1E-3;
// The bracket grows no further than the melting point of fresh fuel (F): no
// gap conductance of a molten pellet means anything, and an absurd case
// would otherwise double it a hundred times and more, a pellet profile each.
constexpr double kHottestSurface = kFuelMeltingTemperature;
// Evaluations of the bracketed search: bisection alone narrows a bracket of
// up to 5144 F to 0.01 F in 19 steps, and TOMS 748 takes at most about three
// times as many as bisection.
constexpr std::uintmax_t kRootEvaluations = 100;

// Six points integrate the smooth strain of the profile to far below the
// gap's own uncertainty (1E-9 in here, against Simpson's rule with 200
// intervals in the verification), at a profile root per point.
using RadialRule = boost::math::quadrature::gauss<double, kGrowthRings>;

// The Gauss-Legendre nodes on [-1, 1], highest first, with their weights:
// the pellet's rings from the surface inwards.
std::array<std::pair<double, double>, kGrowthRings> falling_nodes() {
  std::array<std::pair<double, double>, kGrowthRings> nodes{};
  const auto& abscissa = RadialRule::abscissa();
  const auto& weights = RadialRule::weights();
  for (std::size_t i = 0; i < abscissa.size(); ++i) {
    nodes[i] = {abscissa[abscissa.size() - 1 - i], weights[abscissa.size() - 1 - i]};
    nodes[nodes.size() - 1 - i] = {-abscissa[abscissa.size() - 1 - i],
                                   weights[abscissa.size() - 1 - i]};
  }
  return nodes;
}

double roughness(const WorkingStore& w) {
  return (w.RPEL + w.RCLAD) * kMicroInch;
}

double gap_floor(const WorkingStore& w) {
  return std::max(roughness(w), kNarrowestGap);
}

}  // namespace

// u_fuel: the hole's own growth r_h [eps(T_h) - eps(300 K)] plus the
// integral from r_h to R of [eps(T(r)) - eps(300 K)] dr, each ring growing
// freely, as FRAPCON-4 sums the rings (PNNL-19418 Vol. 1 Rev. 2, fuel
// thermal expansion), by Gauss-Legendre quadrature in r; u_gswell, the
// integral of the rings' gaseous swelling strain alike (the hole's own
// radius grows thermally only).
ProfileGrowth PelletGrowth::at(const WorkingStore& w, double TS) {
  static const auto nodes = falling_nodes();
  const double radius = w.DPEL / 2.0;
  const double hole = hole_fraction(w);
  std::array<double, kGrowthPoints> fractions{};
  std::array<double, kGrowthPoints> temperatures{};
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    fractions[i] = hole + (1 - hole) * (1 + nodes[i].first) / 2;
  }
  fractions.back() = hole;
  if (!tabulated_profile(w, TS, fractions, temperatures)) {
    integral_pellet_temperatures(w, TS, 1, fractions, temperatures);
  }
  const double cold = fuel_thermal_strain(kFabricationTemperature);
  const auto strain = [&](double T) { return fuel_thermal_strain(kelvin_of_fahrenheit(T)) - cold; };
  const auto gaseous = [&](double T) {
    return gaseous_swelling_strain(kelvin_of_fahrenheit(T) - kKelvinOfCelsius, w.fuel.BURNUP);
  };
  ProfileGrowth growth{hole * radius * strain(temperatures.back()), 0};
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const double width = (1 - hole) * radius / 2 * nodes[i].second;
    growth.thermal += width * strain(temperatures[i]);
    growth.gaseous += width * gaseous(temperatures[i]);
  }
  return growth;
}

bool PelletGrowth::tabulated_profile(const WorkingStore& w, double TS,
                                     const std::array<double, kGrowthPoints>& fractions,
                                     std::array<double, kGrowthPoints>& temperatures) {
  if (w.physics.fuel_conductivity != FuelConductivity::nfi) return false;
  if (!table_) {
    table_.emplace(CaseNfiConductivity(w, 1), w.TCI);
    for (std::size_t i = 0; i < kGrowthPoints; ++i)
      integrals_[i] = profile_integral(w, fractions[i]);
  }
  const std::optional<double> surface = table_->integral_to(TS);
  if (!surface) return false;
  for (std::size_t i = 0; i < kGrowthPoints; ++i) {
    const std::optional<double> T = table_->temperature_for(*surface + integrals_[i]);
    if (!T) return false;
    temperatures[i] = *T;
  }
  return true;
}

namespace {

// FRAPCON-4's gap recovery fraction (frap/Developer.f90): the share of the
// relocation that the thermal gap sees beyond the mechanical one.
constexpr double kRecoveredRelocation = 0.5;

// The pellet's radius at burnup, from its rings (from the hole's radius to
// the surface): densification and solid swelling at BURNUP.
void add_pellet_at_burnup(const WorkingStore& w, GapTerms& terms) {
  const double rho = w.fuel.DENSITY * kUraniaTheoreticalDensity;
  const double rings = (1 - hole_fraction(w)) * w.DPEL / 2.0;
  const double largest = largest_densification(w.built.RESINTERING, rho);
  terms.densification = rings * densification_strain(w.fuel.BURNUP, largest);
  terms.swelling = rings * solid_swelling_strain(w.fuel.BURNUP, rho, w.fuel.GADOLINIA > 0);
  terms.ring_relocation = (1 - kRecoveredRelocation) * (1 - hole_fraction(w)) * terms.relocation;
}

// The cladding under the gap gas's and the coolant's pressures at its mean
// temperature (K), elastic, and crept by CREEP_STRAIN.
void add_cladding_under_pressure(const WorkingStore& w, double mean, GapTerms& terms) {
  terms.wall = {w.DROD / 2.0 - w.CLTHK, w.DROD / 2.0};
  terms.modulus = zircaloy_elastic_modulus(mean);
  terms.gas = w.built.GAS_PRESSURE * kPascalPerPsi;
  terms.coolant = w.built.COOLANT_PRESSURE * kPascalPerPsi;
  terms.elastic = elastic_displacement(
      terms.wall, hoop_stress(terms.wall, terms.gas, terms.coolant), terms.modulus);
  terms.creep = terms.wall.inner * w.built.CREEP_STRAIN;
}

GapTerms bare_terms(const WorkingStore& w, double cladding, double relocation, bool grows) {
  GapTerms terms{w.GAP / 2.0, gap_floor(w), cladding, relocation, roughness(w), grows};
  terms.pellet_roughness = w.RPEL;
  terms.cladding_roughness = w.RCLAD;
  terms.given_contact = w.built.P_CONTACT_GIVEN;
  return terms;
}

// The contact pressure (psia) and the cladding's hoop stress (psi) of a
// mechanical gap: a closed one presses the pellet on the cladding, and a
// given contact pressure replaces the computed one there; a gap entered as
// hot takes the given pressure where it is at its floor.
std::pair<double, double> pressure_and_stress(const GapTerms& terms, double mechanical,
                                              bool closed) {
  if (!terms.grows) return {closed ? terms.given_contact : 0, 0};
  const double free = hoop_stress(terms.wall, terms.gas, terms.coolant);
  if (mechanical >= 0) return {0, free / kPascalPerPsi};
  const Contact pressed = contact(terms.wall, terms.gas, terms.coolant, -mechanical, terms.modulus);
  const double pressure =
      terms.given_contact > 0 ? terms.given_contact : pressed.pressure / kPascalPerPsi;
  return {pressure, pressed.stress / kPascalPerPsi};
}

// The relocation a life's pellet has reached holds: the case's own never
// falls below it, nor grows once the gap has closed.
double held_relocation_fraction(const WorkingStore& w) {
  if (w.built.RELOCATION_STOPPED) return w.built.RELOCATION_HELD;
  return std::max(own_relocation_fraction(w.QLIN, w.fuel.BURNUP), w.built.RELOCATION_HELD);
}

}  // namespace

double own_relocation_fraction(float QLIN, float BURNUP) {
  return relocation_fraction(QLIN * kKilowattPerMetrePerKilowattPerFoot, 1000.0 * BURNUP);
}

GapTerms gap_terms(const WorkingStore& w) {
  const double mean = kelvin_of_fahrenheit((w.TCI + w.TCO) / 2.0);
  if (mean > kZircaloyStrainLimit) {
    // Named by the input that set the cladding's temperature.
    const std::string input = has_wall_temperature(w.built) ? "TWALL" : "TBULK";
    throw BeyondCorrelation{input, input + ": " + std::string(kCladdingBeyondStrain)};
  }
  const double inner_radius = w.DROD / 2.0 - w.CLTHK;
  const double cladding = inner_radius * (zircaloy_thermal_strain(mean) -
                                          zircaloy_thermal_strain(kFabricationTemperature));
  const double relocation = w.GAP / 2.0 * held_relocation_fraction(w);
  GapTerms terms = bare_terms(w, cladding, relocation, true);
  add_pellet_at_burnup(w, terms);
  add_cladding_under_pressure(w, mean, terms);
  return terms;
}

GapTerms entered_gap_terms(const WorkingStore& w) {
  return bare_terms(w, 0, 0, false);
}

HotGap hot_gap(const WorkingStore& w, const GapTerms& terms, PelletGrowth& growth, double TS) {
  const ProfileGrowth pellet = terms.grows ? growth.at(w, TS) : ProfileGrowth{0, 0};
  const double pellet_growth = pellet.thermal + pellet.gaseous + terms.densification +
                               terms.swelling + terms.ring_relocation;
  // Judged by their values, as the opt-in physics's values are: an infinity
  // or a NaN of any part (a wall too thin for its hoop stress) ends the case
  // alike on every target, and no flag of their arithmetic outlives them.
  const double mechanical =
      judged_by_value(terms.cold + terms.cladding + terms.elastic + terms.creep - pellet_growth);
  const double open = mechanical - kRecoveredRelocation * terms.relocation;
  const auto forces = pressure_and_stress(terms, mechanical, open <= terms.floor);
  const double pressure = judged_by_value(forces.first);
  const double stress = judged_by_value(forces.second);
  return {std::max(open, terms.floor),
          pellet.thermal,
          terms.cladding,
          terms.relocation,
          open <= terms.floor || pressure > 0,
          mechanical,
          terms.densification,
          terms.swelling,
          pellet.gaseous,
          terms.elastic,
          terms.creep,
          pressure,
          stress};
}

HotGap solve_hot_gap(WorkingStore& w, WarningSink& sink, const GapTerms& terms,
                     PelletGrowth& growth, Single& TS, const Single& HGAP,
                     const std::function<void(WorkingStore&)>& conductance) {
  HotGap gap{};
  // F(T) with the store left at T: its hot gap, TS and the model's conductance.
  // One evaluation is one pass of the search; F is judged by its value, the
  // pass's checkpoint: a conductance of 0 (no heat crosses) ends the case
  // with its division by zero, an invalid operation with its own fault.
  double last = 0;
  const auto excess = [&](double T) {
    last = T;
    gap = hot_gap(w, terms, growth, T);
    w.hot_gap = gap;
    w.GAP = judged_by_value(2 * gap.gap);
    TS = judged_by_value(T);
    conductance(w);
    const double F = judged_by_value(T - w.TCI - w.QPRIME / (w.PI * HGAP * w.DPEL / 12));
    return std::islessequal(std::fabs(F), kSettledExcess) ? 0 : F;
  };
  // F < 0 just above TCI (at TCI itself the linearised radiation of the
  // classic form is 0/0); above, the rise that 1000 BTU/hr-ft2-F needs
  // (TS0), at least the bracket's width, doubled until F is positive.
  double low = w.TCI + kSurfaceBracket;
  double below = excess(low);
  // A conductance so high that the root lies within the bracket's width of
  // TCI: the store is left there.
  if (below >= 0) return gap;
  double rise = std::max(w.TS0 - w.TCI, 2 * kSurfaceBracket);
  double high = w.TCI + rise;
  double above = excess(high);
  for (int pass = 1; above < 0; ++pass) {
    if (pass == kSurfaceLoopPassLimit || high > kHottestSurface) {
      sink.warn(kHotGapWarning);
      return gap;
    }
    low = high;
    below = above;
    rise *= 2;
    high = w.TCI + rise;
    above = excess(high);
  }
  // An F taken as 0 at the top is the root, the store there.
  if (above == 0) return gap;
  // A bracket narrower than the doubles near an absurd TCI can tell apart:
  // the root is where the store was left.
  if (!(low < high)) return gap;
  std::uintmax_t evaluations = kRootEvaluations;
  const auto [a, b] = boost::math::tools::toms748_solve(
      excess, low, high, below, above,
      [](double x, double y) { return std::fabs(y - x) <= kSurfaceBracket; }, evaluations);
  // The store at the bracket's midpoint, unless the search ended there.
  if ((a + b) / 2 != last) excess((a + b) / 2);
  return gap;
}

}  // namespace rodheat
