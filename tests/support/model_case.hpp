// Shared fixtures of the thermal model tests: the worked case, a warning sink
// that keeps what it is given, and the stage order of one case.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "errors/floating_point.hpp"
#include "model/warnings.hpp"
#include "model/working_store.hpp"
#include "support/model_stages.hpp"

namespace rodheat::model_test {

class CollectingSink final : public WarningSink {
 public:
  void warn(std::string_view text) override { warnings.emplace_back(text); }
  std::vector<std::string> warnings;
};

// The worked case of the model: a helium-filled open gap of 0.006 in.
inline WorkingStore worked_case() {
  WorkingStore w;
  w.QLIN = 6;
  w.HFILM = 5000;
  w.TBULK = 580;
  w.DPEL = 0.36f;
  w.DROD = 0.42f;
  w.CLTHK = 0.024f;
  w.XHE = 1;
  w.XXE = 0;
  w.FDF = 1;
  w.PCON = 0;
  w.ISS = 0;
  w.ALPHA = 1;
  w.EMFUEL = 0.8f;
  w.EMCLAD = 0.8f;
  w.EMPC = 1;
  w.HMEYER = 1;
  w.RPEL = 40;
  w.RCLAD = 20;
  w.GAP = 0.006f;
  return w;
}

// The worked case with the gap filled by xenon alone.
inline WorkingStore pure_xenon_case() {
  WorkingStore w = worked_case();
  w.XHE = 0;
  w.XXE = 1;
  return w;
}

class ModelTest : public ::testing::Test {
 private:
  // The flags an earlier test of the process left raised are cleared before
  // the worked case is stored.
  struct FlagsCleared {
    FlagsCleared() { clear_arithmetic_faults(); }
  } flags_cleared_;

 protected:
  WorkingStore w = worked_case();
  CollectingSink sink;
};

}  // namespace rodheat::model_test
