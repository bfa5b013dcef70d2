#include "library/random_streams.hpp"

#include <boost/random/seed_seq.hpp>
#include <boost/random/uniform_01.hpp>

namespace rodheat {

RandomEngine stream_engine(std::uint64_t seed, std::uint64_t stream, std::uint64_t row) {
  boost::random::seed_seq sequence{
      static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
      static_cast<std::uint32_t>(stream), static_cast<std::uint32_t>(row),
      static_cast<std::uint32_t>(row >> 32)};
  return RandomEngine(sequence);
}

double open_unit(RandomEngine& engine) {
  boost::random::uniform_01<double> unit;
  for (;;) {
    const double u = unit(engine);
    if (u > 0) return u;
  }
}

}  // namespace rodheat
