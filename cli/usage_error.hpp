// A command line the commands cannot act on, or a file they cannot read or
// write: reported on one line of standard error with exit status 2.
#pragma once

#include <stdexcept>

namespace rodheat::cli {

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The exit status of a usage error or an unreadable file.
inline constexpr int kUsageStatus = 2;

// The exit status when the reader of standard output went away: that of a
// Unix tool ended by SIGPIPE (128 + 13).
inline constexpr int kClosedOutputStatus = 141;

}  // namespace rodheat::cli
