// The uncertainty studies checked against exact values: Sobol indices of the
// Ishigami function, the coverage of Wilks' 95/95 limit, and a study of the
// heat rate alone against its first-order estimate.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace rodheat::verification {

// An estimate of a study against the exact value, with the tolerance that
// the estimator's sampling error allows.
struct EstimatorRow {
  std::string label;
  double estimate;
  double exact;
  double tolerance;
};

// S1 and ST of x1, x2, x3 for a = 7, b = 0.1 from Saltelli's design of
// 20000 rows, against the closed form (S1 0.3139, 0.4424, 0;
// ST 0.5576, 0.4424, 0.2437).
std::vector<EstimatorRow> ishigami_rows();

// The share of 4000 studies of a standard normal output whose 95/95 limit
// covers the 95th percentile, for 59, 93, 124 and 153 samples, against the
// limit's exact confidence.
std::vector<EstimatorRow> coverage_rows();

// Only QLIN varies (6 kW/ft, sigma 0.05): mean and standard deviation of TO
// under each gap model against TO(6) and |dTO/dQLIN| sigma.
std::vector<EstimatorRow> heat_rate_rows();

// (samples, Wilks rank from the top) around each step of the rank.
std::vector<std::pair<std::size_t, std::size_t>> wilks_table();

// The four as the Markdown tables of verification/README.md.
std::string uncertainty_markdown();

}  // namespace rodheat::verification
