// The optimistic fault check against the careful one, on whole cases: the
// warnings and blocks handed on, in their order, and the fault that ends the
// case are the same, also when a fault comes after a warning and a block
// that the optimistic run handed on before it found the fault.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "errors/run_end.hpp"
#include "support/model_case.hpp"

namespace rodheat::model_test {
namespace {

// Every warning and block as it is handed on, a block by the bits of its
// pellet surface and centre temperatures.
class Handed final : public WarningSink, public BlockSink {
 public:
  void warn(std::string_view text) override { events.emplace_back(text); }
  void dean_finished(const WorkingStore& w) override { block("dean", w.TSD, w); }
  void ross_stoute_finished(const WorkingStore& w) override { block("ross_stoute", w.TSR, w); }
  void weisman_mcdonald_finished(const WorkingStore& w) override {
    block("weisman_mcdonald", w.TSW, w);
  }
  void gapcon_finished(const WorkingStore& w) override { block("gapcon", w.TSG, w); }
  std::vector<std::string> events;

 private:
  void block(const char* name, Single TSURF, const WorkingStore& w) {
    events.push_back(std::string(name) + " " +
                     std::to_string(std::bit_cast<std::uint32_t>(TSURF.value())) + " " +
                     std::to_string(std::bit_cast<std::uint32_t>(w.TO.value())));
  }
};

struct Outcome {
  std::vector<std::string> events;
  std::optional<int> fault;
  std::uint32_t last_ERR;
};

Outcome run(WorkingStore w, FaultCheck check) {
  Handed handed;
  Outcome outcome;
  try {
    run_case_stages(w, handed, handed, check);
  } catch (const RunError& error) {
    outcome.fault = error.number;
  }
  outcome.events = handed.events;
  outcome.last_ERR = std::bit_cast<std::uint32_t>(w.ERR.value());
  return outcome;
}

struct CheckCase {
  const char* name;
  WorkingStore w;
  std::optional<int> fault;
  std::size_t events;
};

WorkingStore changed(WorkingStore w, void (*change)(WorkingStore&)) {
  change(w);
  return w;
}

TEST(FaultCheck, OptimisticRunHandsOnWhatTheCarefulRunDoes) {
  const CheckCase cases[] = {
      {"worked case", worked_case(), std::nullopt, 3},
      {"Dean warning, then every block", pure_xenon_case(), std::nullopt, 4},
      {"Dean warning and block, then 0/0 in Ross/Stoute",
       changed(pure_xenon_case(), [](WorkingStore& w) { w.HMEYER = 0; }), 6101, 2},
      {"no film coefficient: division by zero at once",
       changed(worked_case(), [](WorkingStore& w) { w.HFILM = 0; }), 6103, 0},
      {"contact on smooth surfaces: division by zero in Ross/Stoute",
       changed(worked_case(),
               [](WorkingStore& w) {
                 w.PCON = 1000;
                 w.RPEL = 0;
                 w.RCLAD = 0;
               }),
       6103, 1},
      {"gas below absolute zero: real power of a negative base",
       changed(worked_case(), [](WorkingStore& w) { w.TBULK = -1000; }), 6201, 0},
  };
  for (const CheckCase& c : cases) {
    const Outcome careful = run(c.w, FaultCheck::careful);
    const Outcome optimistic = run(c.w, FaultCheck::optimistic);
    EXPECT_EQ(careful.fault, c.fault) << c.name;
    EXPECT_EQ(careful.events.size(), c.events) << c.name;
    EXPECT_EQ(optimistic.fault, careful.fault) << c.name;
    EXPECT_EQ(optimistic.events, careful.events) << c.name;
    EXPECT_EQ(optimistic.last_ERR, careful.last_ERR) << c.name;
  }
}

TEST(FaultCheck, CheckpointFindsAFlagOnlyOptimistically) {
  clear_arithmetic_faults();
  volatile double zero = 0;
  [[maybe_unused]] volatile double infinite = 1 / zero;  // raises the division-by-zero flag
  EXPECT_NO_THROW(fault_checkpoint());
  {
    const FaultCheckScope optimistic(FaultCheck::optimistic);
#if defined(__x86_64__) || defined(__aarch64__)
    EXPECT_THROW(fault_checkpoint(), FaultSuspected);
#endif
  }
  EXPECT_NO_THROW(fault_checkpoint());
  clear_arithmetic_faults();
}

}  // namespace
}  // namespace rodheat::model_test
