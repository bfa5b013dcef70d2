// A formatted sequential file: raw bytes, CR LF record ends, a 1024-byte
// block buffer, and the cut at the logical position on the first write after
// connecting or reading.
#pragma once

#include <sys/stat.h>

#include <memory>

#include "records/connection.hpp"

namespace rodheat {

class FileConnection final : public Connection {
 public:
  static constexpr std::size_t kBufferSize = 1024;

  // Opens the named file, creating it empty when it does not exist; ends the
  // run with the open error report when every attempt fails.
  static std::unique_ptr<FileConnection> open(const std::string& name);
  ~FileConnection() override;

  off_t write_record(std::string_view record) override;
  void write_records(std::string_view records) override;
  void begin_read() override;
  void close() override;

  // True when the named file is this connection's file on disk.
  bool is_file(const std::string& name) const;
  bool write_would_cut_unread() const;
  // Writes out pending records and reads on from the given file position.
  void read_from(off_t position);

 private:
  FileConnection(const std::string& name, int fd, bool created);

  void refill() override;
  void cut();
  void append(std::string_view bytes);
  void write_out(StatementKind kind);
  off_t logical_position() const;

  int fd_;
  struct stat identity_ {};
  off_t offset_ = 0;         // the byte after the last one read into or written from the buffer
  bool write_state_;         // latest activity was writing (or the file was just created)
  bool at_line_start_ = true;  // the last byte obtained from the file was a line end
  bool supplied_line_end_ = false;  // the buffer holds only an LF supplied after a last line
};

}  // namespace rodheat
