// A run of a program on a pseudo-terminal, for tests of the interactive
// console. Standard input and standard output of the program are the
// terminal; standard error goes to a pipe of its own, so that error reports
// can be compared apart from what the terminal shows.
//
// Terminal settings of the session (everything else is the line discipline's
// default: canonical input, ICRNL, echo with control characters shown as ^X):
// - ECHO stays on, so the terminal receives the echo of every typed line, as
//   it does for a user at a keyboard.
// - OPOST is off, so the program's own CR LF line ends reach the terminal
//   unchanged (with the default ONLCR each LF would gain a second CR). The echo
//   of a typed line end is then a bare LF.
// - ISIG is off, so the byte 26 (Ctrl-Z) is an ordinary character of the line
//   instead of the suspend signal, and the byte 3 could not interrupt a run.
//   VEOF (Ctrl-D) keeps its meaning: at the start of a line it makes the
//   program's read return no bytes.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>

namespace rodheat::testing {

class PtySession {
 public:
  // Starts the program in the working directory; throws std::runtime_error
  // when the terminal or the process cannot be made.
  PtySession(const std::string& program, const std::string& working_dir);
  // Kills the program if it is still running.
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // Waits until the terminal has received the text after everything that
  // earlier waits matched. False when the program ends or the time limit
  // passes first; the limit only keeps a broken program from hanging a test.
  bool wait_for(std::string_view text);

  // Types bytes at the terminal.
  void type(std::string_view bytes);

  // Waits for the program to end and returns its exit status, or -1 when it
  // had to be killed at the time limit or ended by a signal.
  int finish();

  // Every byte the terminal has received so far.
  const std::string& terminal() const { return terminal_; }
  // Everything the program wrote on standard error; complete after finish.
  const std::string& standard_error() const { return standard_error_; }

 private:
  static constexpr std::chrono::seconds kTimeLimit{20};

  // Reads what the terminal has received, waiting until the deadline at
  // most; false once the terminal has been closed by the program's end.
  bool receive(std::chrono::steady_clock::time_point deadline);
  void read_standard_error();

  pid_t child_ = -1;
  int master_fd_ = -1;
  int error_fd_ = -1;
  bool terminal_closed_ = false;
  std::string terminal_;
  std::size_t matched_ = 0;
  std::string standard_error_;
};

}  // namespace rodheat::testing
