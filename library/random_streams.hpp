// The random numbers of the uncertainty studies: Boost.Random's 64-bit
// Mersenne twister seeded from a study's seed and a stream number, so that
// every matrix of a study has its own reproducible sequence. Boost specifies
// its engines and distributions exactly, so the numbers are the same on every
// platform.
#pragma once

#include <boost/random/mersenne_twister.hpp>
#include <cstdint>

namespace rodheat {

using RandomEngine = boost::random::mt19937_64;

// The streams of one seed.
enum RandomStream : std::uint64_t {
  kSampleStream = 0,    // the Monte Carlo samples
  kSampleRedraws = 1,   // draws in place of those the input checks refuse
  kSaltelliStream = 2,  // the matrices A and B of the Sobol design
  kSaltelliRedraws = 3,
  kBootstrapStream = 4,  // the resamples of the Sobol confidence intervals
};

// The engine of a stream of a seed; `row` gives each row of a matrix its own
// sequence where rows are drawn again independently of each other.
RandomEngine stream_engine(std::uint64_t seed, std::uint64_t stream, std::uint64_t row = 0);

// A uniform number in the open interval (0, 1).
double open_unit(RandomEngine& engine);

}  // namespace rodheat
