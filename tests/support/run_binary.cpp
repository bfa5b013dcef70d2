#include "support/run_binary.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "support/temp_dir.hpp"

namespace rodheat::testing {
namespace {

constexpr const char* kCaseFileName = "rodheat.in";
constexpr const char* kReportFileName = "rodheat.out";

std::optional<std::string> file_if_present(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return read_file(path);
}

// In the child: working directory and standard streams, then the binary.
// Only async-signal-safe calls between fork and exec.
[[noreturn]] void exec_child(const std::string& binary, const std::string& work_dir,
                             const std::string& stdin_path, const std::string& stdout_path,
                             const std::string& stderr_path) {
  const int in = ::open(stdin_path.c_str(), O_RDONLY);
  const int out = ::open(stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int err = ::open(stderr_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 ||
      ::dup2(err, 2) < 0 || ::chdir(work_dir.c_str()) != 0) {
    ::_exit(126);
  }
  char* const argv[] = {const_cast<char*>(binary.c_str()), nullptr};
  ::execv(binary.c_str(), argv);
  ::_exit(127);
}

// Waits for the child until the limit; kills it when the limit passes.
void wait_for(pid_t child, std::chrono::milliseconds limit, BinaryOutcome& outcome) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child) break;
    if (done < 0) throw std::runtime_error("waitpid failed");
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      outcome.timed_out = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFEXITED(status)) outcome.exit_status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
}

}  // namespace

BinaryOutcome run_binary(const BinaryInput& input, std::chrono::milliseconds limit,
                         const std::string& binary) {
  TempDir scratch;
  const std::string work_dir = input.work_dir.value_or(scratch.file("work"));
  if (!input.work_dir && ::mkdir(work_dir.c_str(), 0700) != 0) {
    throw std::runtime_error("mkdir failed");
  }
  const std::string stdin_path = scratch.file("stdin");
  const std::string stdout_path = scratch.file("stdout");
  const std::string stderr_path = scratch.file("stderr");
  const std::string case_path = work_dir + "/" + kCaseFileName;
  const std::string report_path = work_dir + "/" + kReportFileName;

  write_file(stdin_path, input.stdin_bytes);
  if (input.case_file_before) write_file(case_path, *input.case_file_before);
  if (input.report_file_before) write_file(report_path, *input.report_file_before);

  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) exec_child(binary, work_dir, stdin_path, stdout_path, stderr_path);

  BinaryOutcome outcome;
  wait_for(child, limit, outcome);
  outcome.stdout_bytes = read_file(stdout_path);
  outcome.stderr_bytes = read_file(stderr_path);
  outcome.case_file = file_if_present(case_path);
  outcome.report_file = file_if_present(report_path);
  return outcome;
}

}  // namespace rodheat::testing
