#include "cli/output_file.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "cli/interrupt.hpp"
#include "cli/usage_error.hpp"

namespace rodheat::cli {
namespace {

constexpr std::size_t kBufferBytes = 1 << 20;

UsageError cannot_write(const std::string& name) {
  return UsageError("cannot write " + name + ": " + std::strerror(errno));
}

// "dir/.p.csv.12345.part" beside "dir/p.csv": the same file system, so the
// finished file is renamed into place at once.
std::string temporary_beside(const std::string& path) {
  const std::filesystem::path target(path);
  return (target.parent_path() /
          ("." + target.filename().string() + "." + std::to_string(::getpid()) + ".part"))
      .string();
}

// The process id of a part file of `target` ("." name "." pid ".part"), 0
// for any other name.
pid_t part_owner(const std::string& part_name, const std::string& target_name) {
  const std::string prefix = "." + target_name + ".";
  constexpr std::string_view kSuffix = ".part";
  if (!part_name.starts_with(prefix) || !part_name.ends_with(kSuffix)) return 0;
  const std::string_view digits = std::string_view(part_name).substr(
      prefix.size(), part_name.size() - prefix.size() - kSuffix.size());
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  return error == std::errc() && end == digits.data() + digits.size() ? pid : 0;
}

// Removes the part files that killed commands (SIGKILL, a crash of the
// machine) left beside `target`: those whose process no longer exists. A
// part of a running command, this one's or another's, is kept.
void remove_stale_parts(const std::string& target) {
  const std::filesystem::path path(target);
  const std::filesystem::path folder =
      path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const pid_t owner = part_owner(entry.path().filename().string(), path.filename().string());
    if (owner > 0 && ::kill(owner, 0) != 0 && errno == ESRCH) {
      std::filesystem::remove(entry.path(), error);
    }
  }
}

// The replaced file's permissions for the new one, so that private results
// stay private; a new file keeps those the umask gave it.
void keep_mode(int descriptor, const std::filesystem::file_status& replaced) {
  if (!std::filesystem::exists(replaced)) return;
  const auto mode = static_cast<mode_t>(replaced.permissions() & std::filesystem::perms::mask);
  ::fchmod(descriptor, mode);
}

void refuse_input_file(const std::string& path, const std::vector<std::string>& input_files) {
  std::error_code error;
  for (const std::string& input : input_files) {
    if (input != "-" && std::filesystem::equivalent(path, input, error)) {
      throw UsageError("-o " + path + " names an input file of the command; choose another name");
    }
  }
}

}  // namespace

OutputFile::OutputFile(const std::string& path, const std::vector<std::string>& input_files)
    : descriptor_(STDOUT_FILENO), name_(path.empty() ? "standard output" : path) {
  buffer_.reserve(kBufferBytes);
  if (path.empty()) return;
  refuse_input_file(path, input_files);
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    // A device or a pipe (/dev/null, a FIFO) is written as it is.
    descriptor_ = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (descriptor_ < 0) throw cannot_write(path);
    return;
  }
  // A link is followed: the finished file replaces the file it names.
  target_ =
      std::filesystem::exists(status) ? std::filesystem::canonical(path, error).string() : path;
  temporary_ = temporary_beside(target_);
  remove_stale_parts(target_);
  ::unlink(temporary_.c_str());
  // Named before it exists, so that an interruption at any moment removes it.
  set_unfinished_file(temporary_);
  descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (descriptor_ < 0) {
    clear_unfinished_file();
    throw cannot_write(path);
  }
  keep_mode(descriptor_, status);
}

OutputFile::~OutputFile() {
  if (descriptor_ != STDOUT_FILENO) ::close(descriptor_);
  if (temporary_.empty()) return;
  ::unlink(temporary_.c_str());
  clear_unfinished_file();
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
  if (descriptor_ == STDOUT_FILENO) return;
  const int descriptor = descriptor_;
  descriptor_ = STDOUT_FILENO;
  const bool closed = ::close(descriptor) == 0;
  if (temporary_.empty()) {
    if (!closed) throw cannot_write(name_);
    return;
  }
  if (!closed || std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    const UsageError error = cannot_write(name_);
    ::unlink(temporary_.c_str());
    temporary_.clear();
    clear_unfinished_file();
    throw error;
  }
  temporary_.clear();
  clear_unfinished_file();
}

void OutputFile::write_out(std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(descriptor_, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno == EPIPE && temporary_.empty()) throw OutputClosed{};
    if (written <= 0) throw cannot_write(name_);
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace rodheat::cli
