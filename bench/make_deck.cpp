// make_deck: writes a case file of seeded, physically meaningful cases for the
// whole-run benchmark. Usage: make_deck CASES [SEED] > rodheat.in
//
// Each case is nineteen echo records, one value per line, exactly as the
// dialogue would have stored it. The values lie in the ranges of a
// pressurised-water reactor rod: heat rates of 2 to 15 kW/ft, film
// coefficients of 3000 to 8000, coolant at 540 to 620 F, pellets of 0.32 to
// 0.38 in inside rods of 0.36 to 0.44 in that leave room for the cladding wall
// and the gap, helium-xenon fill gases, open gaps and contact pressures of 100
// to 2000, Zircaloy and stainless steel cladding. The same seed always gives
// the same deck.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

#include "records/free_form.hpp"

namespace {

// Uniform draws built from the raw bits of the 64-bit Mersenne twister, whose
// sequence is fixed by the standard, so a deck is the same with any library.
class Draws {
 public:
  explicit Draws(std::uint64_t seed) : engine_(seed) {}

  double between(double low, double high) {
    const double unit = static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    return low + (high - low) * unit;
  }

  bool chance(double probability) { return between(0, 1) < probability; }

 private:
  std::mt19937_64 engine_;
};

struct Geometry {
  double DPEL;
  double DROD;
  double CLTHK;
  double GAP;
};

// The rod must hold the pellet, the diametral gap and two cladding walls,
// with a little to spare.
Geometry draw_geometry(Draws& draws) {
  constexpr double kSpare = 0.001;
  constexpr double kLargestRod = 0.44;
  for (;;) {
    Geometry g{};
    g.DPEL = draws.between(0.32, 0.38);
    g.CLTHK = draws.between(0.020, 0.030);
    g.GAP = draws.between(0.002, 0.010);
    const double smallest_rod = std::max(0.36, g.DPEL + 2 * g.CLTHK + g.GAP + kSpare);
    if (smallest_rod > kLargestRod) continue;
    g.DROD = draws.between(smallest_rod, kLargestRod);
    return g;
  }
}

void append_real(std::string& deck, double value) {
  deck += rodheat::free_form_record(static_cast<float>(value));
  deck += "\r\n";
}

void append_integer(std::string& deck, std::int32_t value) {
  deck += rodheat::free_form_record(value);
  deck += "\r\n";
}

// One case, in case-record order.
void append_case(std::string& deck, Draws& draws) {
  const Geometry g = draw_geometry(draws);
  // A fifth of the rods are filled with helium alone; the rest hold a mixture
  // with up to half xenon from fission gas release.
  const double helium = draws.chance(0.2) ? 1.0 : draws.between(0.5, 1.0);
  append_real(deck, draws.between(2, 15));                                // QLIN
  append_real(deck, draws.between(3000, 8000));                           // HFILM
  append_real(deck, draws.between(540, 620));                             // TBULK
  append_real(deck, g.DPEL);                                              // DPEL
  append_real(deck, g.DROD);                                              // DROD
  append_real(deck, g.CLTHK);                                             // CLTHK
  append_real(deck, helium);                                              // XHE
  append_real(deck, 1 - helium);                                          // XXE
  append_real(deck, draws.between(0.9, 1.1));                             // FDF
  append_real(deck, draws.chance(0.5) ? 0.0 : draws.between(100, 2000));  // PCON
  append_integer(deck, draws.chance(0.5) ? 1 : 0);                        // ISS
  append_real(deck, 1);                                                   // ALPHA
  append_real(deck, draws.between(0.7, 0.9));                             // EMFUEL
  append_real(deck, draws.between(0.7, 0.9));                             // EMCLAD
  append_real(deck, draws.between(0.1, 1));                               // EMPC
  append_real(deck, draws.between(1e4, 1e5));                             // HMEYER
  append_real(deck, draws.between(10, 60));                               // RPEL
  append_real(deck, draws.between(10, 40));                               // RCLAD
  append_real(deck, g.GAP);                                               // GAP
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fputs("usage: make_deck CASES [SEED] > rodheat.in\n", stderr);
    return 2;
  }
  const long cases = std::strtol(argv[1], nullptr, 10);
  const std::uint64_t seed = argc == 3 ? std::strtoull(argv[2], nullptr, 10) : 1;
  Draws draws(seed);
  std::string deck;
  for (long i = 0; i < cases; ++i) {
    append_case(deck, draws);
    if (deck.size() >= (1u << 20)) {
      std::fwrite(deck.data(), 1, deck.size(), stdout);
      deck.clear();
    }
  }
  std::fwrite(deck.data(), 1, deck.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
