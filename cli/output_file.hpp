// Where a command's document goes: standard output, or the file named by -o.
#pragma once

#include <string>
#include <string_view>

namespace rodheat::cli {

class OutputFile {
 public:
  // Standard output for an empty path; otherwise the file, created or
  // emptied. A file that cannot be opened is a usage error.
  explicit OutputFile(const std::string& path);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  bool is_terminal() const;
  // Writes through a buffer; a failed write is a usage error naming the file.
  void write(std::string_view text);
  // Writes out what the buffer holds.
  void flush();
  // Writes out the buffer and closes a named file.
  void finish();

 private:
  void write_out(std::string_view text);

  int descriptor_;
  std::string name_;
  std::string buffer_;
};

}  // namespace rodheat::cli
