// The library's solve against the classic run: every kept classic report
// (the example decks and the regression runs) is the four-digit form of the
// very floats that solve gives for the cases of its case file. Also: faults
// end one case only, and solving on many threads at once changes nothing.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "records/e10_4_field.hpp"
#include "rodheat/case_files.hpp"
#include "rodheat/parallel.hpp"
#include "rodheat/rodheat.hpp"
#include "support/case_folders.hpp"
#include "support/temp_dir.hpp"

namespace rodheat::testing {
namespace {

const std::filesystem::path kSourceDir(RODHEAT_SOURCE_DIR);

std::string e10_4(float value) {
  std::array<char, kE10_4Width> field;
  put_e10_4_field(value, field);
  return std::string(field.data(), field.size());
}

// Every E10.4 field of a report, in order.
std::vector<std::string> report_fields(const std::string& report) {
  static const std::regex field(R"( [ -]\.\d{4}E[+-]\d{2})");
  std::vector<std::string> fields;
  for (auto it = std::sregex_iterator(report.begin(), report.end(), field);
       it != std::sregex_iterator(); ++it) {
    fields.push_back(it->str().substr(1));
  }
  return fields;
}

// The fields the classic report writes for a case: the input block (the case
// record without ISS, the mole fractions as the gas correlation left them,
// the roughnesses as read), then each finished block.
void add_report_fields(const CaseInput& input, const CaseResult& r, std::vector<std::string>& out) {
  const CaseInput& record = r.record;
  for (float value : {input.QLIN, input.HFILM, input.TBULK, input.DPEL, input.DROD, input.CLTHK,
                      record.XHE, record.XXE, input.FDF, input.PCON, input.ALPHA, input.EMFUEL,
                      input.EMCLAD, input.EMPC, input.HMEYER, input.RPEL, input.RCLAD, input.GAP}) {
    out.push_back(e10_4(value));
  }
  const auto& c = *r.cladding;
  const auto& d = *r.dean;
  for (float value :
       {input.TBULK, c.TCO, c.TCI, d.TSD, d.T34, d.T12, d.T14, d.TO, d.HGAPM1, d.HGAPR, d.XKMIX}) {
    out.push_back(e10_4(value));
  }
  const auto& s = *r.ross_stoute;
  for (float value : {input.TBULK, c.TCO, c.TCI, s.TSR, s.T34, s.T12, s.T14, s.TO, s.HGAPM2,
                      s.HSOLID, s.HGAS, s.XKMIX}) {
    out.push_back(e10_4(value));
  }
  if (!r.weisman_mcdonald) return;
  const auto& m = *r.weisman_mcdonald;
  for (float value : {input.TBULK, c.TCO, c.TCI, m.TSW, m.T34, m.T12, m.T14, m.TO, m.HGAPM3, m.FCON,
                      m.FAC, m.XKMIX}) {
    out.push_back(e10_4(value));
  }
}

std::vector<std::string> kept_run_folders() {
  std::vector<std::string> folders;
  for (const auto& name : folder_names(kSourceDir / "examples", "rodheat.out")) {
    folders.push_back("examples/" + name);
  }
  for (const auto& name : folder_names(kSourceDir / "tests" / "regression")) {
    folders.push_back("tests/regression/" + name);
  }
  return folders;
}

class KeptClassicRun : public ::testing::TestWithParam<std::string> {};

// The case file a run leaves holds every case it computed, then the stop
// answer's 0.
TEST_P(KeptClassicRun, ReportIsTheFourDigitFormOfTheSolvedFloats) {
  const std::filesystem::path folder = kSourceDir / GetParam();
  const CaseFile deck = read_case_file((folder / "rodheat.in").string());
  ASSERT_FALSE(deck.cases.empty());
  std::vector<std::string> expected;
  for (const NamedCase& named : deck.cases) {
    const CaseResult result = solve(named.input);
    ASSERT_FALSE(result.error) << result.error->text;
    add_report_fields(named.input, result, expected);
  }
  EXPECT_EQ(report_fields(read_file((folder / "rodheat.out").string())), expected);
}

INSTANTIATE_TEST_SUITE_P(Folders, KeptClassicRun, ::testing::ValuesIn(kept_run_folders()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

TEST(Solve, AnArithmeticFaultEndsTheCaseAndKeepsTheBlocksBeforeIt) {
  // An open gap with no Meyer hardness: the Ross/Stoute solid term is 0/0.
  CaseInput input;
  input.HMEYER = 0;
  const CaseResult failed = solve(input);
  ASSERT_TRUE(failed.error);
  EXPECT_EQ(failed.error->number, 6101);
  EXPECT_EQ(failed.error->text, "floating-point error: invalid");
  EXPECT_TRUE(failed.dean);
  EXPECT_FALSE(failed.ross_stoute);
  EXPECT_FALSE(failed.weisman_mcdonald);
  // The next case on the same thread is judged on its own arithmetic.
  const CaseResult next = solve(CaseInput{});
  EXPECT_FALSE(next.error);
  EXPECT_TRUE(next.weisman_mcdonald);
}

TEST(Solve, AClosedGapHasNoWeismanMcDonaldBlock) {
  CaseInput input;
  input.PCON = 1000;
  const CaseResult result = solve(input);
  EXPECT_TRUE(result.ross_stoute);
  EXPECT_FALSE(result.weisman_mcdonald);
}

std::vector<float> centre_temperatures(const std::vector<CaseResult>& results) {
  std::vector<float> values;
  for (const CaseResult& r : results) {
    values.push_back(r.error ? -float(r.error->number) : r.dean->TO);
    values.push_back(r.ross_stoute ? r.ross_stoute->TO : 0);
  }
  return values;
}

TEST(Solve, ManyThreadsAtOnceGiveTheResultsOfOne) {
  // Heat rates that converge, that hit the interior pass limits, and that
  // fault, so the power cache and the flags of each thread are exercised.
  std::vector<CaseInput> cases;
  for (int i = 0; i < 400; ++i) {
    CaseInput input;
    input.QLIN = 1 + float(i % 40) * 8;
    input.XXE = float(i % 3) * 0.25f;
    input.HMEYER = i % 7 == 0 ? 0 : 1;
    cases.push_back(input);
  }
  std::vector<CaseResult> alone;
  for (const CaseInput& input : cases) alone.push_back(solve(input));

  std::vector<CaseResult> together(cases.size());
  std::vector<std::jthread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (std::size_t i = t; i < cases.size(); i += 4) together[i] = solve(cases[i]);
    });
  }
  threads.clear();
  EXPECT_EQ(centre_temperatures(together), centre_temperatures(alone));
}

TEST(SweepGrid, LastAxisVariesFastest) {
  const SweepGrid grid(CaseInput{}, {{0, {2, 4}}, {18, {0.004, 0.006, 0.008}}});
  ASSERT_EQ(grid.size(), 6u);
  EXPECT_EQ(grid.case_at(0).QLIN, 2);
  EXPECT_EQ(grid.case_at(1).GAP, 0.006f);
  EXPECT_EQ(grid.case_at(3).QLIN, 4);
  EXPECT_EQ(grid.case_at(3).GAP, 0.004f);
  EXPECT_EQ(grid.case_at(5).GAP, 0.008f);
}

}  // namespace
}  // namespace rodheat::testing
