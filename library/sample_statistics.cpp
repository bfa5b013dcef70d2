// Statistics of a sample of outputs: moments, quantiles, Wilks' rank of the
// 95/95 upper tolerance limit and Spearman's rank correlation. Plain double.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "rodheat/uncertainty.hpp"

namespace rodheat {

namespace {

// The ranks 1 .. n of the values, ties given the mean of their ranks.
std::vector<double> ranks(const std::vector<double>& values) {
  std::vector<std::size_t> order(values.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(),
            [&values](std::size_t a, std::size_t b) { return values[a] < values[b]; });
  std::vector<double> rank(values.size());
  for (std::size_t first = 0; first < order.size();) {
    std::size_t last = first;
    while (last + 1 < order.size() && values[order[last + 1]] == values[order[first]]) ++last;
    const double mean_rank = (static_cast<double>(first + last) + 2) / 2;
    for (std::size_t k = first; k <= last; ++k) rank[order[k]] = mean_rank;
    first = last + 1;
  }
  return rank;
}

double pearson_correlation(const std::vector<double>& x, const std::vector<double>& y) {
  const double mean_x = sample_mean(x);
  const double mean_y = sample_mean(y);
  double xy = 0, xx = 0, yy = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    xy += (x[i] - mean_x) * (y[i] - mean_y);
    xx += (x[i] - mean_x) * (x[i] - mean_x);
    yy += (y[i] - mean_y) * (y[i] - mean_y);
  }
  if (xx == 0 || yy == 0) return std::numeric_limits<double>::quiet_NaN();
  return xy / std::sqrt(xx * yy);
}

}  // namespace

double sample_mean(const std::vector<double>& values) {
  if (values.empty()) return std::numeric_limits<double>::quiet_NaN();
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double sample_std(const std::vector<double>& values) {
  if (values.size() < 2) return std::numeric_limits<double>::quiet_NaN();
  const double mean = sample_mean(values);
  double squares = 0;
  for (const double value : values) squares += (value - mean) * (value - mean);
  return std::sqrt(squares / static_cast<double>(values.size() - 1));
}

double sample_quantile(std::vector<double> values, double p) {
  if (values.empty()) return std::numeric_limits<double>::quiet_NaN();
  const double position = p * static_cast<double>(values.size() - 1);
  const auto below = static_cast<std::size_t>(std::floor(position));
  const std::size_t above = std::min(below + 1, values.size() - 1);
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(below),
                   values.end());
  const double low = values[below];
  const double high =
      above == below
          ? low
          : *std::min_element(values.begin() + static_cast<std::ptrdiff_t>(above), values.end());
  return low + (position - static_cast<double>(below)) * (high - low);
}

// Wilks (1941): the r-th largest of n values lies above the 95th percentile
// with the probability that at least r of the n values do, P(Binomial(n,
// 0.05) >= r). The 95/95 limit is the r-th largest for the largest r whose
// probability is still 0.95: the largest of 59, the second of 93, the third
// of 124, the fourth of 153 (Nutt and Wallis, Reliab. Eng. Syst. Saf. 83, 2004).
std::size_t wilks_rank(std::size_t count) {
  // P(X >= r + 1) = 1 - P(X <= r): the binomial terms summed from k = 0 in
  // logarithms, since 0.95^n underflows for large n (the terms that do are
  // far below the 0.05 that matters).
  const auto n = static_cast<double>(count);
  double log_term = n * std::log(0.95);  // log P(X = 0)
  double at_most = 0;                    // P(X <= rank)
  std::size_t rank = 0;
  for (; rank < count; ++rank) {
    at_most += std::exp(log_term);
    if (1 - at_most < 0.95) break;
    const auto k = static_cast<double>(rank);
    log_term += std::log((n - k) / (k + 1) * (0.05 / 0.95));
  }
  return rank;
}

double spearman_correlation(const std::vector<double>& x, const std::vector<double>& y) {
  return pearson_correlation(ranks(x), ranks(y));
}

}  // namespace rodheat
