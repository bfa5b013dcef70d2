// Where a command's document goes: standard output, or the file named by -o.
// A named regular file is written beside its target under a temporary name
// and takes the target's name only once complete, so that an interrupted or
// failed command never leaves a truncated file under the final name; a
// device or a pipe is written as it is. The finished file keeps the
// permissions of the file it replaces (a new one follows the umask). The
// temporary name is ".NAME.PID.part" beside NAME (NAME cut short, at the
// start of a UTF-8 sequence, when the whole would pass NAME_MAX, 255 bytes): a
// command killed by SIGKILL leaves it behind, and the next command writing
// NAME removes every such part whose process no longer exists. An existing
// file the user may not write (access W_OK) is not replaced, as cp does not
// replace it, though its folder would let it be renamed over.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rodheat::cli {

// Standard output was closed by its reader (`rodheat sweep ... | head`): the
// command ends quietly, as other Unix tools do.
struct OutputClosed {};

// The checks every named output passes, made before any work by a command
// of several outputs: none names an input file of the command or an existing
// file the user may not write, and no two name the same file (a device
// excepted). Throws UsageError naming the option and the file.
struct NamedOutput {
  std::string option;  // "-o", "--samples-out"
  std::string path;    // empty: standard output, or none
};
void check_output_names(const std::vector<NamedOutput>& outputs,
                        const std::vector<std::string>& input_files);

class OutputFile {
 public:
  // Standard output for an empty path; otherwise the file. A file that cannot
  // be created, that the user may not write, or that is one of the command's
  // input files, is a usage error naming the option.
  OutputFile(const std::string& path, const std::vector<std::string>& input_files,
             std::string_view option = "-o");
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
