// The verification of the uncertainty studies: rows of estimator against
// exact value and the tolerance the estimator's own sampling error allows.
#include "verification/uncertainty_verification.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "rodheat/uncertainty.hpp"

namespace rodheat::verification {

namespace {

constexpr double kA = 7;
constexpr double kB = 0.1;
constexpr std::size_t kIshigamiRows = 20000;
constexpr std::uint64_t kSeed = 2026;

// Ishigami and Homma (1990): f = sin x1 + a sin^2 x2 + b x3^4 sin x1, each x
// uniform on [-pi, pi].
double ishigami(const double* x) {
  return std::sin(x[0]) + kA * std::sin(x[1]) * std::sin(x[1]) +
         kB * std::pow(x[2], 4) * std::sin(x[0]);
}

// Its partial variances in closed form (Sobol and Levitan 1999):
// V1 = (1 + b pi^4/5)^2 / 2, V2 = a^2/8, V3 = 0, V13 = 8 b^2 pi^8 / 225.
struct IshigamiVariances {
  double v1, v2, v13, total;
};

IshigamiVariances ishigami_variances() {
  const double pi4 = std::pow(std::numbers::pi, 4);
  const double v1 = 0.5 * (1 + kB * pi4 / 5) * (1 + kB * pi4 / 5);
  const double v2 = kA * kA / 8;
  const double v13 = 8 * kB * kB * pi4 * pi4 / 225;
  return {v1, v2, v13, v1 + v2 + v13};
}

// The tolerance of an estimate: twice the half-width of its 95 % bootstrap
// interval, about four standard errors of the estimator.
double tolerance(double estimate, double low, double high) {
  return 2 * std::max(estimate - low, high - estimate);
}

}  // namespace

std::vector<EstimatorRow> ishigami_rows() {
  const auto unit = unit_sample_matrix(kIshigamiRows, 6, SamplingMethod::random, kSeed, 0);
  std::vector<double> fA(kIshigamiRows), fB(kIshigamiRows);
  std::vector<std::vector<double>> fAB(3, std::vector<double>(kIshigamiRows));
  for (std::size_t j = 0; j < kIshigamiRows; ++j) {
    double a[3], b[3];
    for (std::size_t c = 0; c < 3; ++c) {
      a[c] = std::numbers::pi * (2 * unit[j * 6 + c] - 1);
      b[c] = std::numbers::pi * (2 * unit[j * 6 + 3 + c] - 1);
    }
    fA[j] = ishigami(a);
    fB[j] = ishigami(b);
    for (std::size_t i = 0; i < 3; ++i) {
      double ab[3] = {a[0], a[1], a[2]};
      ab[i] = b[i];
      fAB[i][j] = ishigami(ab);
    }
  }
  const auto estimates = jansen_indices(fA, fB, fAB, kBootstrapResamples, kSeed);
  const IshigamiVariances v = ishigami_variances();
  const double first[3] = {v.v1 / v.total, v.v2 / v.total, 0};
  const double total[3] = {(v.v1 + v.v13) / v.total, v.v2 / v.total, v.v13 / v.total};
  std::vector<EstimatorRow> rows;
  for (std::size_t i = 0; i < 3; ++i) {
    const SobolEstimate& e = estimates[i];
    const std::string x = "x" + std::to_string(i + 1);
    rows.push_back({"S1 " + x, e.first, first[i], tolerance(e.first, e.first_low, e.first_high)});
    rows.push_back({"ST " + x, e.total, total[i], tolerance(e.total, e.total_low, e.total_high)});
  }
  return rows;
}

std::vector<EstimatorRow> coverage_rows() {
  // Studies of a standard normal output, whose 95th percentile is 1.6448536
  // (Abramowitz and Stegun 26.2). Each study states the 95/95 limit of its
  // sample; the share of studies whose limit lies above the percentile is
  // the limit's confidence, P(Binomial(n, 0.05) >= r).
  constexpr std::size_t kStudies = 4000;
  constexpr double kPercentile95 = 1.6448536;
  const Distribution standard{DistributionShape::normal, 0, 1, -INFINITY, INFINITY};
  std::vector<EstimatorRow> rows;
  for (const std::size_t n : {59, 93, 124, 153}) {
    const std::size_t rank = wilks_rank(n);
    const auto unit = unit_sample_matrix(kStudies, n, SamplingMethod::random, kSeed, n);
    std::size_t covered = 0;
    std::vector<double> sample(n);
    for (std::size_t s = 0; s < kStudies; ++s) {
      for (std::size_t k = 0; k < n; ++k) sample[k] = distribution_value(standard, unit[s * n + k]);
      std::nth_element(sample.begin(), sample.begin() + static_cast<std::ptrdiff_t>(n - rank),
                       sample.end());
      covered += sample[n - rank] >= kPercentile95 ? 1 : 0;
    }
    // The exact confidence: 1 - sum over k < rank of C(n, k) 0.05^k 0.95^(n-k).
    double below = 0, term = std::pow(0.95, static_cast<double>(n));
    for (std::size_t k = 0; k < rank; ++k) {
      below += term;
      term *= static_cast<double>(n - k) / static_cast<double>(k + 1) * 0.05 / 0.95;
    }
    const double exact = 1 - below;
    // Four binomial standard deviations of the observed share.
    const double tolerance = 4 * std::sqrt(exact * (1 - exact) / kStudies);
    rows.push_back({std::to_string(n) + " samples, rank " + std::to_string(rank),
                    static_cast<double>(covered) / kStudies, exact, tolerance});
  }
  return rows;
}

std::vector<EstimatorRow> heat_rate_rows() {
  // Only QLIN varies, normal about 6 kW/ft with sigma 0.05 kW/ft: to first
  // order TO is TO(6) + TO'(6) (QLIN - 6), so its mean is TO(6) and its
  // standard deviation |TO'(6)| sigma, TO' from a central difference.
  constexpr double kSigma = 0.05;
  constexpr std::size_t kSamples = 4000;
  UncertaintySettings settings;
  settings.spread = {
      {*find_input("QLIN"), DistributionShape::normal, {kSigma}, {}, {}, UnitSystem::us}};
  settings.samples = kSamples;
  settings.seed = kSeed;
  settings.outputs = {"TO"};
  const UncertaintyResult study = run_uncertainty(CaseInput{}, settings, UnitSystem::us, 0);
  std::vector<EstimatorRow> rows;
  for (const OutputSummary& s : study.summary) {
    auto centre = [&s, &study](float qlin) {
      CaseInput input;
      input.QLIN = qlin;
      return static_cast<double>(*output_row(solve_checked(input), s.model)[study.outputs[0]]);
    };
    const double nominal = centre(6);
    const double slope = (centre(6 + kSigma) - centre(6 - kSigma)) / (2 * kSigma);
    const double sd = std::fabs(slope) * kSigma;
    const std::string model(model_name(s.model));
    // The mean within four standard errors; the standard deviation within
    // four of its standard errors, sd / sqrt(2 (n - 1)).
    rows.push_back({model + ", mean of TO", s.mean, nominal, 4 * sd / std::sqrt(kSamples)});
    rows.push_back({model + ", std of TO", s.std, sd, 4 * sd / std::sqrt(2.0 * (kSamples - 1))});
  }
  return rows;
}

std::vector<std::pair<std::size_t, std::size_t>> wilks_table() {
  std::vector<std::pair<std::size_t, std::size_t>> table;
  for (const std::size_t n : {58, 59, 92, 93, 123, 124, 152, 153}) {
    table.emplace_back(n, wilks_rank(n));
  }
  return table;
}

}  // namespace rodheat::verification

namespace rodheat::verification {

namespace {

std::string estimator_table(const std::string& title, const std::string& tolerance,
                            const std::vector<EstimatorRow>& rows) {
  std::string text = "### " + title + "\n\nTolerance: " + tolerance + ".\n\n";
  text += "| case | estimate | exact | difference | tolerance |\n|---|---:|---:|---:|---:|\n";
  for (const EstimatorRow& row : rows) {
    char line[256];
    std::snprintf(line, sizeof line, "| %s | %.4f | %.4f | %+.1e | %.1e |\n", row.label.c_str(),
                  row.estimate, row.exact, row.estimate - row.exact, row.tolerance);
    text += line;
  }
  return text + "\n";
}

}  // namespace

std::string uncertainty_markdown() {
  std::string text = estimator_table(
      "Sobol indices of the Ishigami function (a = 7, b = 0.1), Jansen's estimators on "
      "Saltelli's design of 20000 rows, against the closed form",
      "twice the half-width of the 95 % bootstrap interval (500 resamples), about four "
      "standard errors",
      ishigami_rows());
  text +=
      "### Wilks' rank of the one-sided 95/95 upper limit\n\n| samples | rank from the top |\n"
      "|---:|---:|\n";
  for (const auto& [samples, rank] : wilks_table()) {
    text += "| " + std::to_string(samples) + " | " +
            (rank == 0 ? std::string("none") : std::to_string(rank)) + " |\n";
  }
  text += "\n";
  text += estimator_table(
      "Share of 4000 studies of a standard normal output whose 95/95 limit lies above the 95th "
      "percentile, against the limit's exact confidence P(Binomial(n, 0.05) >= rank)",
      "four binomial standard deviations of the share", coverage_rows());
  text += estimator_table(
      "QLIN alone, normal about 6 kW/ft with sigma 0.05 kW/ft, 4000 samples: TO (F) against "
      "TO(6) and |dTO/dQLIN| sigma from a central difference",
      "four standard errors of the sample mean (sd / sqrt(n)) and of the sample standard "
      "deviation (sd / sqrt(2 (n - 1)))",
      heat_rate_rows());
  return text;
}

}  // namespace rodheat::verification
