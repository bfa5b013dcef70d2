// A connection of a unit to the console or to a file: its name, its block
// buffer and the byte-level record reading both kinds share.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "records/units.hpp"

namespace rodheat {

class Connection : public RecordSource {
 public:
  Connection(std::string name, std::size_t buffer_size)
      : name_(std::move(name)), buffer_(buffer_size) {}
  virtual ~Connection() = default;

  const std::string& name() const { return name_; }

  // Appends one record and returns the file position at which it begins
  // (-1 on the console).
  virtual off_t write_record(std::string_view record) = 0;
  virtual void begin_read() = 0;
  virtual void end_read() {}
  // Writes out the buffer and closes; throws RunError with kind CLOSE.
  virtual void close() = 0;

  int next_byte() final {
    const int byte = fetch();
    if (byte == '\n') return kLineEnd;
    if (byte == '\r') {
      while (fetch() != '\n') {
      }
      return kLineEnd;
    }
    return byte;
  }

 protected:
  // Refills the buffer with at least one byte, or ends the run.
  virtual void refill() = 0;

  int fetch() {
    if (next_ == fill_) refill();
    return static_cast<unsigned char>(buffer_[next_++]);
  }

  std::string name_;
  std::vector<char> buffer_;
  std::size_t fill_ = 0;  // valid bytes in the buffer
  std::size_t next_ = 0;  // index of the next byte to read
};

// The error number of a failed write: 6422 for a full disk, 6421 for a write
// the file system refuses.
int write_error_number(int error_code);

}  // namespace rodheat
