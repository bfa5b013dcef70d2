// Points in the unit cube: simple random, or a Latin hypercube.
#include <boost/random/uniform_int_distribution.hpp>
#include <numeric>

#include "library/random_streams.hpp"
#include "rodheat/uncertainty.hpp"

namespace rodheat {

namespace {

// A uniformly random permutation of 0 .. n-1 (Fisher-Yates, with Boost's
// integer distribution so that it is the same on every platform).
std::vector<std::size_t> random_permutation(std::size_t n, RandomEngine& engine) {
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  for (std::size_t i = n; i > 1; --i) {
    boost::random::uniform_int_distribution<std::size_t> pick(0, i - 1);
    std::swap(order[i - 1], order[pick(engine)]);
  }
  return order;
}

}  // namespace

std::vector<double> unit_sample_matrix(std::size_t rows, std::size_t columns, SamplingMethod method,
                                       std::uint64_t seed, std::uint64_t stream) {
  RandomEngine engine = stream_engine(seed, stream);
  std::vector<double> matrix(rows * columns);
  if (method == SamplingMethod::random) {
    for (double& u : matrix) u = open_unit(engine);
    return matrix;
  }
  // One point in each of the `rows` strata of every column, the strata in
  // random order and the point at random within its stratum.
  for (std::size_t c = 0; c < columns; ++c) {
    const std::vector<std::size_t> strata = random_permutation(rows, engine);
    for (std::size_t r = 0; r < rows; ++r) {
      matrix[r * columns + c] =
          (static_cast<double>(strata[r]) + open_unit(engine)) / static_cast<double>(rows);
    }
  }
  return matrix;
}

std::optional<SamplingMethod> parse_sampling_method(std::string_view text) {
  if (text == "random") return SamplingMethod::random;
  if (text == "lhs") return SamplingMethod::latin_hypercube;
  return std::nullopt;
}

std::string_view sampling_method_name(SamplingMethod method) {
  return method == SamplingMethod::latin_hypercube ? "lhs" : "random";
}

}  // namespace rodheat
