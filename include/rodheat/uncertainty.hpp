// Uncertainty and sensitivity of a case: inputs drawn from distributions, the
// case solved for every draw on several threads, and the spread of chosen
// outputs under each gap model.
//
// Every input of kInputQuantities may carry a distribution: normal (a sigma,
// absolute or relative to the nominal value) or uniform (low and high, or a
// half-width about the nominal value), each optionally truncated to bounds.
// Draws are made in the unit cube (simple random or Latin hypercube) and
// mapped through the inverse distribution function, so that the same seed
// gives the same numbers on every platform and for any number of threads. A
// draw that the input checks refuse is drawn again, and counted.
//
// The results per gap model and output: mean, standard deviation, 5th, 50th
// and 95th percentiles, the one-sided 95/95 lower and upper tolerance limits
// by Wilks' formula with the side that matters for the output, Spearman rank correlations of every
// uncertain input with the output, and on request first-order and total Sobol indices (Saltelli's
// design, Jansen's estimators) with bootstrap confidence intervals.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "rodheat/case_files.hpp"
#include "rodheat/parallel.hpp"
#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat {

enum class DistributionShape { normal, uniform };
enum class SamplingMethod { random, latin_hypercube };

// "normal", "uniform"; "random", "lhs"; nullopt for anything else.
std::optional<DistributionShape> parse_distribution_shape(std::string_view text);
std::optional<SamplingMethod> parse_sampling_method(std::string_view text);
std::string_view sampling_method_name(SamplingMethod method);  // "random", "lhs"

// A sigma or half-width as written: 0.3 (in the quantity's unit) or "10%"
// (of the nominal value; of a temperature, of its nominal absolute
// temperature in K or R, so that the spread is the same in any units).
struct SpreadWidth {
  double value;
  bool relative = false;  // value is a fraction of the nominal value
};

// "10%" -> {0.1, relative}, "0.3" -> {0.3}; nullopt for anything else.
std::optional<SpreadWidth> parse_spread_width(std::string_view text);

// One uncertain input as a user writes it, values in `units`.
struct SpreadEntry {
  std::size_t quantity;  // position in kInputQuantities
  DistributionShape shape;
  SpreadWidth width{0};                         // normal: sigma; uniform: half-width
  std::optional<std::array<double, 2>> range;   // uniform: low and high, in place of width
  std::optional<std::array<double, 2>> bounds;  // truncation
  UnitSystem units = UnitSystem::us;
};

// A distribution in the model's units: normal(centre, width) or
// uniform(centre - width, centre + width), truncated to [low, high].
struct Distribution {
  DistributionShape shape;
  double centre;
  double width;
  double low;
  double high;
};

// A spread that cannot be resolved: no width, bounds that leave nothing.
class SpreadError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The distribution of an entry about the nominal case.
Distribution resolve_spread(const SpreadEntry& entry, const CaseInput& nominal);

// The value of a distribution at a probability u in (0, 1): its inverse
// distribution function, within its truncation.
double distribution_value(const Distribution& distribution, double u);

// A rows x columns matrix of points in the open unit cube, row-major, from
// the seed and a stream number (studies draw their matrices from different
// streams of the same seed). Latin hypercube: each column has exactly one
// point in each of the `rows` equal strata.
std::vector<double> unit_sample_matrix(std::size_t rows, std::size_t columns, SamplingMethod method,
                                       std::uint64_t seed, std::uint64_t stream);

// Statistics of a sample, in double.
double sample_mean(const std::vector<double>& values);
double sample_std(const std::vector<double>& values);  // with n - 1
// The p-quantile by linear interpolation between order statistics (numpy's
// and pandas' default): sorted[(n - 1) p].
double sample_quantile(std::vector<double> values, double p);
// The rank from the top whose order statistic is a one-sided 95/95 upper
// tolerance limit of `count` values by Wilks' formula: the largest r with
// P(Binomial(count, 0.05) >= r) >= 0.95; 0 below 59 values. By symmetry the
// same rank from the bottom gives the one-sided 95/95 lower limit.
std::size_t wilks_rank(std::size_t count);
// Spearman's rank correlation (ranks of ties averaged); NaN when either
// sample is constant.
double spearman_correlation(const std::vector<double>& x, const std::vector<double>& y);

// First-order and total Sobol indices of one input, with the 2.5 % and 97.5 %
// bootstrap percentiles.
struct SobolEstimate {
  double first;
  double first_low;
  double first_high;
  double total;
  double total_low;
  double total_high;
};

// True when an estimate shows the sampling noise of a finite design: a
// first-order index below 0 or above the total index, which the true indices
// never are (0 <= S1 <= ST). sobol_noise_note() says so in words.
bool shows_sampling_noise(const SobolEstimate& estimate);
std::string_view sobol_noise_note();

// Jansen's estimators from Saltelli's design: f(A) and f(B) of N rows each,
// and for each input i f(AB_i), A with column i taken from B. The bootstrap
// resamples the N rows `resamples` times from the seed; it throws
// WorkStopped once `stop` (when given) is set.
std::vector<SobolEstimate> jansen_indices(const std::vector<double>& fA,
                                          const std::vector<double>& fB,
                                          const std::vector<std::vector<double>>& fAB,
                                          std::size_t resamples, std::uint64_t seed,
                                          const StopRequest* stop = nullptr);

inline constexpr std::size_t kBootstrapResamples = 500;

// What a study computes.
struct UncertaintySettings {
  std::vector<SpreadEntry> spread;
  std::size_t samples = 1000;
  std::uint64_t seed = 1;
  SamplingMethod method = SamplingMethod::random;
  std::vector<std::string> outputs;  // output column names; empty: the default outputs
  std::size_t sobol = 0;             // N of Saltelli's design; 0: no Sobol indices
  // A study of a life (rodheat/life.hpp), whose outputs may be the rod's
  // kLifeOutputColumns too.
  bool life = false;
};

// TO, TAVG and MARGIN when the case uses the fuel physics (as the outputs
// show them only then), and GAP_HOT when it is entered as fabricated; any
// output column may be chosen, the hot gap's too: GAP_CLOSED is 1 for a run
// whose gap closed and 0 for one whose gap stayed open, so its mean is the
// fraction of runs whose gap closed.
std::vector<std::string> default_uncertainty_outputs(const CaseInput& nominal);
// A life's: those of its base case, then FGR and ROD_PRESSURE.
std::vector<std::string> default_life_uncertainty_outputs(const CaseInput& nominal);

// The side of an output's distribution whose one-sided 95/95 limit bounds it
// conservatively: the upper for a temperature (hotter is worse) and for the
// gap at power GAP_HOT and the cladding's growth U_CLAD (a wider gap leaves
// the fuel hotter), the lower for everything else, whose smaller values make
// the fuel hotter or nearer melting (MARGIN, the gap conductances, the gas
// conductivity, FCON, FAC, the pellet's growth and relocation, GAP_CLOSED),
// and the upper for a life's release, pressure and creep strain (more gas
// released, a higher pressure and less creep-down leave the fuel hotter).
enum class LimitSide { lower, upper };
LimitSide limit_side(std::size_t column);          // a position of output_column
std::string_view limit_side_name(LimitSide side);  // "lower", "upper"

struct OutputSummary {
  GapModel model;
  std::size_t output;  // position in UncertaintyResult::outputs
  std::size_t count;   // runs that gave the output
  double mean;
  double std;
  double p05;
  double p50;
  double p95;
  // Both one-sided 95/95 limits are the order statistics of this rank: the
  // wilks_rank-th smallest value and the wilks_rank-th largest. 0: fewer
  // than 59 runs, and no limits.
  std::size_t wilks_rank;
  std::optional<double> upper_95_95;
  std::optional<double> lower_95_95;
  LimitSide side;  // the limit that matters for the output
};

struct InputSensitivity {
  GapModel model;
  std::size_t output;  // position in UncertaintyResult::outputs
  std::size_t input;   // position in UncertaintyResult::inputs
  double spearman;     // NaN when the samples leave it undefined
  std::optional<SobolEstimate> sobol;
};

struct UncertaintyResult {
  std::vector<std::size_t> inputs;   // positions in kInputQuantities, in that order
  std::vector<std::size_t> outputs;  // positions of output_column
  std::vector<GapModel> models;      // the gap models any run has a row for
  UnitSystem units;                  // of the values below
  std::size_t redrawn = 0;           // draws refused by the input checks and drawn again
  std::size_t failed = 0;            // runs that ended with an arithmetic fault
  std::size_t sobol_runs = 0;        // N (d + 2), or 0

  // Sample s: inputs[s * inputs.size() + i] as the case took it, and
  // outputs[(s * models.size() + m) * outputs.size() + o]; NaN where the
  // sample's case has no such row or its block failed.
  std::vector<double> sample_inputs;
  std::vector<double> sample_outputs;
  std::vector<bool> has_row;  // [s * models.size() + m]

  std::vector<OutputSummary> summary;         // by model, then output
  std::vector<InputSensitivity> sensitivity;  // by model, output, then input

  // What the study could not do as asked, in words: an output a gap model
  // or a closed gap does not have (absent_output), a spread fuel input the
  // fuel conductivity ignores (unused_input).
  std::vector<CaseWarning> warnings;
};

// Called now and then from the solving threads with the runs done so far
// and the total (never from two threads at once).
using StudyProgress = std::function<void(std::size_t done, std::size_t total)>;

// The runs of a study as drawn: the uncertain inputs (positions in
// input_quantity), a row of their values per run in the model's units (the
// Monte Carlo samples, then the runs of Saltelli's design), and the outputs
// kept (positions of output_column).
struct StudyRunValues {
  std::vector<std::size_t> inputs;
  std::vector<double> values;
  std::vector<std::size_t> outputs;
};

// The outputs of a study's runs in the study's units:
// values[(run * 3 + model) * outputs + o], NaN where the model has no row or
// no value; has_row[run * 3 + model]; and the runs that ended with an
// arithmetic fault.
struct StudyOutputs {
  std::vector<double> values;
  std::vector<unsigned char> has_row;
  std::size_t failed = 0;
};

// Solves runs about `nominal` on `jobs` threads (0: every core). Any rows of
// the runs, solved apart, give the same values as in the whole. Throws
// WorkStopped once `stop` (when given) is set.
StudyOutputs solve_study_runs(const CaseInput& nominal, const StudyRunValues& runs,
                              UnitSystem units, unsigned jobs, const StudyProgress& progress = {},
                              const StopRequest* stop = nullptr);

// What solves a study's runs: solve_study_runs unless given, or anything that
// gives its outputs, such as its rows sent in parts to other machines.
using StudyRunner = std::function<StudyOutputs(const StudyRunValues& runs)>;

// The refusals run_uncertainty makes before anything is drawn or allocated:
// a spread, an output or a sample count that cannot be used (SpreadError);
// counts whose products overflow a std::size_t of this target, or draws,
// outputs and statistics that would not fit in the memory free
// (TableSizeError, rodheat/table_size.hpp, with the study's size). Returns
// the study's runs: its samples, and N (d + 2) for Sobol's design of N rows
// over d inputs.
std::size_t check_uncertainty(const CaseInput& nominal, const UncertaintySettings& settings,
                              unsigned jobs);

// Runs the study about `nominal` on `jobs` threads (0: every core), its runs
// solved by `runner` when given (progress is then the runner's). Values of
// the result are in `units`. A spread, an output name or a sample count that
// cannot be used throws SpreadError, and a study too large TableSizeError,
// both before anything is allocated (check_uncertainty); the study throws
// WorkStopped once `stop` (when given) is set, whether it draws, solves or
// sums up.
UncertaintyResult run_uncertainty(const CaseInput& nominal, const UncertaintySettings& settings,
                                  UnitSystem units, unsigned jobs,
                                  const StudyProgress& progress = {},
                                  const StudyRunner& runner = {},
                                  const StopRequest* stop = nullptr);

// The [uncertainty] table of a labelled case file, its values in `units` (the
// file's): samples, seed, method, outputs, and [uncertainty.spread] with an
// entry per quantity, e.g. QLIN = { normal = 0.3 }, HFILM = { normal = "10%" },
// GAP = { uniform = [0.005, 0.007], bounds = [0.004, 0.008] }. nullopt when
// the file has none. Errors are CaseFileError.
std::optional<UncertaintySettings> read_uncertainty_table(const std::string& path,
                                                          UnitSystem units);

}  // namespace rodheat
