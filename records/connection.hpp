// A connection of a unit to the console or to a file: its name, and the block
// buffer and byte-level record reading of its record source.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "records/units.hpp"

namespace rodheat {

class Connection : public RecordSource {
 public:
  Connection(std::string name, std::size_t buffer_size)
      : RecordSource(buffer_size), name_(std::move(name)) {}
  virtual ~Connection() = default;

  const std::string& name() const { return name_; }

  // Appends one record and returns the file position at which it begins
  // (-1 on the console).
  virtual off_t write_record(std::string_view record) = 0;
  // Appends whole records, each already followed by its CR LF. The console
  // shows them one by one.
  virtual void write_records(std::string_view records) {
    while (!records.empty()) {
      const std::size_t line_end = records.find("\r\n");
      write_record(records.substr(0, line_end));
      records.remove_prefix(line_end + 2);
    }
  }
  virtual void begin_read() = 0;
  virtual void end_read() {}
  // Writes out the buffer and closes; throws RunError with kind CLOSE.
  virtual void close() = 0;

 protected:
  std::string name_;
};

// The error number of a failed write: 6422 for a full disk, 6421 for a write
// the file system refuses.
int write_error_number(int error_code);

}  // namespace rodheat
