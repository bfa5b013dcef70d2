// The console: records shown on standard output, lines read from standard
// input in refills of at most 132 bytes.
#pragma once

#include <string>

#include "records/connection.hpp"

namespace rodheat {

class ConsoleConnection final : public Connection {
 public:
  static constexpr std::size_t kLineBufferSize = 132;

  explicit ConsoleConnection(ConsoleStreams streams);

  off_t write_record(std::string_view record) override;
  void begin_read() override;
  void end_read() override;
  void close() override;

  bool line_open() const { return line_open_; }
  void write_bytes(std::string_view bytes);
  // Writes out pending output; returns false when the stream refused it.
  bool flush();

 private:
  void refill() override;
  // Writes out pending output before the calculator may wait for input.
  void show_pending_output();
  int raw_byte();
  void take_line();

  ConsoleStreams streams_;
  bool interactive_input_;  // standard input is a terminal
  bool shared_;             // standard input and output are one terminal console
  bool line_open_ = false;
  std::string output_;
  std::vector<char> raw_;
  std::size_t raw_next_ = 0;
  std::size_t raw_fill_ = 0;
};

}  // namespace rodheat
