// Fuzzing the optimistic fault check against the careful one: the same case
// (fuzz/fuzz_case_input.hpp) solved both ways must give the same result,
// every field bit for bit, the warnings and the error included. Solving
// optimistically skips the test of the flags at each store; a fault found at
// a checkpoint sends the case to the careful run, which must then decide it
// exactly as the careful run alone does.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "fuzz/fuzz_case_input.hpp"
#include "library/solve_with_check.hpp"
#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"

namespace {

using namespace rodheat;

void require(bool same) {
  if (!same) std::abort();
}

void compare(std::optional<float> a, std::optional<float> b) {
  require(a.has_value() == b.has_value());
  if (a) require(std::bit_cast<std::uint32_t>(*a) == std::bit_cast<std::uint32_t>(*b));
}

template <typename Row>
void compare_rows(const Row& a, const Row& b) {
  for (std::size_t c = 0; c < a.size(); ++c) compare(a[c], b[c]);
}

void compare_results(const CaseResult& a, const CaseResult& b) {
  require(a.cladding.has_value() == b.cladding.has_value());
  for (const GapModel model : kGapModels) {
    compare_rows(result_row(a, model), result_row(b, model));
    compare_rows(fuel_row(a, model), fuel_row(b, model));
    const auto& pa = a.pellet[static_cast<std::size_t>(model)];
    const auto& pb = b.pellet[static_cast<std::size_t>(model)];
    require(pa.has_value() == pb.has_value());
    if (!pa) continue;
    require(pa->profile.size() == pb->profile.size());
    for (std::size_t i = 0; i < pa->profile.size(); ++i) compare(pa->profile[i], pb->profile[i]);
  }
  compare(a.TMELT, b.TMELT);
  require(a.warnings.size() == b.warnings.size());
  for (std::size_t i = 0; i < a.warnings.size(); ++i) {
    require(a.warnings[i].kind == b.warnings[i].kind && a.warnings[i].text == b.warnings[i].text &&
            a.warnings[i].model == b.warnings[i].model);
  }
  require(a.error.has_value() == b.error.has_value());
  if (a.error) {
    require(a.error->number == b.error->number && a.error->quantity == b.error->quantity &&
            a.error->text == b.error->text);
  }
  for (std::size_t i = 0; i < kEveryInputCount; ++i) {
    require(std::bit_cast<std::uint64_t>(input_value(a.record, i)) ==
            std::bit_cast<std::uint64_t>(input_value(b.record, i)));
  }
  require(a.record.ISS == b.record.ISS);
  for (std::size_t option = 0; option < kPhysicsOptionCount; ++option) {
    require(physics_choice(a.record.physics, option) == physics_choice(b.record.physics, option));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const CaseInput input = rodheat::fuzzing::case_of(data, size);
  compare_results(solve_with_check(input, FaultCheck::optimistic),
                  solve_with_check(input, FaultCheck::careful));
  return 0;
}
