// A fresh temporary directory for one test, removed with its files afterwards.
#pragma once

#include <string>
#include <string_view>

namespace rodheat::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};

// One temporary directory for the whole process (a fuzzing run, say),
// removed when the process exits.
const TempDir& process_temp_dir();

// Whole-file helpers for test fixtures; read_file returns "<absent>" for a
// file that does not exist.
void write_file(const std::string& path, std::string_view bytes);
std::string read_file(const std::string& path);
bool file_exists(const std::string& path);

}  // namespace rodheat::testing
