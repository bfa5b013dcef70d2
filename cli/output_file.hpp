// Where a command's document goes: standard output, or the file named by -o.
// A named regular file is written beside its target under a temporary name
// and takes the target's name only once complete, so that an interrupted or
// failed command never leaves a truncated file under the final name; a
// device or a pipe is written as it is. The finished file keeps the
// permissions of the file it replaces (a new one follows the umask). The
// temporary name is ".NAME.PID.part" beside NAME: a command killed by SIGKILL
// leaves it behind, and the next command writing NAME removes every such part
// whose process no longer exists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rodheat::cli {

// Standard output was closed by its reader (`rodheat sweep ... | head`): the
// command ends quietly, as other Unix tools do.
struct OutputClosed {};

class OutputFile {
 public:
  // Standard output for an empty path; otherwise the file. A file that cannot
  // be created, or that is one of the command's input files, is a usage error.
  OutputFile(const std::string& path, const std::vector<std::string>& input_files);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  bool is_terminal() const;
  // Writes through a buffer; a failed write is a usage error naming the file.
  void write(std::string_view text);
  // Writes out what the buffer holds.
  void flush();
  // Writes out the buffer and gives a named file its name.
  void finish();

 private:
  void write_out(std::string_view text);

  int descriptor_;
  std::string name_;       // as given, or "standard output"
  std::string target_;     // the regular file the finished output replaces
  std::string temporary_;  // the file being written beside it, while unfinished
  std::string buffer_;
};

}  // namespace rodheat::cli
