// The model's non-convergence warnings, each shown on the console as a
// free-form record.
#pragma once

#include "model/warnings.hpp"
#include "records/units.hpp"

namespace rodheat {

class ConsoleWarnings final : public WarningSink {
 public:
  explicit ConsoleWarnings(Units& units) : units_(units) {}
  void warn(std::string_view text) override;

 private:
  Units& units_;
};

}  // namespace rodheat
