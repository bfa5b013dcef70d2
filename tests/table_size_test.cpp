// Sizes and counts of many-case work: products of counts that overflow and
// studies too large for the memory are refused with TableSizeError, with
// their size, before anything is allocated.
#include "rodheat/table_size.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "rodheat/uncertainty.hpp"

namespace rodheat::testing {
namespace {

constexpr std::size_t kLargest = std::numeric_limits<std::size_t>::max();

TEST(CountProduct, RefusesWhatWouldWrap) {
  EXPECT_EQ(count_product(3, 5, "cells"), 15u);
  EXPECT_EQ(count_sum(kLargest - 1, 1, "cells"), kLargest);
  EXPECT_THROW(count_product(6148914691236517206u, 3, "cells"), TableSizeError);
  EXPECT_THROW(count_sum(kLargest, 1, "cells"), TableSizeError);
}

TEST(TableMemory, RefusesMoreThanIsFreeAndSaysHowMuch) {
  EXPECT_NO_THROW(check_table_memory(1e3, "a table", "fewer"));
  try {
    check_table_memory(1e30, "a table of many cases", "solve fewer");
    FAIL() << "1e30 bytes were taken";
  } catch (const TableSizeError& error) {
    const std::string text = error.what();
    EXPECT_NE(text.find("a table of many cases would need about 1e+12 EB of memory"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("; solve fewer"), std::string::npos) << text;
  }
}

TEST(SizeText, GivesThreeDigitsAndAUnit) {
  EXPECT_EQ(size_text(512), "512 bytes");
  EXPECT_EQ(size_text(3.84e9), "3.84 GB");
}

SpreadEntry normal(std::string_view name) {
  return {*find_input(name), DistributionShape::normal, {0.01, true}, {}, {}, UnitSystem::us};
}

// Each study is refused before a draw is made: an overflowing product of its
// counts, or arrays larger than any memory.
TEST(StudySize, EveryOverflowAndEveryStudyTooLargeIsRefused) {
  struct Row {
    std::size_t samples;
    std::size_t sobol;
    std::size_t inputs;
    const char* refusal;
  };
  const Row rows[] = {
      {6148914691236517206u, 0, 3, "the most this computer can count"},  // x 3 wraps to 2
      {kLargest / 8, 0, 1, "would need about"},
      {1000000000, 0, 3, "would need about"},
      {0, 3074457345618258603u, 1, "the most this computer can count"},  // x (1 + 2) wraps
      {0, kLargest / 2 + 1, 1, "the most this computer can count"},      // 2 d columns
      {kLargest, 2, 1, "the most this computer can count"},              // samples + runs
      {0, 1000000000, 3, "would need about"},
  };
  const char* names[] = {"QLIN", "HFILM", "GAP"};
  for (const Row& row : rows) {
    UncertaintySettings settings;
    for (std::size_t i = 0; i < row.inputs; ++i) settings.spread.push_back(normal(names[i]));
    settings.samples = row.samples;
    settings.sobol = row.sobol;
    try {
      run_uncertainty(CaseInput{}, settings, UnitSystem::us, 1);
      FAIL() << row.samples << " samples and " << row.sobol << " rows were run";
    } catch (const TableSizeError& error) {
      EXPECT_NE(std::string(error.what()).find(row.refusal), std::string::npos) << error.what();
    }
  }
}

TEST(StudySize, RunsAreCountedWithoutWrapping) {
  UncertaintySettings settings;
  settings.spread = {normal("QLIN"), normal("GAP")};
  settings.samples = 100;
  settings.sobol = 10;
  EXPECT_EQ(check_uncertainty(CaseInput{}, settings, 1), 140u);
  settings.sobol = kLargest / 3;
  EXPECT_THROW(check_uncertainty(CaseInput{}, settings, 1), TableSizeError);
}

}  // namespace
}  // namespace rodheat::testing
