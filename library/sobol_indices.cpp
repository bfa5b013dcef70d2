// First-order and total Sobol indices from Saltelli's design by Jansen's
// estimators (Saltelli et al., Comput. Phys. Commun. 181, 2010, Table 2 (c)
// and (f)), with percentile bootstrap confidence intervals.
#include <boost/random/uniform_int_distribution.hpp>

#include "library/random_streams.hpp"
#include "library/thread_team.hpp"
#include "rodheat/uncertainty.hpp"
#include "texts/fixed_texts.hpp"

namespace rodheat {

namespace {

struct PointIndices {
  std::vector<double> first;
  std::vector<double> total;
};

// The indices of every input from the rows `rows` of the design:
//   V    = variance of f over the A and B rows together,
//   S_i  = (V - 1/(2N) sum (f(B) - f(AB_i))^2) / V,
//   ST_i = 1/(2N) sum (f(A) - f(AB_i))^2 / V.
PointIndices indices_of_rows(const std::vector<double>& fA, const std::vector<double>& fB,
                             const std::vector<std::vector<double>>& fAB,
                             const std::vector<std::size_t>& rows) {
  const auto n = static_cast<double>(rows.size());
  double sum = 0, squares = 0;
  for (const std::size_t j : rows) {
    sum += fA[j] + fB[j];
    squares += fA[j] * fA[j] + fB[j] * fB[j];
  }
  const double mean = sum / (2 * n);
  const double variance = squares / (2 * n) - mean * mean;
  // Every input's sums in one pass over the rows, each summed in the rows'
  // order: the inputs' additions do not wait for one another.
  const std::size_t d = fAB.size();
  std::vector<double> first(d, 0.0), total(d, 0.0);
  for (const std::size_t j : rows) {
    const double A = fA[j], B = fB[j];
    for (std::size_t i = 0; i < d; ++i) {
      const double AB = fAB[i][j];
      first[i] += (B - AB) * (B - AB);
      total[i] += (A - AB) * (A - AB);
    }
  }
  PointIndices out;
  for (std::size_t i = 0; i < d; ++i) {
    out.first.push_back((variance - first[i] / (2 * n)) / variance);
    out.total.push_back(total[i] / (2 * n) / variance);
  }
  return out;
}

}  // namespace

bool shows_sampling_noise(const SobolEstimate& estimate) {
  return estimate.first < 0 || estimate.first > estimate.total;
}

std::string_view sobol_noise_note() {
  return kSobolNoiseNote;
}

std::vector<SobolEstimate> jansen_indices(const std::vector<double>& fA,
                                          const std::vector<double>& fB,
                                          const std::vector<std::vector<double>>& fAB,
                                          std::size_t resamples, std::uint64_t seed,
                                          const StopRequest* stop) {
  const std::size_t n = fA.size();
  std::vector<std::size_t> rows(n);
  for (std::size_t j = 0; j < n; ++j) rows[j] = j;
  const PointIndices point = indices_of_rows(fA, fB, fAB, rows);

  const std::size_t d = fAB.size();
  std::vector<std::vector<double>> first(d), total(d);
  RandomEngine engine = stream_engine(seed, kBootstrapStream);
  boost::random::uniform_int_distribution<std::size_t> pick(0, n - 1);
  for (std::size_t b = 0; b < resamples; ++b) {
    throw_if_stopped(stop);
    for (std::size_t& row : rows) row = pick(engine);
    const PointIndices resampled = indices_of_rows(fA, fB, fAB, rows);
    for (std::size_t i = 0; i < d; ++i) {
      first[i].push_back(resampled.first[i]);
      total[i].push_back(resampled.total[i]);
    }
  }
  std::vector<SobolEstimate> estimates;
  for (std::size_t i = 0; i < d; ++i) {
    estimates.push_back({point.first[i], sample_quantile(first[i], 0.025),
                         sample_quantile(first[i], 0.975), point.total[i],
                         sample_quantile(total[i], 0.025), sample_quantile(total[i], 0.975)});
  }
  return estimates;
}

}  // namespace rodheat
