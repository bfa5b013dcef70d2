#include "records/file_connection.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace rodheat {

namespace {

// The error number of an open that every attempt failed.
int open_error_number(int error_code) {
  switch (error_code) {
    case ENOENT:
    case ENOTDIR:
      return 6416;
    case EEXIST:
      return 6415;
    case EINVAL:
    case ENAMETOOLONG:
      return 6412;
    case EMFILE:
    case ENFILE:
      return 6417;
    default:
      return 6414;
  }
}

int open_file(const std::string& name, int flags) {
  int fd;
  do {
    fd = ::open(name.c_str(), flags | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// How a name that does not lead to a file is created: exclusively, unless the
// name is a symbolic link to a file not made yet. Exclusive creation refuses
// the link itself, so the target is created through the link, as a new file.
int creation_flags(const std::string& name) {
  struct stat link {};
  const bool is_link = ::lstat(name.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
  return is_link ? O_CREAT : O_CREAT | O_EXCL;
}

}  // namespace

int write_error_number(int error_code) {
  switch (error_code) {
    case EBADF:
    case EACCES:
    case EPERM:
    case EROFS:
    case EINVAL:
      return 6421;
    default:
      return 6422;
  }
}

std::unique_ptr<FileConnection> FileConnection::open(const std::string& name) {
  struct stat existing {};
  const bool exists = ::stat(name.c_str(), &existing) == 0;
  const int create = exists ? 0 : creation_flags(name);
  // Read-write first; then read-only; then write-only.
  for (const int access : {O_RDWR, O_RDONLY, O_WRONLY}) {
    const int fd = open_file(name, access | create);
    if (fd >= 0) return std::unique_ptr<FileConnection>(new FileConnection(name, fd, !exists));
    if (errno == EEXIST) break;
  }
  io_error(open_error_number(errno), StatementKind::Open, name);
}

FileConnection::FileConnection(const std::string& name, int fd, bool created)
    : Connection(name, kBufferSize), fd_(fd), write_state_(created) {
  ::fstat(fd_, &identity_);
}

FileConnection::~FileConnection() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileConnection::is_file(const std::string& name) const {
  struct stat other {};
  return ::stat(name.c_str(), &other) == 0 && other.st_dev == identity_.st_dev &&
         other.st_ino == identity_.st_ino;
}

off_t FileConnection::logical_position() const {
  const std::size_t real_fill = fill_ - (supplied_line_end_ ? 1 : 0);
  return offset_ - static_cast<off_t>(real_fill) +
         static_cast<off_t>(std::min(next_, real_fill));
}

bool FileConnection::write_would_cut_unread() const {
  if (write_state_) return false;
  struct stat now {};
  return ::fstat(fd_, &now) == 0 && now.st_size > logical_position();
}

off_t FileConnection::write_record(std::string_view record) {
  if (!write_state_) cut();
  const off_t start = offset_ + static_cast<off_t>(fill_);
  append(record);
  append("\r\n");
  return start;
}

void FileConnection::write_records(std::string_view records) {
  if (!write_state_) cut();
  append(records);
}

// Enters write state: everything from the logical position on is removed.
// A last line read without a line end gets one, so the records written next
// stand on lines of their own.
void FileConnection::cut() {
  const off_t position = logical_position();
  char previous = '\n';
  if (position > 0 && ::pread(fd_, &previous, 1, position - 1) != 1) previous = '\n';
  // Only a regular file has a length to cut; a device (a link to /dev/full,
  // say) takes the records as they come, and its write errors tell the rest.
  if (S_ISREG(identity_.st_mode) && ::ftruncate(fd_, position) != 0) {
    io_error(write_error_number(errno), StatementKind::Write, name_);
  }
  offset_ = position;
  fill_ = next_ = 0;
  supplied_line_end_ = false;
  at_line_start_ = true;
  write_state_ = true;
  if (previous != '\n') append("\r\n");
}

void FileConnection::append(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t room = std::min(buffer_.size() - fill_, bytes.size());
    std::memcpy(buffer_.data() + fill_, bytes.data(), room);
    fill_ += room;
    bytes.remove_prefix(room);
    if (fill_ == buffer_.size()) write_out(StatementKind::Write);
  }
}

void FileConnection::write_out(StatementKind kind) {
  std::size_t done = 0;
  while (done < fill_) {
    const ssize_t written = ::pwrite(fd_, buffer_.data() + done, fill_ - done, offset_);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // The records that could not be written go with the report of the
      // error, so the end of the run does not report the same failure again.
      const int error_code = written < 0 ? errno : ENOSPC;
      fill_ = next_ = 0;
      io_error(write_error_number(error_code), kind, name_);
    }
    done += static_cast<std::size_t>(written);
    offset_ += written;
  }
  fill_ = next_ = 0;
}

void FileConnection::begin_read() {
  if (!write_state_) return;
  // Reading after writing starts at the end of what was written.
  write_out(StatementKind::Read);
  write_state_ = false;
  at_line_start_ = true;
}

void FileConnection::read_from(off_t position) {
  if (write_state_) write_out(StatementKind::Read);
  write_state_ = false;
  fill_ = next_ = 0;
  supplied_line_end_ = false;
  at_line_start_ = true;
  offset_ = position;
}

void FileConnection::refill() {
  ssize_t got;
  do {
    got = ::pread(fd_, buffer_.data(), buffer_.size(), offset_);
  } while (got < 0 && errno == EINTR);
  if (got < 0) io_error(6500, StatementKind::Read, name_);
  next_ = 0;
  if (got == 0) {
    // A last line without a line end is still a complete record.
    if (at_line_start_) io_error(6501, StatementKind::Read, name_);
    buffer_[0] = '\n';
    fill_ = 1;
    supplied_line_end_ = true;
    at_line_start_ = true;
    return;
  }
  fill_ = static_cast<std::size_t>(got);
  offset_ += got;
  supplied_line_end_ = false;
  at_line_start_ = buffer_[fill_ - 1] == '\n';
}

void FileConnection::close() {
  // When writing out fails, the destructor still releases the handle.
  if (write_state_ && fill_ > 0) write_out(StatementKind::Close);
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0 && errno != EINTR) {
    io_error(write_error_number(errno), StatementKind::Close, name_);
  }
}

}  // namespace rodheat
