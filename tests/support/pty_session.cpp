#include "support/pty_session.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace rodheat::testing {

namespace {

// In the child, before the program starts: the settings described in the
// header, set on the terminal that is now standard input.
void set_session_terminal() {
  termios settings{};
  if (::tcgetattr(STDIN_FILENO, &settings) != 0) ::_exit(126);
  settings.c_lflag |= ICANON | ECHO;
  settings.c_lflag &= ~static_cast<tcflag_t>(ISIG);
  settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  if (::tcsetattr(STDIN_FILENO, TCSANOW, &settings) != 0) ::_exit(126);
}

}  // namespace

PtySession::PtySession(const std::string& program, const std::string& working_dir) {
  int error_pipe[2];
  if (::pipe2(error_pipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  child_ = ::forkpty(&master_fd_, nullptr, nullptr, nullptr);
  if (child_ < 0) {
    ::close(error_pipe[0]);
    ::close(error_pipe[1]);
    throw std::runtime_error("forkpty failed");
  }
  if (child_ == 0) {
    set_session_terminal();
    if (::chdir(working_dir.c_str()) != 0) ::_exit(126);
    if (::dup2(error_pipe[1], STDERR_FILENO) < 0) ::_exit(126);
    ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(error_pipe[1]);
  error_fd_ = error_pipe[0];
  ::fcntl(master_fd_, F_SETFD, FD_CLOEXEC);
}

PtySession::~PtySession() {
  if (child_ > 0) {
    ::kill(child_, SIGKILL);
    ::waitpid(child_, nullptr, 0);
  }
  if (master_fd_ >= 0) ::close(master_fd_);
  if (error_fd_ >= 0) ::close(error_fd_);
}

bool PtySession::receive(std::chrono::steady_clock::time_point deadline) {
  if (terminal_closed_) return false;
  const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  if (remaining.count() <= 0) return false;
  pollfd ready{master_fd_, POLLIN, 0};
  const int polled = ::poll(&ready, 1, static_cast<int>(remaining.count()));
  if (polled < 0 && errno == EINTR) return true;
  if (polled <= 0) return false;
  char chunk[4096];
  const ssize_t got = ::read(master_fd_, chunk, sizeof chunk);
  if (got < 0 && errno == EINTR) return true;
  // The terminal reads EIO once the program has closed its side.
  if (got <= 0) {
    terminal_closed_ = true;
    return false;
  }
  terminal_.append(chunk, static_cast<std::size_t>(got));
  return true;
}

bool PtySession::wait_for(std::string_view text) {
  const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
  for (;;) {
    const auto found = terminal_.find(text, matched_);
    if (found != std::string::npos) {
      matched_ = found + text.size();
      return true;
    }
    if (!receive(deadline)) return false;
  }
}

void PtySession::type(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(master_fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw std::runtime_error("typing at the terminal failed");
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

int PtySession::finish() {
  const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
  while (receive(deadline)) {
  }
  const bool ended = terminal_closed_;
  if (!ended) ::kill(child_, SIGKILL);
  int status = 0;
  ::waitpid(child_, &status, 0);
  child_ = -1;
  read_standard_error();
  return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void PtySession::read_standard_error() {
  char chunk[4096];
  for (;;) {
    const ssize_t got = ::read(error_fd_, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return;
    standard_error_.append(chunk, static_cast<std::size_t>(got));
  }
}

}  // namespace rodheat::testing
