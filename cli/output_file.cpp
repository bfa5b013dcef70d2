#include "cli/output_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/usage_error.hpp"

namespace rodheat::cli {
namespace {

constexpr std::size_t kBufferBytes = 1 << 20;

}  // namespace

OutputFile::OutputFile(const std::string& path)
    : descriptor_(STDOUT_FILENO), name_(path.empty() ? "standard output" : path) {
  if (!path.empty()) {
    descriptor_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor_ < 0) {
      throw UsageError("cannot write " + path + ": " + std::strerror(errno));
    }
  }
  buffer_.reserve(kBufferBytes);
}

OutputFile::~OutputFile() {
  if (descriptor_ != STDOUT_FILENO) ::close(descriptor_);
}

bool OutputFile::is_terminal() const {
  return ::isatty(descriptor_) == 1;
}

void OutputFile::write(std::string_view text) {
  if (buffer_.size() + text.size() > kBufferBytes) flush();
  if (text.size() >= kBufferBytes) {
    write_out(text);
  } else {
    buffer_ += text;
  }
}

void OutputFile::flush() {
  write_out(buffer_);
  buffer_.clear();
}

void OutputFile::finish() {
  flush();
  if (descriptor_ != STDOUT_FILENO) {
    const int descriptor = descriptor_;
    descriptor_ = STDOUT_FILENO;
    if (::close(descriptor) != 0) {
      throw UsageError("cannot write " + name_ + ": " + std::strerror(errno));
    }
  }
}

void OutputFile::write_out(std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(descriptor_, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw UsageError("cannot write " + name_ + ": " + std::strerror(errno));
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace rodheat::cli
