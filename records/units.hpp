// Numbered units and their connections to the console and to files.
//
// The console unit writes prompts and warnings to standard output; unit 5
// reads the keyboard (standard input); unit 6 carries the report file and
// unit 7 the case file. File connections buffer 1024 bytes, read and write raw
// bytes with CR LF record ends, and cut the file at the logical position on
// the first write after connecting or reading. When standard input and
// standard output are both terminals they share one console connection, so a
// keyboard read ends the prompt's open line itself.
#pragma once

#include <sys/types.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "errors/run_end.hpp"

namespace rodheat {

inline constexpr int kConsoleUnit = 0;
inline constexpr int kKeyboardUnit = 5;
inline constexpr int kReportUnit = 6;
inline constexpr int kCaseUnit = 7;

inline constexpr std::string_view kReportFileName = "rodheat.out";
inline constexpr std::string_view kCaseFileName = "rodheat.in";

// The standard streams the console connections use.
struct ConsoleStreams {
  int input_fd = 0;
  int output_fd = 1;
};

// Byte-level reading of one unit's records, for the free-form reader: the
// connection's block buffer, taken byte by byte, refilled by the connection
// when it is used up. Taking a byte is inline; only a refill goes to the
// connection.
class RecordSource {
 public:
  static constexpr int kLineEnd = -1;

  // The next data byte of the current record, or kLineEnd once the record's
  // line end has been consumed (a CR ends the data; the rest up to LF is
  // skipped). Ends the run with 6501 at the end of the input.
  int next_byte() {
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
  explicit RecordSource(std::size_t buffer_size) : buffer_(buffer_size) {}
  ~RecordSource() = default;

  // Refills the buffer with at least one byte, or ends the run.
  virtual void refill() = 0;

  int fetch() {
    if (next_ == fill_) refill();
    return static_cast<unsigned char>(buffer_[next_++]);
  }

  std::vector<char> buffer_;
  std::size_t fill_ = 0;  // valid bytes in the buffer
  std::size_t next_ = 0;  // index of the next byte to read
};

class Connection;

class Units {
 public:
  explicit Units(ConsoleStreams streams = {});
  ~Units();
  Units(const Units&) = delete;
  Units& operator=(const Units&) = delete;

  // Connects a unit to the named file; a repeated request for the same file
  // (by identity on disk) changes nothing.
  void connect_unit(int unit, std::string_view name);

  // Appends one record and returns the file position where it begins (-1 on
  // the console). On the console the first character is carriage control:
  // the record starts on a new line and is shown without it.
  off_t write_record(int unit, std::string_view record);

  // Appends whole records, each already followed by its CR LF (the rendered
  // report records); on the console they are shown as write_record shows them.
  void write_records(int unit, std::string_view records);

  // Starts a read statement on the unit and returns its byte source; the
  // statement ends with end_read.
  RecordSource& begin_read(int unit);
  void end_read(int unit);

  // The name of the unit's connection, as error reports show it ("CON" for
  // the console).
  const std::string& connection_name(int unit);

  // True when a write on the unit would cut bytes not read yet.
  bool write_would_cut_unread(int unit);

  // Writes out the unit's pending records and reads on from a file position
  // where one of its records begins.
  void read_from(int unit, off_t position);

  // True while a console record has been shown and its line not ended.
  bool console_line_open() const;

  // Writes bytes to standard output directly after the console's pending
  // output (the stop message); failures are ignored.
  void write_console_bytes(std::string_view bytes);

  // Writes out pending console output; failures are ignored.
  void flush_console();

  // Writes out and closes every connection; runs once. Failures are reported
  // on standard error with statement kind CLOSE and do not stop the others.
  void close_all_units();

 private:
  Connection& connection(int unit);
  Connection* file_connection(int unit);

  std::unique_ptr<Connection> console_;
  std::array<std::unique_ptr<Connection>, 8> files_;
  bool closed_ = false;
};

}  // namespace rodheat
