// File connections: creation, the cut at the first write, buffering, record
// ends on reading, and the same-file rule of repeated connection requests.
#include "records/units.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "support/temp_dir.hpp"

namespace rodheat {
namespace {

using testing::read_file;
using testing::TempDir;
using testing::write_file;

// Reads one record's data through its line end.
std::string read_record(Units& units, int unit) {
  RecordSource& source = units.begin_read(unit);
  std::string data;
  for (int byte = source.next_byte(); byte != RecordSource::kLineEnd; byte = source.next_byte()) {
    data += static_cast<char>(byte);
  }
  units.end_read(unit);
  return data;
}

class UnitsTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::string case_file = dir.file("rodheat.in");
};

TEST_F(UnitsTest, NewFileIsCreatedEmptyAndKeepsRecordsInOrder) {
  Units units;
  units.connect_unit(kCaseUnit, case_file);
  EXPECT_EQ(read_file(case_file), "");
  units.write_record(kCaseUnit, " first");
  units.write_record(kCaseUnit, " second");
  EXPECT_EQ(read_file(case_file), "") << "records wait in the 1024-byte buffer";
  units.close_all_units();
  EXPECT_EQ(read_file(case_file), " first\r\n second\r\n");
}

TEST_F(UnitsTest, ExistingFileIsCutOnlyAtTheFirstWrite) {
  write_file(case_file, "old 1\r\nold 2\r\n");
  Units units;
  units.connect_unit(kCaseUnit, case_file);
  EXPECT_EQ(read_file(case_file), "old 1\r\nold 2\r\n");
  EXPECT_TRUE(units.write_would_cut_unread(kCaseUnit));
  units.write_record(kCaseUnit, " new");
  units.close_all_units();
  EXPECT_EQ(read_file(case_file), " new\r\n");
}

TEST_F(UnitsTest, WriteAfterReadingCutsAfterTheLastRecordRead) {
  write_file(case_file, "a\r\nb\nc\r\n");
  Units units;
  units.connect_unit(kCaseUnit, case_file);
  EXPECT_EQ(read_record(units, kCaseUnit), "a");
  EXPECT_EQ(read_record(units, kCaseUnit), "b");
  units.write_record(kCaseUnit, " x");
  units.close_all_units();
  EXPECT_EQ(read_file(case_file), "a\r\nb\n x\r\n");
}

TEST_F(UnitsTest, CarriageReturnEndsTheDataOfARecord) {
  write_file(case_file, "12\rjunk\nnext\n");
  Units units;
  units.connect_unit(kCaseUnit, case_file);
  EXPECT_EQ(read_record(units, kCaseUnit), "12");
  EXPECT_EQ(read_record(units, kCaseUnit), "next");
}

// A last line without a line end is a complete record at any file length,
// and a record written after it starts on a line of its own.
TEST_F(UnitsTest, LastLineWithoutLineEndIsCompleteAndWritingStartsANewLine) {
  for (const std::size_t length : {std::size_t{5}, std::size_t{1024}, std::size_t{2048}}) {
    const std::string last_line(length - 1, 'v');
    write_file(case_file, "\n" + last_line);
    Units units;
    units.connect_unit(kCaseUnit, case_file);
    EXPECT_EQ(read_record(units, kCaseUnit), "");
    EXPECT_EQ(read_record(units, kCaseUnit), last_line) << length;
    EXPECT_FALSE(units.write_would_cut_unread(kCaseUnit));
    units.write_record(kCaseUnit, " x");
    units.close_all_units();
    EXPECT_EQ(read_file(case_file), "\n" + last_line + "\r\n x\r\n") << length;
  }
}

TEST_F(UnitsTest, EndOfFileEndsTheRunWithTheFileName) {
  write_file(case_file, "only\n");
  Units units;
  units.connect_unit(kCaseUnit, case_file);
  read_record(units, kCaseUnit);
  try {
    read_record(units, kCaseUnit);
    FAIL() << "no end of file";
  } catch (const RunError& error) {
    EXPECT_EQ(error.number, 6501);
    EXPECT_EQ(error.kind, StatementKind::Read);
    EXPECT_EQ(error.designator, case_file);
  }
}

TEST_F(UnitsTest, ReadingRightAfterWritingMeetsTheEndOfFile) {
  Units units;
  units.connect_unit(kCaseUnit, case_file);
  units.write_record(kCaseUnit, " 1");
  EXPECT_THROW(read_record(units, kCaseUnit), RunError);
  EXPECT_EQ(read_file(case_file), " 1\r\n") << "the buffer is written out before the read";
}

TEST_F(UnitsTest, RecordsCanBeReadBackFromWhereTheyBegan) {
  write_file(case_file, "kept\n");
  Units units;
  units.connect_unit(kCaseUnit, case_file);
  read_record(units, kCaseUnit);
  const off_t start = units.write_record(kCaseUnit, " echo 1");
  units.write_record(kCaseUnit, " echo 2");
  EXPECT_EQ(start, 5);
  units.read_from(kCaseUnit, start);
  EXPECT_EQ(read_record(units, kCaseUnit), " echo 1");
  EXPECT_EQ(read_record(units, kCaseUnit), " echo 2");
}

TEST_F(UnitsTest, RepeatedRequestForTheSameFileChangesNothing) {
  write_file(case_file, "a\nb\n");
  const std::string other_name = dir.file("link.in");
  ASSERT_EQ(::symlink(case_file.c_str(), other_name.c_str()), 0);
  Units units;
  units.connect_unit(kCaseUnit, case_file);
  EXPECT_EQ(read_record(units, kCaseUnit), "a");
  units.connect_unit(kCaseUnit, "  " + other_name + " ");
  EXPECT_EQ(read_record(units, kCaseUnit), "b");
}

TEST_F(UnitsTest, OneFileOnTwoUnitsIsRefused) {
  Units units;
  units.connect_unit(kReportUnit, case_file);
  try {
    units.connect_unit(kCaseUnit, case_file);
    FAIL() << "second connection accepted";
  } catch (const RunError& error) {
    EXPECT_EQ(error.number, 6413);
    EXPECT_EQ(error.kind, StatementKind::Open);
  }
}

TEST_F(UnitsTest, LongOutputIsWrittenInWholeBuffers) {
  Units units;
  units.connect_unit(kReportUnit, case_file);
  const std::string record(100, 'r');
  for (int i = 0; i < 11; ++i) units.write_record(kReportUnit, record);
  EXPECT_EQ(read_file(case_file).size(), 1024u);
  units.close_all_units();
  EXPECT_EQ(read_file(case_file).size(), 11u * 102u);
}

}  // namespace
}  // namespace rodheat
