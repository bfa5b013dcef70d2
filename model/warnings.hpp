// Where the model's non-convergence warnings go. The case loop supplies one
// that writes each warning to the console as a free-form record; a test can
// supply one that collects them.
#pragma once

#include <string_view>

namespace rodheat {

class WarningSink {
 public:
  virtual void warn(std::string_view text) = 0;

 protected:
  ~WarningSink() = default;
};

}  // namespace rodheat
