// An uncertainty study of a case: the draws, every run solved on the
// library's threads, and the statistics of the outputs under each gap model.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>

#include "library/random_streams.hpp"
#include "library/thread_team.hpp"
#include "library/unused_fuel_inputs.hpp"
#include "rodheat/parallel.hpp"
#include "rodheat/table_size.hpp"
#include "rodheat/uncertainty.hpp"

namespace rodheat {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::size_t kModelCount = kGapModels.size();
// A draw refused this many times in a row means the spread leaves almost no
// possible rod.
constexpr std::size_t kRedrawLimit = 10000;
// How often the solving threads report progress, in runs.
constexpr std::size_t kProgressStep = 1024;

struct UncertainInputs {
  std::vector<std::size_t> quantities;
  std::vector<Distribution> laws;
  std::size_t size() const { return quantities.size(); }
};

// The inputs in report order, whatever order the spread was given in, so
// that the same spread draws the same numbers from every face.
UncertainInputs uncertain_inputs(const CaseInput& nominal, std::vector<SpreadEntry> spread) {
  if (spread.empty()) throw SpreadError("no uncertain input: give at least one spread");
  std::stable_sort(spread.begin(), spread.end(), [](const SpreadEntry& a, const SpreadEntry& b) {
    return a.quantity < b.quantity;
  });
  UncertainInputs inputs;
  for (const SpreadEntry& entry : spread) {
    if (std::find(inputs.quantities.begin(), inputs.quantities.end(), entry.quantity) !=
        inputs.quantities.end()) {
      throw SpreadError(std::string(input_quantity(entry.quantity).name) + " is spread twice");
    }
    inputs.quantities.push_back(entry.quantity);
    inputs.laws.push_back(resolve_spread(entry, nominal));
  }
  return inputs;
}

std::vector<std::size_t> output_columns(const UncertaintySettings& settings,
                                        const CaseInput& nominal) {
  const std::vector<std::string> defaults = settings.life
                                                ? default_life_uncertainty_outputs(nominal)
                                                : default_uncertainty_outputs(nominal);
  const std::size_t count = settings.life ? kStudyColumnCount : kOutputColumnCount;
  std::vector<std::size_t> columns;
  for (const std::string& name : settings.outputs.empty() ? defaults : settings.outputs) {
    std::size_t index = 0;
    while (index < count && output_column(index).name != name) ++index;
    if (index == count) {
      throw SpreadError(
          name + (settings.life ? " is not a result column of a life" : " is not a result column"));
    }
    if (std::find(columns.begin(), columns.end(), index) != columns.end()) {
      throw SpreadError(name + " is chosen twice as an output");
    }
    columns.push_back(index);
  }
  return columns;
}

CaseInput case_with(const CaseInput& nominal, const std::vector<std::size_t>& quantities,
                    const double* values) {
  CaseInput input = nominal;
  // No output of a study shows a run's radial profile: none is computed.
  input.profile_points = 0;
  for (std::size_t i = 0; i < quantities.size(); ++i) {
    set_input_value(input, quantities[i], values[i]);
  }
  return input;
}

bool possible(const CaseInput& input) {
  return impossible_inputs(input).empty();
}

// The counts a study allocates for, each checked for overflow before
// anything is allocated.
struct StudySize {
  std::size_t runs;         // Monte Carlo samples, then the Sobol design's runs
  std::size_t sobol_runs;   // N (d + 2)
  std::size_t run_outputs;  // runs x gap models x outputs
};

StudySize study_size(const UncertaintySettings& settings, std::size_t inputs, std::size_t outputs) {
  constexpr std::string_view kWhat = "the study's runs and values";
  StudySize size{};
  count_product(settings.samples, inputs, kWhat);
  count_product(settings.sobol, count_product(2, inputs, kWhat), kWhat);
  size.sobol_runs = count_product(settings.sobol, count_sum(inputs, 2, kWhat), kWhat);
  size.runs = count_sum(settings.samples, size.sobol_runs, kWhat);
  count_product(size.runs, inputs, kWhat);
  size.run_outputs = count_product(count_product(size.runs, kModelCount, kWhat), outputs, kWhat);
  return size;
}

// "a study of 1000000000 samples and 0 Sobol rows over 3 inputs (1000000000 runs)"
std::string study_text(const UncertaintySettings& settings, const StudySize& size,
                       std::size_t inputs) {
  return "a study of " + std::to_string(settings.samples) + " samples and " +
         std::to_string(settings.sobol) + " Sobol rows over " + std::to_string(inputs) +
         " inputs (" + std::to_string(size.runs) + " runs)";
}

// About the bytes a study holds at its largest: the unit matrices and the
// draws, every run's inputs and outputs, the sample tables of the result and
// a copy of them for the face that shows them, and each statistics thread's
// paired and sorted copies of the samples and of the Sobol rows.
double study_bytes(const UncertaintySettings& settings, const StudySize& size, std::size_t inputs,
                   std::size_t outputs, unsigned jobs) {
  const double s = static_cast<double>(settings.samples);
  const double n = static_cast<double>(settings.sobol);
  const double d = static_cast<double>(inputs);
  const double o = static_cast<double>(outputs);
  const double m = kModelCount;
  const double threads = std::min<double>(jobs == 0 ? default_jobs() : jobs, m * o);
  const double runs = static_cast<double>(size.runs);
  const double values = 2 * s * d + 4 * n * d + runs * d + static_cast<double>(size.run_outputs) +
                        2 * (s * d + s * m * (d + o + 2)) +
                        threads * (s * (d + 4) + 2 * n * (d + 2));
  return sizeof(double) * values + runs * m;
}

// Calls row(j) for j in 0 .. count-1 on `jobs` threads, in contiguous blocks;
// an exception (WorkStopped once `stop` is set) is rethrown once every thread
// has stopped.
void for_each_row(std::size_t count, unsigned jobs, const StopRequest* stop,
                  const std::function<void(std::size_t)>& row) {
  if (jobs == 0) jobs = default_jobs();
  const std::size_t threads = std::max<std::size_t>(1, std::min<std::size_t>(jobs, count));
  run_team(threads, [&](std::size_t t) {
    for (std::size_t j = count * t / threads; j < count * (t + 1) / threads; ++j) {
      throw_if_stopped(stop);
      row(j);
    }
  });
}

// Rows of values in the model's units mapped from a unit matrix, `width`
// values a row, each in the distribution of inputs[column % d]. A row that
// `accept` refuses is drawn again (simple random) from its own sequence of
// the redraw stream, so that the rows do not depend on the order they are made in.
struct DrawnRows {
  std::vector<double> values;
  std::size_t redrawn = 0;
};

DrawnRows draw_rows(const UncertainInputs& inputs, std::size_t count, std::size_t width,
                    std::vector<double> unit, std::uint64_t seed, std::uint64_t redraw_stream,
                    unsigned jobs, const StopRequest* stop,
                    const std::function<bool(const double*)>& accept) {
  DrawnRows drawn{std::vector<double>(count * width), 0};
  std::atomic<std::size_t> redrawn{0};
  for_each_row(count, jobs, stop, [&](std::size_t j) {
    double* values = &drawn.values[j * width];
    double* u = &unit[j * width];
    std::optional<RandomEngine> engine;
    for (std::size_t attempt = 0;; ++attempt) {
      for (std::size_t c = 0; c < width; ++c) {
        values[c] = distribution_value(inputs.laws[c % inputs.size()], u[c]);
      }
      if (accept(values)) return;
      if (attempt == kRedrawLimit) {
        throw SpreadError("the spread gives almost only impossible cases (" +
                          std::to_string(kRedrawLimit) + " draws refused in a row)");
      }
      if (!engine) engine = stream_engine(seed, redraw_stream, j);
      for (std::size_t c = 0; c < width; ++c) u[c] = open_unit(*engine);
      redrawn.fetch_add(1, std::memory_order_relaxed);
    }
  });
  drawn.redrawn = redrawn.load();
  return drawn;
}

// Saltelli's design: row j of the drawn matrix holds A_j then B_j; the runs
// are the N rows of A, of B, then of each AB_i (A with column i from B).
class SaltelliDesign {
 public:
  SaltelliDesign(const UncertainInputs& inputs, std::size_t n) : d_(inputs.size()), n_(n) {}
  std::size_t runs() const { return n_ * (d_ + 2); }
  std::size_t rows() const { return n_; }
  std::size_t block_of(std::size_t run) const { return run / n_; }  // 0 A, 1 B, 2 + i AB_i
  std::size_t row_of(std::size_t run) const { return run % n_; }
  // The values of a run of block `block` from the row's A and B values.
  void values(const double* ab, std::size_t block, double* out) const {
    for (std::size_t c = 0; c < d_; ++c) {
      const bool from_b = block == 1 || (block >= 2 && c == block - 2);
      out[c] = ab[from_b ? d_ + c : c];
    }
  }

 private:
  std::size_t d_;
  std::size_t n_;
};

// The outputs of `runs` runs before they are solved: NaN and no rows.
StudyOutputs unsolved_outputs(std::size_t runs, std::size_t outputs) {
  return {std::vector<double>(runs * kModelCount * outputs, kNaN),
          std::vector<unsigned char>(runs * kModelCount, 0), 0};
}

void keep_outputs(const CaseInput& input, const CaseResult& result,
                  const std::vector<std::size_t>& columns, UnitSystem units, std::size_t run,
                  StudyOutputs& out) {
  for (std::size_t m = 0; m < kModelCount; ++m) {
    if (!has_model_row(input, kGapModels[m])) continue;
    out.has_row[run * kModelCount + m] = 1;
    const auto row = output_row(result, kGapModels[m]);
    for (std::size_t o = 0; o < columns.size(); ++o) {
      const std::size_t c = columns[o];
      if (row[c]) {
        out.values[(run * kModelCount + m) * columns.size() + o] =
            shown_value(output_column(c).kind, *row[c], units);
      }
    }
  }
}

OutputSummary summarise(GapModel model, std::size_t output, std::size_t column,
                        std::vector<double> values) {
  OutputSummary s{model,
                  output,
                  values.size(),
                  sample_mean(values),
                  sample_std(values),
                  sample_quantile(values, 0.05),
                  sample_quantile(values, 0.5),
                  sample_quantile(values, 0.95),
                  wilks_rank(values.size()),
                  std::nullopt,
                  std::nullopt,
                  limit_side(column)};
  if (s.wilks_rank > 0) {
    std::sort(values.begin(), values.end());
    s.lower_95_95 = values[s.wilks_rank - 1];
    s.upper_95_95 = values[values.size() - s.wilks_rank];
  }
  return s;
}

// Everything a study has drawn and solved.
struct StudyRuns {
  UncertainInputs inputs;
  std::vector<std::size_t> columns;
  std::size_t samples;
  DrawnRows monte_carlo;
  std::optional<SaltelliDesign> saltelli;
  DrawnRows saltelli_rows;
  StudyOutputs outputs;
};

// The uncertain inputs of every run, a row per run: the Monte Carlo
// samples, then the runs of Saltelli's design.
StudyRunValues run_values(const StudyRuns& study) {
  const std::size_t d = study.inputs.size();
  StudyRunValues runs{study.inputs.quantities, study.monte_carlo.values, study.columns};
  if (!study.saltelli) return runs;
  const SaltelliDesign& design = *study.saltelli;
  std::vector<double> values(d);
  for (std::size_t k = 0; k < design.runs(); ++k) {
    design.values(&study.saltelli_rows.values[design.row_of(k) * 2 * d], design.block_of(k),
                  values.data());
    runs.values.insert(runs.values.end(), values.begin(), values.end());
  }
  return runs;
}

double output_of(const StudyRuns& study, std::size_t run, std::size_t m, std::size_t o) {
  return study.outputs.values[(run * kModelCount + m) * study.columns.size() + o];
}

void add_sample_tables(const StudyRuns& study, UnitSystem units, UncertaintyResult& result,
                       const std::vector<std::size_t>& model_slots) {
  const std::size_t d = study.inputs.size();
  for (std::size_t s = 0; s < study.samples; ++s) {
    for (std::size_t i = 0; i < d; ++i) {
      const QuantityKind kind = input_quantity(study.inputs.quantities[i]).kind;
      const auto model_value = static_cast<float>(study.monte_carlo.values[s * d + i]);
      result.sample_inputs.push_back(shown_value(kind, model_value, units));
    }
    for (const std::size_t m : model_slots) {
      result.has_row.push_back(study.outputs.has_row[s * kModelCount + m] != 0);
      for (std::size_t o = 0; o < study.columns.size(); ++o) {
        result.sample_outputs.push_back(output_of(study, s, m, o));
      }
    }
  }
}

// The finite outputs of model slot m and output o over the samples, with the
// values of each uncertain input of the same samples.
struct PairedSamples {
  std::vector<double> output;
  std::vector<std::vector<double>> inputs;
};

PairedSamples paired_samples(const StudyRuns& study, const UncertaintyResult& result, std::size_t m,
                             std::size_t o) {
  const std::size_t d = study.inputs.size();
  PairedSamples paired{{}, std::vector<std::vector<double>>(d)};
  for (std::size_t s = 0; s < study.samples; ++s) {
    const double value = output_of(study, s, m, o);
    if (!std::isfinite(value)) continue;
    paired.output.push_back(value);
    for (std::size_t i = 0; i < d; ++i) paired.inputs[i].push_back(result.sample_inputs[s * d + i]);
  }
  return paired;
}

// Jansen's indices of model slot m and output o over the design's rows whose
// runs all gave the output; nullopt with fewer than two such rows.
std::optional<std::vector<SobolEstimate>> sobol_indices(const StudyRuns& study, std::size_t m,
                                                        std::size_t o, std::uint64_t seed,
                                                        const StopRequest* stop) {
  const SaltelliDesign& design = *study.saltelli;
  const std::size_t d = study.inputs.size();
  const std::size_t n = design.rows();
  std::vector<double> fA, fB;
  std::vector<std::vector<double>> fAB(d);
  std::vector<double> row_values(d + 2);
  for (std::size_t j = 0; j < n; ++j) {
    for (std::size_t block = 0; block < d + 2; ++block) {
      row_values[block] = output_of(study, study.samples + block * n + j, m, o);
    }
    if (!std::all_of(row_values.begin(), row_values.end(),
                     [](double v) { return std::isfinite(v); }))
      continue;
    fA.push_back(row_values[0]);
    fB.push_back(row_values[1]);
    for (std::size_t i = 0; i < d; ++i) fAB[i].push_back(row_values[2 + i]);
  }
  if (fA.size() < 2) return std::nullopt;
  return jansen_indices(fA, fB, fAB, kBootstrapResamples, seed, stop);
}

// The summary of one model slot and output, and the sensitivity of the
// output to each input.
struct OutputStatistics {
  std::optional<OutputSummary> summary;
  std::vector<InputSensitivity> sensitivity;
};

OutputStatistics output_statistics(const StudyRuns& study, const UncertaintySettings& settings,
                                   const UncertaintyResult& result, std::size_t m, std::size_t o,
                                   const StopRequest* stop) {
  OutputStatistics statistics;
  const PairedSamples paired = paired_samples(study, result, m, o);
  if (!paired.output.empty()) {
    statistics.summary = summarise(kGapModels[m], o, study.columns[o], paired.output);
  }
  std::optional<std::vector<SobolEstimate>> sobol;
  if (study.saltelli) sobol = sobol_indices(study, m, o, settings.seed, stop);
  if (paired.output.empty() && !sobol) return statistics;
  for (std::size_t i = 0; i < study.inputs.size(); ++i) {
    const double rho =
        paired.output.empty() ? kNaN : spearman_correlation(paired.inputs[i], paired.output);
    statistics.sensitivity.push_back(
        {kGapModels[m], o, i, rho, sobol ? std::optional((*sobol)[i]) : std::nullopt});
  }
  return statistics;
}

// The statistics of every model slot and output, each on a thread of its
// own, kept in the order of the slots and outputs.
void add_statistics(const StudyRuns& study, const UncertaintySettings& settings,
                    const std::vector<std::size_t>& model_slots, unsigned jobs,
                    const StopRequest* stop, UncertaintyResult& result) {
  const std::size_t outputs = study.columns.size();
  std::vector<OutputStatistics> statistics(model_slots.size() * outputs);
  for_each_row(statistics.size(), jobs, stop, [&](std::size_t k) {
    statistics[k] =
        output_statistics(study, settings, result, model_slots[k / outputs], k % outputs, stop);
  });
  for (OutputStatistics& each : statistics) {
    if (each.summary) result.summary.push_back(*each.summary);
    result.sensitivity.insert(result.sensitivity.end(), each.sensitivity.begin(),
                              each.sensitivity.end());
  }
}

// A study's inputs, outputs and sizes, every refusal made before anything
// is drawn.
struct StudyPlan {
  UncertainInputs inputs;
  std::vector<std::size_t> columns;
  StudySize size;
};

StudyPlan study_plan(const CaseInput& nominal, const UncertaintySettings& settings, unsigned jobs) {
  if (settings.samples == 0 && settings.sobol == 0) {
    throw SpreadError("a study needs samples, Sobol rows or both");
  }
  if (settings.sobol == 1) throw SpreadError("Sobol indices need at least 2 rows");
  StudyPlan plan{uncertain_inputs(nominal, settings.spread), output_columns(settings, nominal), {}};
  const std::size_t d = plan.inputs.size();
  plan.size = study_size(settings, d, plan.columns.size());
  check_table_memory(study_bytes(settings, plan.size, d, plan.columns.size(), jobs),
                     study_text(settings, plan.size, d), "fewer samples or Sobol rows");
  return plan;
}

// "Dean and Ross/Stoute": the titles of the gap models of the slots.
std::string model_titles(const std::vector<std::size_t>& slots) {
  std::string titles;
  for (std::size_t k = 0; k < slots.size(); ++k) {
    if (k > 0) titles += k + 1 == slots.size() ? " and " : ", ";
    titles += model_title(kGapModels[slots[k]]);
  }
  return titles;
}

// An output asked for that no run gave under some of the gap models (another
// model's column, or the Weisman/McDonald block a closed gap lacks) is left
// out of their statistics: said by name.
void warn_absent_outputs(const StudyRuns& study, const std::vector<std::size_t>& model_slots,
                         std::size_t runs, UncertaintyResult& result) {
  for (std::size_t o = 0; o < study.columns.size(); ++o) {
    std::vector<std::size_t> absent;
    for (const std::size_t m : model_slots) {
      bool given = false;
      for (std::size_t run = 0; run < runs && !given; ++run) {
        given = std::isfinite(output_of(study, run, m, o));
      }
      if (!given) absent.push_back(m);
    }
    if (absent.empty()) continue;
    const std::size_t column = study.columns[o];
    const std::string name(output_column(column).name);
    const std::string why = column >= kResultColumnCount + kFuelColumnCount
                                ? "an output of a gap entered as fabricated, gap_state "
                                  "as-fabricated"
                                : "an output of another gap model, or of the Weisman/McDonald "
                                  "model, which a closed gap lacks";
    const std::string text =
        absent.size() == model_slots.size()
            ? name + " has no value in any run: left out of the study (" + why + ")"
            : name + " has no value under " + model_titles(absent) +
                  ": left out of their statistics (an output of another gap model)";
    result.warnings.push_back({WarningKind::absent_output, text});
  }
}

}  // namespace

StudyOutputs solve_study_runs(const CaseInput& nominal, const StudyRunValues& runs,
                              UnitSystem units, unsigned jobs, const StudyProgress& progress,
                              const StopRequest* stop) {
  const std::size_t d = runs.inputs.size();
  const std::size_t total = d == 0 ? 0 : runs.values.size() / d;
  StudyOutputs outputs = unsolved_outputs(total, runs.outputs.size());
  std::atomic<std::size_t> done{0}, faults{0};
  std::mutex progress_lock;
  auto make = [&](std::size_t run) {
    return case_with(nominal, runs.inputs, &runs.values[run * d]);
  };
  auto take = [&](std::size_t run, const CaseInput& input, const CaseResult& result) {
    keep_outputs(input, result, runs.outputs, units, run, outputs);
    if (result.error) faults.fetch_add(1, std::memory_order_relaxed);
    const std::size_t now = done.fetch_add(1, std::memory_order_relaxed) + 1;
    if (progress && now % kProgressStep == 0) {
      const std::unique_lock<std::mutex> hold(progress_lock, std::try_to_lock);
      if (hold) progress(now, total);
    }
  };
  solve_all(total, jobs, make, take, kSolveBlock, stop);
  outputs.failed = faults.load();
  return outputs;
}

std::size_t check_uncertainty(const CaseInput& nominal, const UncertaintySettings& settings,
                              unsigned jobs) {
  return study_plan(nominal, settings, jobs).size.runs;
}

LimitSide limit_side(std::size_t column) {
  const ResultColumn& output = output_column(column);
  const bool hotter_is_worse = output.kind == QuantityKind::temperature && output.name != "TMELT";
  // A wider gap at power, and the cladding's growth that widens it, leave
  // the fuel hotter.
  const bool wider_is_worse = output.name == "GAP_HOT" || output.name == "U_CLAD";
  const bool of_a_life = column >= kOutputColumnCount;
  return hotter_is_worse || wider_is_worse || of_a_life ? LimitSide::upper : LimitSide::lower;
}

std::string_view limit_side_name(LimitSide side) {
  return side == LimitSide::upper ? "upper" : "lower";
}

std::vector<std::string> default_uncertainty_outputs(const CaseInput& nominal) {
  std::vector<std::string> outputs = {"TO"};
  if (uses_fuel_physics(nominal)) outputs.insert(outputs.end(), {"TAVG", "MARGIN"});
  if (nominal.physics.gap_state == GapState::as_fabricated) outputs.emplace_back("GAP_HOT");
  return outputs;
}

std::vector<std::string> default_life_uncertainty_outputs(const CaseInput& nominal) {
  std::vector<std::string> outputs = default_uncertainty_outputs(nominal);
  outputs.insert(outputs.end(), {"FGR", "ROD_PRESSURE"});
  return outputs;
}

UncertaintyResult run_uncertainty(const CaseInput& nominal, const UncertaintySettings& settings,
                                  UnitSystem units, unsigned jobs, const StudyProgress& progress,
                                  const StudyRunner& runner, const StopRequest* stop) {
  const StudyPlan plan = study_plan(nominal, settings, jobs);
  const UncertainInputs& inputs = plan.inputs;
  const std::size_t d = inputs.size();
  const StudySize& size = plan.size;
  StudyRuns study{inputs, plan.columns, settings.samples, {}, {}, {}, {}};
  study.monte_carlo = draw_rows(
      inputs, settings.samples, d,
      unit_sample_matrix(settings.samples, d, settings.method, settings.seed, kSampleStream),
      settings.seed, kSampleRedraws, jobs, stop, [&](const double* values) {
        return possible(case_with(nominal, inputs.quantities, values));
      });
  if (settings.sobol > 0) {
    const SaltelliDesign design(inputs, settings.sobol);
    study.saltelli = design;
    study.saltelli_rows = draw_rows(
        inputs, settings.sobol, 2 * d,
        unit_sample_matrix(settings.sobol, 2 * d, settings.method, settings.seed, kSaltelliStream),
        settings.seed, kSaltelliRedraws, jobs, stop, [&](const double* ab) {
          std::vector<double> values(d);
          for (std::size_t block = 0; block < d + 2; ++block) {
            design.values(ab, block, values.data());
            if (!possible(case_with(nominal, inputs.quantities, values.data()))) return false;
          }
          return true;
        });
  }
  const std::size_t runs = size.runs;

  UncertaintyResult result;
  result.inputs = inputs.quantities;
  result.outputs = study.columns;
  result.units = units;
  result.redrawn = study.monte_carlo.redrawn + study.saltelli_rows.redrawn;
  result.sobol_runs = size.sobol_runs;
  const StudyRunValues values = run_values(study);
  study.outputs =
      runner ? runner(values) : solve_study_runs(nominal, values, units, jobs, progress, stop);
  if (study.outputs.values.size() != runs * kModelCount * study.columns.size() ||
      study.outputs.has_row.size() != runs * kModelCount) {
    throw std::invalid_argument("the study's runner must give the outputs of every run");
  }
  result.failed = study.outputs.failed;

  std::vector<std::size_t> model_slots;
  for (std::size_t m = 0; m < kModelCount; ++m) {
    for (std::size_t run = 0; run < runs; ++run) {
      if (study.outputs.has_row[run * kModelCount + m] == 0) continue;
      model_slots.push_back(m);
      result.models.push_back(kGapModels[m]);
      break;
    }
  }
  add_sample_tables(study, units, result, model_slots);
  add_statistics(study, settings, model_slots, jobs, stop, result);
  result.warnings = unused_fuel_inputs(nominal, inputs.quantities);
  warn_absent_outputs(study, model_slots, runs, result);
  return result;
}

}  // namespace rodheat
