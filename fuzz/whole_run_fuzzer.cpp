// Fuzzing a whole run: the input is split at the first '~' into the keyboard
// input and the case file rodheat.in found at the start (see
// support/fuzz_cases.hpp), and the run goes in-process in a private working
// directory with standard input and output on memory files. Every run must end
// with status 0 or 1, show no non-finite number on standard output or in the
// report file, and leave no descriptor open, so nothing carries over from one
// input to the next.
//
// The harness changes the working directory: give libFuzzer absolute paths
// for the corpus and -artifact_prefix (fuzz/run does). Error reports go to
// standard error; -close_fd_mask=2 silences them.
#include <sys/mman.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "console/run.hpp"
#include "support/fuzz_cases.hpp"
#include "support/temp_dir.hpp"

namespace {

std::string g_work_dir;

void remove_work_dir() {
  std::error_code ignored;
  std::filesystem::remove_all(g_work_dir, ignored);
}

int memory_file(const char* name, std::string_view bytes) {
  const int fd = ::memfd_create(name, MFD_CLOEXEC);
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
      ::lseek(fd, 0, SEEK_SET) != 0) {
    abort();
  }
  return fd;
}

std::string memory_file_contents(int fd) {
  std::string bytes;
  char block[4096];
  for (off_t offset = 0;;) {
    const ssize_t got = ::pread(fd, block, sizeof block, offset);
    if (got <= 0) return bytes;
    bytes.append(block, static_cast<std::size_t>(got));
    offset += got;
  }
}

long open_descriptors() {
  long count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    ++count;
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string pattern = (std::filesystem::temp_directory_path() / "rodheat-fuzz-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr || ::chdir(pattern.c_str()) != 0) abort();
  g_work_dir = pattern;
  std::atexit(remove_work_dir);
  // As in the calculator's own main: a closed pipe is a write error, not a signal.
  std::signal(SIGPIPE, SIG_IGN);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace rodheat::testing;
  const RunInput input =
      split_run_input(std::string_view(reinterpret_cast<const char*>(data), size));
  std::filesystem::remove("rodheat.in");
  std::filesystem::remove("rodheat.out");
  if (input.case_file) write_file("rodheat.in", *input.case_file);

  const long descriptors_before = open_descriptors();
  const int keyboard = memory_file("stdin", input.stdin_bytes);
  const int screen = memory_file("stdout", "");
  const int status = rodheat::run_calculator({keyboard, screen});
  const std::string shown = memory_file_contents(screen);
  ::close(keyboard);
  ::close(screen);

  if (status != 0 && status != 1) abort();
  if (holds_non_finite_mark(shown) || holds_non_finite_mark(read_file("rodheat.out"))) abort();
  if (open_descriptors() != descriptors_before) abort();
  return 0;
}
