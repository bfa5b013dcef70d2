// Faults around the calculator, end to end: a full device under the report
// file or the case file, a case file that can only be read, and a working
// directory where nothing can be created. Whatever fails, the run ends with
// its report and status, and every record written before the fault is in its
// file. The end-of-run processing reports a failure of its own with kind
// CLOSE and leaves the status as the stop or the first error set it.
//
// Some faults can only be made by root (mounting a small tmpfs, the immutable
// attribute) and some are defeated by root (directory permissions); where a
// fault cannot be made, the test is skipped and says why.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "texts/fixed_texts.hpp"
#include "support/run_binary.hpp"
#include "support/temp_dir.hpp"

namespace rodheat::testing {
namespace {

constexpr std::size_t kEchoRecordSize = 18;  // a real's echo record with its CR LF

// The kept worked-case run (tests/regression/worked_case): its keyboard input
// ends with the answer 0 and its case file with that answer's echo record.
struct WorkedRun {
  std::string answers;  // the nineteen answers of the case, without the final 0
  std::string echoes;   // their nineteen echo records
  std::string zero_echo;
  std::string report;  // the report of the case
};

const WorkedRun& worked_run() {
  static const WorkedRun run = [] {
    const std::string folder = std::string(RODHEAT_SOURCE_DIR) + "/tests/regression/worked_case/";
    const std::string keyboard = read_file(folder + "stdin");
    const std::string case_file = read_file(folder + "rodheat.in");
    const std::size_t echoes_end = case_file.size() - kEchoRecordSize;
    return WorkedRun{keyboard.substr(0, keyboard.size() - 2), case_file.substr(0, echoes_end),
                     case_file.substr(echoes_end), read_file(folder + "rodheat.out")};
  }();
  return run;
}

std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

std::string error_report(const std::string& heading, int number) {
  return "\r\nrun-time error " + heading + "\r\n- " + std::string(io_error_text(number)) + "\r\n";
}

const std::string kStopLines = "\r\nStop - Program terminated.\r\n\r\n";

// A working directory prepared by the test, inside a scratch directory.
class WorkDir {
 public:
  WorkDir() : path_(scratch_.file("work")) {
    if (::mkdir(path_.c_str(), 0755) != 0) throw std::runtime_error("mkdir failed");
  }
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  BinaryInput input(std::string keyboard) const {
    BinaryInput input(std::move(keyboard));
    input.work_dir = path_;
    return input;
  }

 private:
  TempDir scratch_;
  std::string path_;
};

void make_link(const std::string& target, const std::string& link) {
  if (::symlink(target.c_str(), link.c_str()) != 0) throw std::runtime_error("symlink failed");
}

// A tmpfs mounted on a directory for one test; why_not() says why it could
// not be mounted.
class TmpfsMount {
 public:
  TmpfsMount(const std::string& dir, unsigned long flags, const std::string& options) : dir_(dir) {
    if (::geteuid() != 0) {
      why_not_ = "mounting a tmpfs needs root, and the tests do not run as root";
    } else if (::mount("tmpfs", dir.c_str(), "tmpfs", flags, options.c_str()) != 0) {
      why_not_ = "mounting a tmpfs is not permitted here: " + std::string(std::strerror(errno));
    }
  }
  ~TmpfsMount() {
    if (why_not_.empty()) ::umount2(dir_.c_str(), MNT_DETACH);
  }
  TmpfsMount(const TmpfsMount&) = delete;
  TmpfsMount& operator=(const TmpfsMount&) = delete;

  const std::string& why_not() const { return why_not_; }

 private:
  std::string dir_;
  std::string why_not_;
};

// ---- Full devices -----------------------------------------------------------

// /dev/full takes no byte: the first block of the report (1024 bytes, filled
// during the first case's Dean block) fails, after all nineteen echo records.
TEST(FullDevice, ReportFileOnAFullDeviceEndsWithTheWriteErrorAndKeepsTheEchoes) {
  const WorkDir dir;
  make_link("/dev/full", dir.file("rodheat.out"));
  const BinaryOutcome run = run_binary(dir.input(worked_run().answers + "0\n"));
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.stderr_bytes, error_report("F6422: WRITE(rodheat.out)", 6422));
  EXPECT_EQ(run.case_file, worked_run().echoes);
}

// The echo records of the case file stay in its buffer until the end of the
// run, whose write-out then fails: reported with kind CLOSE, after the stop
// message or after the first error's report, without changing the status.
struct FullAtTheEnd {
  const char* name;
  std::string keyboard;
  int status;
  std::string standard_output_end;
  std::string standard_error;
};

void PrintTo(const FullAtTheEnd& end, std::ostream* out) {
  *out << end.name;
}

class CaseFileOnAFullDevice : public ::testing::TestWithParam<FullAtTheEnd> {};

TEST_P(CaseFileOnAFullDevice, FailsAtTheEndOfTheRunAndKeepsTheStatus) {
  const FullAtTheEnd& end = GetParam();
  const WorkDir dir;
  make_link("/dev/full", dir.file("rodheat.in"));
  const BinaryOutcome run = run_binary(dir.input(end.keyboard));
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.exit_status, end.status);
  EXPECT_TRUE(run.stdout_bytes.ends_with(end.standard_output_end)) << run.stdout_bytes;
  EXPECT_EQ(run.stderr_bytes, end.standard_error);
}

const std::string kCaseFileCloseReport = error_report("F6422: CLOSE(rodheat.in)", 6422);

INSTANTIATE_TEST_SUITE_P(
    Ends, CaseFileOnAFullDevice,
    ::testing::Values(FullAtTheEnd{"AfterTheStop", "0\n", 0, kStopLines, kCaseFileCloseReport},
                      FullAtTheEnd{"AfterAnError", "6\n", 1,
                                   "ENTER FORCED CONV HEAT TRANS COEFF = \r\n",
                                   error_report("F6501: READ(CON)", 6501) + kCaseFileCloseReport}),
    [](const ::testing::TestParamInfo<FullAtTheEnd>& info) {
      return std::string(info.param.name);
    });

// A tmpfs of one 4096-byte page holds the report file. Each worked case adds
// 2135 report bytes: with two cases the first four 1024-byte blocks fit and
// the last 174 bytes fail when the end of the run writes them out (CLOSE,
// status of the stop); with three cases the fifth block fails (WRITE).
struct DiskFilling {
  const char* name;
  int cases;
  int status;
  std::string standard_error;
  bool stops;  // the final answer 0 is reached and echoed
  bool target_made = true;  // false: the link names a file not made yet
};

void PrintTo(const DiskFilling& filling, std::ostream* out) {
  *out << filling.name;
}

class ReportFileOnAFullDisk : public ::testing::TestWithParam<DiskFilling> {};

TEST_P(ReportFileOnAFullDisk, KeepsWhatFitAndEveryEchoRecord) {
  const DiskFilling& filling = GetParam();
  if (::sysconf(_SC_PAGESIZE) != 4096) GTEST_SKIP() << "the sizes assume 4096-byte pages";
  const WorkDir dir;
  const std::string disk = dir.file("disk");
  ASSERT_EQ(::mkdir(disk.c_str(), 0755), 0);
  const TmpfsMount mount(disk, 0, "size=4k");
  if (!mount.why_not().empty()) GTEST_SKIP() << mount.why_not();
  if (filling.target_made) write_file(disk + "/rodheat.out", "");
  make_link(disk + "/rodheat.out", dir.file("rodheat.out"));

  const BinaryOutcome run =
      run_binary(dir.input(repeated(worked_run().answers, filling.cases) + "0\n"));
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.exit_status, filling.status);
  EXPECT_EQ(run.stderr_bytes, filling.standard_error);
  EXPECT_EQ(run.report_file, repeated(worked_run().report, filling.cases).substr(0, 4096));
  EXPECT_EQ(run.case_file, repeated(worked_run().echoes, filling.cases) +
                               (filling.stops ? worked_run().zero_echo : ""));
}

INSTANTIATE_TEST_SUITE_P(
    Fillings, ReportFileOnAFullDisk,
    ::testing::Values(DiskFilling{"LastBlockAtTheEnd", 2, 0,
                                  error_report("F6422: CLOSE(rodheat.out)", 6422), true},
                      DiskFilling{"BlockDuringTheRun", 3, 1,
                                  error_report("F6422: WRITE(rodheat.out)", 6422), false},
                      DiskFilling{"LinkToAFileNotMadeYet", 3, 1,
                                  error_report("F6422: WRITE(rodheat.out)", 6422), false, false}),
    [](const ::testing::TestParamInfo<DiskFilling>& info) { return std::string(info.param.name); });

// ---- Links to files not made yet -------------------------------------------

// A file name that is a link to a file not made yet is a new file: the target
// is created through the link and takes the records.
TEST(LinkedFiles, BothFilesAreCreatedThroughLinksToFilesNotMadeYet) {
  const WorkDir dir;
  const std::string elsewhere = dir.file("elsewhere");
  ASSERT_EQ(::mkdir(elsewhere.c_str(), 0755), 0);
  make_link(elsewhere + "/report", dir.file("rodheat.out"));
  make_link(elsewhere + "/cases", dir.file("rodheat.in"));
  const BinaryOutcome run = run_binary(dir.input(worked_run().answers + "0\n"));
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.stderr_bytes, "");
  EXPECT_EQ(read_file(elsewhere + "/report"), worked_run().report);
  EXPECT_EQ(read_file(elsewhere + "/cases"), worked_run().echoes + worked_run().zero_echo);
}

TEST(LinkedFiles, ALinkIntoADirectoryNotMadeYetIsNotFound) {
  const WorkDir dir;
  make_link(dir.file("no-such-directory/report"), dir.file("rodheat.out"));
  const BinaryOutcome run = run_binary(dir.input("0\n"));
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.stderr_bytes, error_report("F6416: OPEN(rodheat.out)", 6416));
}

// ---- Refused access ---------------------------------------------------------

// Sets or clears the immutable attribute, as chattr +i / -i does; returns 0
// or the error number of the refusal.
int set_immutable(const std::string& path, bool immutable) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  int flags = 0;
  int error = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 ? 0 : errno;
  if (error == 0) {
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    error = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0 ? 0 : errno;
  }
  ::close(fd);
  return error;
}

// The case file can be opened for reading only: answer 1 reads the worked
// case from it, and the first echo record of the next, typed case is refused
// at the cut. The case file is left as it was; the report holds the case.
TEST(ReadOnlyCaseFile, ServesAnswerOneAndEndsATypedCaseWithTheWriteError) {
  const WorkDir dir;
  const std::string case_file = dir.file("rodheat.in");
  write_file(case_file, worked_run().echoes);
  const int refusal = set_immutable(case_file, true);
  const bool immutable = refusal == 0;
  if (!immutable) {
    if (::geteuid() == 0) {
      GTEST_SKIP() << "running as root, whom file permissions do not bind, and the immutable "
                   << "attribute cannot be set on " << case_file << ": " << std::strerror(refusal);
    }
    ASSERT_EQ(::chmod(case_file.c_str(), 0444), 0);
  }

  const BinaryOutcome run = run_binary(dir.input("1\n6\n"));
  if (immutable) set_immutable(case_file, false);

  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.stderr_bytes, error_report("F6421: WRITE(rodheat.in)", 6421));
  EXPECT_EQ(run.case_file, worked_run().echoes);
  EXPECT_EQ(run.report_file, worked_run().report);
}

// Nothing can be created in the working directory, so the report file, which
// is connected before the first prompt, cannot be: the open error, and no
// prompt at all.
TEST(UncreatableWorkingDirectory, EndsWithTheOpenErrorOfTheReportFile) {
  const WorkDir dir;
  std::optional<TmpfsMount> read_only;
  if (::geteuid() == 0) {
    // Permissions do not bind root, but a read-only file system does.
    read_only.emplace(dir.path(), MS_RDONLY, "size=4k");
    if (!read_only->why_not().empty()) {
      GTEST_SKIP() << "running as root, whom directory permissions do not bind, and "
                   << read_only->why_not();
    }
  } else {
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
  }

  const BinaryOutcome run = run_binary(dir.input("0\n"));
  if (!read_only) ::chmod(dir.path().c_str(), 0755);

  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.stdout_bytes, "");
  EXPECT_EQ(run.stderr_bytes, error_report("F6414: OPEN(rodheat.out)", 6414));
  EXPECT_EQ(run.report_file, std::nullopt);
}

}  // namespace
}  // namespace rodheat::testing
