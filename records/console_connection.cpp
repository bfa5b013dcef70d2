#include "records/console_connection.hpp"

#include <unistd.h>

#include <cerrno>

namespace rodheat {

namespace {

constexpr char kCtrlZ = 26;
constexpr std::size_t kReadAhead = 4096;
// Redirected output is written in blocks of about this size.
constexpr std::size_t kOutputBlock = 4096;

}  // namespace

ConsoleConnection::ConsoleConnection(ConsoleStreams streams)
    : Connection("CON", kLineBufferSize),
      streams_(streams),
      interactive_input_(::isatty(streams.input_fd) == 1),
      shared_(interactive_input_ && ::isatty(streams.output_fd) == 1),
      raw_(kReadAhead) {}

// The first character of a record only says that it starts on a new line.
off_t ConsoleConnection::write_record(std::string_view record) {
  if (line_open_) output_ += "\r\n";
  output_ += record.substr(1);
  line_open_ = true;
  // On a terminal a record is seen at once; redirected output waits for a block.
  if ((shared_ || output_.size() >= kOutputBlock) && !flush()) {
    io_error(write_error_number(errno), StatementKind::Write, name_);
  }
  return -1;
}

void ConsoleConnection::write_bytes(std::string_view bytes) {
  output_ += bytes;
  flush();
}

bool ConsoleConnection::flush() {
  std::size_t done = 0;
  bool written = true;
  while (done < output_.size()) {
    const ssize_t n = ::write(streams_.output_fd, output_.data() + done, output_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      written = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  output_.clear();
  return written;
}

// On a shared console the answer is typed on the line below its prompt. A
// keyboard read shows what was written before it; redirected input shows it
// when the next block of input is fetched, the only moment the calculator can
// wait for its input.
void ConsoleConnection::begin_read() {
  if (shared_ && line_open_) output_ += "\r\n";
  if (interactive_input_) show_pending_output();
}

void ConsoleConnection::show_pending_output() {
  if (!flush()) io_error(write_error_number(errno), StatementKind::Write, name_);
}

// The line end typed by the user has already moved the terminal to a new line.
void ConsoleConnection::end_read() {
  if (shared_) line_open_ = false;
}

void ConsoleConnection::close() {
  if (line_open_) output_ += "\r\n";
  flush();
}

int ConsoleConnection::raw_byte() {
  if (raw_next_ == raw_fill_) {
    show_pending_output();
    ssize_t got;
    do {
      got = ::read(streams_.input_fd, raw_.data(), raw_.size());
    } while (got < 0 && errno == EINTR);
    if (got < 0) io_error(6500, StatementKind::Read, name_);
    if (got == 0) return -1;
    raw_next_ = 0;
    raw_fill_ = static_cast<std::size_t>(got);
  }
  return static_cast<unsigned char>(raw_[raw_next_++]);
}

// One refill: a line of at most 132 bytes, line end included. A line typed on
// a terminal arrives with LF alone and is taken as its characters and CR LF,
// so it may hold at most 130 characters. Redirected input is taken as it
// comes, and a longer line simply continues in the next refill. A read that
// obtains no bytes is the end of the input: Ctrl-D on a terminal, or an
// exhausted pipe or file after its last line.
void ConsoleConnection::take_line() {
  fill_ = next_ = 0;
  for (int byte = raw_byte(); byte >= 0; byte = raw_byte()) {
    if (interactive_input_ && byte == '\n') {
      buffer_[fill_++] = '\r';
      buffer_[fill_++] = '\n';
      return;
    }
    // A terminal line that leaves no room for its CR LF is too long.
    if (interactive_input_ && fill_ + 2 == buffer_.size()) {
      io_error(6407, StatementKind::Read, name_);
    }
    buffer_[fill_++] = static_cast<char>(byte);
    if (byte == '\n' || fill_ == buffer_.size()) return;
  }
  if (interactive_input_ || fill_ == 0) io_error(6501, StatementKind::Read, name_);
}

void ConsoleConnection::refill() {
  take_line();
  // A line ending in Ctrl-Z marks the end of the input.
  if (fill_ >= 3 && buffer_[fill_ - 3] == kCtrlZ) io_error(6501, StatementKind::Read, name_);
}

}  // namespace rodheat
