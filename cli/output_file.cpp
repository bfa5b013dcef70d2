#include "cli/output_file.hpp"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>

#include "cli/interrupt.hpp"
#include "cli/usage_error.hpp"

namespace rodheat::cli {
namespace {

constexpr std::size_t kBufferBytes = 1 << 20;

UsageError cannot_write(const std::string& name) {
  return UsageError("cannot write " + name + ": " + std::strerror(errno));
}

// The longest name of a file in a folder (NAME_MAX), in bytes.
#ifdef NAME_MAX
constexpr std::size_t kNameMax = NAME_MAX;
#else
constexpr std::size_t kNameMax = 255;
#endif
constexpr std::string_view kPartSuffix = ".part";
constexpr std::size_t kPidDigits = std::numeric_limits<pid_t>::digits10 + 1;

// The text before a part file's process id: "." name ".", the name cut so
// that the whole part name (with the digits of any process id and ".part")
// stays within kNameMax, at the start of a UTF-8 sequence.
std::string part_prefix(const std::string& target_name) {
  constexpr std::size_t kRoom = kNameMax - 2 - kPidDigits - kPartSuffix.size();
  std::string stem = target_name;
  if (stem.size() > kRoom) {
    stem.resize(kRoom);
    // A sequence cut short loses its start too.
    std::size_t start = stem.size();
    while (start > 0 && (static_cast<unsigned char>(stem[start - 1]) & 0xC0) == 0x80) --start;
    if (start > 0) {
      const auto lead = static_cast<unsigned char>(stem[start - 1]);
      const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
      if (start - 1 + length > stem.size()) stem.resize(start - 1);
    }
  }
  return "." + stem + ".";
}

// "dir/.p.csv.12345.part" beside "dir/p.csv": the same file system, so the
// finished file is renamed into place at once.
std::string temporary_beside(const std::string& path) {
  const std::filesystem::path target(path);
  return (target.parent_path() / (part_prefix(target.filename().string()) +
                                  std::to_string(::getpid()) + std::string(kPartSuffix)))
      .string();
}

// The process id of a part file of `target` (part_prefix, pid, ".part"), 0
// for any other name.
pid_t part_owner(const std::string& part_name, const std::string& target_name) {
  const std::string prefix = part_prefix(target_name);
  constexpr std::string_view kSuffix = kPartSuffix;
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

// Whether two names name one file: the same file when it exists (through a
// link, or a second hard link), else the same place once made absolute.
bool same_file(const std::string& a, const std::string& b) {
  std::error_code error;
  if (std::filesystem::equivalent(a, b, error)) return true;
  const auto place = [](const std::string& name) {
    std::error_code unused;
    return std::filesystem::weakly_canonical(std::filesystem::absolute(name, unused), unused);
  };
  const std::filesystem::path first = place(a);
  return !first.empty() && first == place(b);
}

void refuse_input_file(std::string_view option, const std::string& path,
                       const std::vector<std::string>& input_files) {
  for (const std::string& input : input_files) {
    if (!input.empty() && input != "-" && same_file(path, input)) {
      throw UsageError(std::string(option) + " " + path +
                       " names an input file of the command; choose another name");
    }
  }
}

// A file the user may not write is not replaced, as cp does not replace it,
// though the folder lets it be renamed over.
void refuse_unwritable(const std::string& path) {
  std::error_code error;
  if (std::filesystem::exists(std::filesystem::status(path, error)) &&
      ::access(path.c_str(), W_OK) != 0) {
    throw cannot_write(path);
  }
}

}  // namespace

void check_output_names(const std::vector<NamedOutput>& outputs,
                        const std::vector<std::string>& input_files) {
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (outputs[i].path.empty()) continue;
    refuse_input_file(outputs[i].option, outputs[i].path, input_files);
    refuse_unwritable(outputs[i].path);
    // A device (/dev/null) may take any number of outputs.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(outputs[i].path, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) continue;
    for (std::size_t j = 0; j < i; ++j) {
      if (!outputs[j].path.empty() && same_file(outputs[i].path, outputs[j].path)) {
        throw UsageError(outputs[j].option + " " + outputs[j].path + " and " + outputs[i].option +
                         " " + outputs[i].path + " name the same file; choose another name");
      }
    }
  }
}

OutputFile::OutputFile(const std::string& path, const std::vector<std::string>& input_files,
                       std::string_view option)
    : descriptor_(STDOUT_FILENO), name_(path.empty() ? "standard output" : path) {
  buffer_.reserve(kBufferBytes);
  if (path.empty()) return;
  refuse_input_file(option, path, input_files);
  refuse_unwritable(path);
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
