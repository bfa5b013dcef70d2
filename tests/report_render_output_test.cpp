// Rendered records on their way to a unit: a template whose records outgrow
// the render buffer reaches the file whole and in order, and the console
// shows rendered records one by one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "records/report_renderer.hpp"
#include "support/temp_dir.hpp"

namespace rodheat {
namespace {

using testing::read_file;
using testing::TempDir;

// A thousand values through "(1X,E10.4)": one record of 13 bytes each, far
// more than the render buffer holds at once.
TEST(RenderedRecords, OutgrowingTheBufferKeepsEveryRecordInOrder) {
  std::vector<float> values;
  std::string expected;
  for (int i = 1; i <= 1000; ++i) {
    values.push_back(static_cast<float>(i));
    expected += ' ' + e10_4(static_cast<float>(i)) + "\r\n";
  }
  EXPECT_EQ(render_records("(1X,E10.4)", values), expected);

  const TempDir dir;
  const std::string report = dir.file("rodheat.out");
  Units units;
  units.connect_unit(kReportUnit, report);
  render_template(units, kReportUnit, "(1X,E10.4)", values);
  units.close_all_units();
  EXPECT_EQ(read_file(report), expected);
}

// Unit 6 before its connection is the console, whose records start on a new
// line and are shown without their first character.
TEST(RenderedRecords, TheConsoleShowsThemOneByOne) {
  const TempDir dir;
  const std::string shown = dir.file("stdout");
  const int output = ::open(shown.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int input = ::open("/dev/null", O_RDONLY);
  ASSERT_GE(output, 0);
  ASSERT_GE(input, 0);
  {
    Units units(ConsoleStreams{input, output});
    render_template(units, kReportUnit, "(1X,'AB',/,2X,'CD')", {});
    units.close_all_units();
  }
  ::close(output);
  ::close(input);
  EXPECT_EQ(read_file(shown), "AB\r\n CD\r\n");
}

}  // namespace
}  // namespace rodheat
