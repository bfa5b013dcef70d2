// `rodheat run -`: the case file read from standard input, kept in a
// temporary file for the case-file readers: a labelled (TOML) file when its
// text holds '=' or '[', which no classic deck does; a classic deck otherwise.
#pragma once

#include <string>

namespace rodheat::cli {

class StandardInputFile {
 public:
  StandardInputFile();
  ~StandardInputFile();
  StandardInputFile(const StandardInputFile&) = delete;
  StandardInputFile& operator=(const StandardInputFile&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace rodheat::cli
