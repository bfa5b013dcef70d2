// The example decks under examples/, run through the calculator as the README
// tells an engineer to run them. Each folder holds the deck `rodheat.in`, the
// answers `stdin` (1 for each case, then 0) and the report `rodheat.out` that
// the run produces; the reports were checked by hand, and the first case of
// zircaloy-open-and-closed-gap and the second case of heat-rate-sweep are the
// worked open-gap case of the thermal model, the second case of
// zircaloy-open-and-closed-gap its worked closed-gap case.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/case_folders.hpp"
#include "support/run_binary.hpp"
#include "support/temp_dir.hpp"

namespace rodheat::testing {
namespace {

const std::filesystem::path kExamplesDir = std::filesystem::path(RODHEAT_SOURCE_DIR) / "examples";

// The record that the answer 0 leaves at the end of a deck read to its end.
constexpr const char* kZeroRecord = "    0.000000E+00\r\n";

struct Example {
  std::string deck;
  std::string answers;
  std::string report;
};

Example load_example(const std::string& name) {
  const std::filesystem::path folder = kExamplesDir / name;
  return {read_file((folder / "rodheat.in").string()), read_file((folder / "stdin").string()),
          read_file((folder / "rodheat.out").string())};
}

// The deck after a run that read every case and then stopped: the answer 0
// is echoed, on a line of its own even when the deck's last line has no end.
std::string deck_after_full_run(const std::string& deck) {
  const bool ends_with_line_end = !deck.empty() && deck.back() == '\n';
  return deck + (ends_with_line_end ? "" : "\r\n") + kZeroRecord;
}

// The answers without the last 1: the run stops with a case still unread.
std::string answers_stopping_one_case_early(const std::string& answers) {
  const std::size_t last_one = answers.rfind("1\n");
  return answers.substr(0, last_one) + "0\n";
}

class ExampleDeck : public ::testing::TestWithParam<std::string> {};

TEST_P(ExampleDeck, ProducesItsReportAndKeepsItsCases) {
  const Example example = load_example(GetParam());
  const BinaryOutcome outcome = run_binary({example.answers, example.deck, std::nullopt});

  ASSERT_FALSE(outcome.timed_out);
  EXPECT_EQ(outcome.exit_status, 0);
  EXPECT_EQ(outcome.stderr_bytes, "");
  EXPECT_EQ(outcome.stdout_bytes.find("DID NOT CONVERGE"), std::string::npos)
      << "the example cases converge without warnings";
  EXPECT_EQ(outcome.report_file, example.report);
  EXPECT_EQ(outcome.case_file, deck_after_full_run(example.deck));
}

TEST_P(ExampleDeck, StoppingBeforeTheLastCaseLeavesTheDeckAsItWas) {
  const Example example = load_example(GetParam());
  const BinaryOutcome outcome =
      run_binary({answers_stopping_one_case_early(example.answers), example.deck, std::nullopt});

  ASSERT_FALSE(outcome.timed_out);
  EXPECT_EQ(outcome.exit_status, 0);
  EXPECT_EQ(outcome.stderr_bytes, "");
  EXPECT_EQ(outcome.case_file, example.deck);
  ASSERT_TRUE(outcome.report_file.has_value());
  EXPECT_LT(outcome.report_file->size(), example.report.size());
  EXPECT_TRUE(example.report.starts_with(*outcome.report_file))
      << "the report holds the cases read before the stop";
}

// The folders with a deck; examples/python holds the Python package's examples.
INSTANTIATE_TEST_SUITE_P(Folders, ExampleDeck,
                         ::testing::ValuesIn(folder_names(kExamplesDir, "rodheat.in")),
                         folder_test_name);

}  // namespace
}  // namespace rodheat::testing
