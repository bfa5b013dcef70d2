// Micro-benchmarks of one case: the model stages from the cladding to the
// Weisman/McDonald model, for an open and a closed gap (and the open gap at a
// new power each time, as in a sweep), and the rendering of one case's
// report, to memory and through the report file's connection.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "console/report_writes.hpp"
#include "errors/floating_point.hpp"
#include "model/store_results.hpp"
#include "model/warnings.hpp"
#include "model/working_store.hpp"
#include "records/report_renderer.hpp"
#include "records/report_templates.hpp"
#include "records/units.hpp"
#include "support/model_stages.hpp"

namespace rodheat {
namespace {

class CountingSink final : public WarningSink {
 public:
  void warn(std::string_view) override { ++warnings; }
  long warnings = 0;
};

// A mid-range rod: helium with a little xenon, Zircaloy cladding, an open
// gap of 0.006 in.
WorkingStore typical_case() {
  WorkingStore w;
  w.QLIN = 8;
  w.HFILM = 5500;
  w.TBULK = 580;
  w.DPEL = 0.36f;
  w.DROD = 0.42f;
  w.CLTHK = 0.024f;
  w.XHE = 0.9f;
  w.XXE = 0.1f;
  w.FDF = 1;
  w.PCON = 0;
  w.ISS = 0;
  w.ALPHA = 1;
  w.EMFUEL = 0.8f;
  w.EMCLAD = 0.8f;
  w.EMPC = 0.5f;
  w.HMEYER = 50000;
  w.RPEL = 40;
  w.RCLAD = 20;
  w.GAP = 0.006f;
  return w;
}

// The same rod with the pellet pressed against the cladding.
WorkingStore closed_gap_case() {
  WorkingStore w = typical_case();
  w.PCON = 1000;
  return w;
}

// The model stages of the case, solved again and again. With power_steps
// above 1 each iteration raises QLIN by 0.001 from the case's, for that many
// steps and round again, as a sweep steps it: the powers that follow the
// temperatures are then computed afresh, where the same case finds every one
// among the recent powers.
void model_stages(benchmark::State& state, WorkingStore (*make_case)(), int power_steps = 1) {
  clear_arithmetic_faults();
  const WorkingStore input = make_case();
  CountingSink sink;
  int step = 0;
  for (auto _ : state) {
    // The Ross/Stoute model converts the roughnesses in place, so every
    // iteration starts from the case as read.
    WorkingStore w = input;
    w.QLIN = input.QLIN + 0.001 * step;
    step = (step + 1) % power_steps;
    run_model_stages(w, sink);
    benchmark::DoNotOptimize(w);
  }
  if (sink.warnings != 0) state.SkipWithError("the model warned");
}

void BM_ModelStagesOpenGap(benchmark::State& state) {
  model_stages(state, typical_case);
}
void BM_ModelStagesClosedGap(benchmark::State& state) {
  model_stages(state, closed_gap_case);
}
// QLIN 8 to 8.999 by 0.001, more cases than the recent powers hold.
void BM_ModelStagesSweptOpenGap(benchmark::State& state) {
  model_stages(state, typical_case, 1000);
}
// The open-gap rod at 40 GWd/tU with the modern physics: NFI, MATPRO,
// Brokaw, the integral interior and grey-body radiation.
WorkingStore modern_case() {
  WorkingStore w = typical_case();
  w.physics = {InteriorMethod::integral, RadiationForm::grey_body, FuelConductivity::nfi,
               CladdingConductivity::matpro, GasConductivity::brokaw};
  w.fuel.BURNUP = 40;
  return w;
}

void BM_ModelStagesModernOpenGap(benchmark::State& state) {
  model_stages(state, modern_case);
}

// The same modern rod entered as fabricated: its 0.006 in gap the cold one,
// each gap model finding its gap at power.
WorkingStore as_fabricated_case() {
  WorkingStore w = modern_case();
  w.physics.gap_state = GapState::as_fabricated;
  return w;
}

void BM_ModelStagesModernAsFabricated(benchmark::State& state) {
  model_stages(state, as_fabricated_case);
}

// The best-estimate preset: the rod entered as fabricated with the gapcon
// model after the classic three.
WorkingStore best_estimate_case() {
  WorkingStore w = as_fabricated_case();
  w.physics.gap_models = GapModelSet::all;
  return w;
}

void BM_ModelStagesBestEstimate(benchmark::State& state) {
  model_stages(state, best_estimate_case);
}
BENCHMARK(BM_ModelStagesOpenGap);
BENCHMARK(BM_ModelStagesClosedGap);
BENCHMARK(BM_ModelStagesSweptOpenGap);
BENCHMARK(BM_ModelStagesModernOpenGap);
BENCHMARK(BM_ModelStagesModernAsFabricated);
BENCHMARK(BM_ModelStagesBestEstimate);

// The case after its model stages, as the report writes find it.
WorkingStore modelled_case() {
  clear_arithmetic_faults();
  WorkingStore w = typical_case();
  CountingSink sink;
  run_model_stages(w, sink);
  return w;
}

// The eight templates of an open-gap case rendered into records in memory.
void BM_RenderReportToMemory(benchmark::State& state) {
  const WorkingStore w = modelled_case();
  const auto input = input_values(record_of(w, {}));
  const auto dean = dean_values(w.TBULK.value(), cladding_of(w), dean_of(w));
  const auto ross_stoute = ross_stoute_values(w.TBULK.value(), cladding_of(w), ross_stoute_of(w));
  const auto weisman_mcdonald =
      weisman_mcdonald_values(w.TBULK.value(), cladding_of(w), weisman_mcdonald_of(w));
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string report = render_records(kHeading, {});
    report += render_records(kInput, input);
    report += render_records(kDeanTitle, {});
    report += render_records(kDean, dean);
    report += render_records(kRossStouteTitle, {});
    report += render_records(kRossStoute, ross_stoute);
    report += render_records(kWeismanMcDonaldTitle, {});
    report += render_records(kWeismanMcDonald, weisman_mcdonald);
    bytes += report.size();
    benchmark::DoNotOptimize(report);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_RenderReportToMemory);

// A fresh directory for the report files, removed afterwards.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "rodheat-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~ScratchDir() { std::filesystem::remove_all(path_); }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  std::string file(std::string_view name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// The three report writes of an open-gap case on the report unit, connected
// to a file as in a run. Every few thousand cases the unit moves to the other
// of two files, whose first write cuts it to nothing, so the files stay small.
void BM_RenderReportToFile(benchmark::State& state) {
  constexpr long kCasesPerFile = 4096;
  const WorkingStore w = modelled_case();
  const ScratchDir scratch;
  const std::array<std::string, 2> files = {scratch.file("a.out"), scratch.file("b.out")};
  Units units;
  std::size_t file_index = 0;
  units.connect_unit(kReportUnit, files[file_index]);
  long cases = 0;
  for (auto _ : state) {
    if (++cases % kCasesPerFile == 0) {
      state.PauseTiming();
      file_index = 1 - file_index;
      units.connect_unit(kReportUnit, files[file_index]);
      state.ResumeTiming();
    }
    write_dean_report(units, record_of(w, {}), cladding_of(w), dean_of(w));
    write_ross_stoute_report(units, w.TBULK.value(), cladding_of(w), ross_stoute_of(w));
    write_weisman_mcdonald_report(units, w.TBULK.value(), cladding_of(w), weisman_mcdonald_of(w));
  }
  units.close_all_units();
}
BENCHMARK(BM_RenderReportToFile);

}  // namespace
}  // namespace rodheat

BENCHMARK_MAIN();
