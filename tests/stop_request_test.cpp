// Many-case work stops on request: a study in each of its phases (drawing,
// solving, summing up), a rod, a sweep's cases, a map's pins and the
// bootstrap of the Sobol indices end with WorkStopped once the request is set.
#include <gtest/gtest.h>

#include <atomic>

#include "rodheat/parallel.hpp"
#include "rodheat/pin_map.hpp"
#include "rodheat/rod.hpp"
#include "rodheat/uncertainty.hpp"

namespace rodheat::testing {
namespace {

UncertaintySettings qlin_study(std::size_t samples, std::size_t sobol) {
  UncertaintySettings settings;
  settings.spread = {
      {*find_input("QLIN"), DistributionShape::normal, {0.3, false}, {}, {}, UnitSystem::us}};
  settings.samples = samples;
  settings.sobol = sobol;
  return settings;
}

TEST(StopRequest, AStudyStopsWhileItDraws) {
  const StopRequest stop{true};
  EXPECT_THROW(run_uncertainty(CaseInput{}, qlin_study(100, 0), UnitSystem::us, 2, {}, {}, &stop),
               WorkStopped);
}

TEST(StopRequest, AStudyStopsWhileItSolves) {
  StopRequest stop{false};
  std::atomic<std::size_t> reported{0};
  const std::size_t samples = 100000;
  // The first progress report asks the study to stop.
  const StudyProgress progress = [&](std::size_t done, std::size_t) {
    reported = done;
    stop = true;
  };
  EXPECT_THROW(
      run_uncertainty(CaseInput{}, qlin_study(samples, 0), UnitSystem::us, 2, progress, {}, &stop),
      WorkStopped);
  EXPECT_GT(reported.load(), 0u);
  EXPECT_LT(reported.load(), samples);
}

TEST(StopRequest, AStudyStopsWhileItSumsUp) {
  StopRequest stop{false};
  // The runs are all solved; the request comes before the statistics.
  const StudyRunner solve_then_stop = [&](const StudyRunValues& runs) {
    StudyOutputs outputs = solve_study_runs(CaseInput{}, runs, UnitSystem::us, 2);
    stop = true;
    return outputs;
  };
  EXPECT_THROW(run_uncertainty(CaseInput{}, qlin_study(100, 50), UnitSystem::us, 2, {},
                               solve_then_stop, &stop),
               WorkStopped);
}

TEST(StopRequest, TheBootstrapOfTheSobolIndicesStops) {
  const StopRequest stop{true};
  const std::vector<double> fA{1, 2, 3}, fB{2, 3, 1};
  const std::vector<std::vector<double>> fAB{{1, 3, 2}};
  EXPECT_THROW(jansen_indices(fA, fB, fAB, 100, 1, &stop), WorkStopped);
  EXPECT_EQ(jansen_indices(fA, fB, fAB, 100, 1).size(), 1u);
}

TEST(StopRequest, ARodAndSweptCasesStop) {
  const StopRequest stop{true};
  EXPECT_THROW(solve_rod(RodInput{}, 2, &stop), WorkStopped);
  std::atomic<std::size_t> solved{0};
  EXPECT_THROW(
      solve_all(
          1000, 2, [](std::size_t) { return CaseInput{}; },
          [&](std::size_t, const CaseInput&, const CaseResult&) { ++solved; }, kSolveBlock, &stop),
      WorkStopped);
  EXPECT_EQ(solved.load(), 0u);
}

TEST(StopRequest, TheCasesAndRodsOfAMapStop) {
  const StopRequest stop{true};
  for (const std::size_t nodes : {0, 5}) {
    PinMap map;
    map.rows = 2;
    map.columns = 3;
    map.nodes = nodes;
    map.grids = {{false, *find_input("GAP"), false, std::vector<double>(6, 0.005)}};
    EXPECT_THROW(solve_pins(map, 0, map.pin_count(), 2, &stop), WorkStopped) << nodes;
    EXPECT_EQ(solve_pins(map, 0, map.pin_count(), 2).size(), 6u) << nodes;
  }
}

}  // namespace
}  // namespace rodheat::testing
