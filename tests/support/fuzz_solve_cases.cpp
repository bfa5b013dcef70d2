// What the solve and fault_check harnesses require of one case of the
// library's solve (declared in support/fuzz_cases.hpp).
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_case_input.hpp"
#include "library/solve_with_check.hpp"
#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"
#include "support/fuzz_cases.hpp"

namespace rodheat::testing {

namespace {

bool same(std::optional<float> a, std::optional<float> b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || std::bit_cast<std::uint32_t>(*a) == std::bit_cast<std::uint32_t>(*b);
}

template <typename Row>
bool same_row(const Row& a, const Row& b) {
  for (std::size_t c = 0; c < a.size(); ++c) {
    if (!same(a[c], b[c])) return false;
  }
  return true;
}

bool same_pellet(const CaseResult& a, const CaseResult& b, GapModel model) {
  const auto& pa = a.pellet[static_cast<std::size_t>(model)];
  const auto& pb = b.pellet[static_cast<std::size_t>(model)];
  if (pa.has_value() != pb.has_value()) return false;
  if (!pa) return true;
  if (pa->profile.size() != pb->profile.size()) return false;
  for (std::size_t i = 0; i < pa->profile.size(); ++i) {
    if (!same(pa->profile[i], pb->profile[i])) return false;
  }
  return true;
}

bool same_warnings(const CaseResult& a, const CaseResult& b) {
  if (a.warnings.size() != b.warnings.size()) return false;
  for (std::size_t i = 0; i < a.warnings.size(); ++i) {
    if (a.warnings[i].kind != b.warnings[i].kind || a.warnings[i].text != b.warnings[i].text ||
        a.warnings[i].model != b.warnings[i].model) {
      return false;
    }
  }
  return true;
}

bool same_error(const CaseResult& a, const CaseResult& b) {
  if (a.error.has_value() != b.error.has_value()) return false;
  return !a.error || (a.error->number == b.error->number &&
                      a.error->quantity == b.error->quantity && a.error->text == b.error->text);
}

bool same_record(const CaseResult& a, const CaseResult& b) {
  for (std::size_t i = 0; i < kEveryInputCount; ++i) {
    if (std::bit_cast<std::uint64_t>(input_value(a.record, i)) !=
        std::bit_cast<std::uint64_t>(input_value(b.record, i))) {
      return false;
    }
  }
  for (std::size_t option = 0; option < kPhysicsOptionCount; ++option) {
    if (physics_choice(a.record.physics, option) != physics_choice(b.record.physics, option)) {
      return false;
    }
  }
  return a.record.ISS == b.record.ISS;
}

// A warning that a correlation is outside its range, of the model (none: the cladding's).
bool warned_beyond_range(const CaseResult& result, std::optional<GapModel> model) {
  return std::any_of(result.warnings.begin(), result.warnings.end(), [&](const CaseWarning& w) {
    return w.kind == WarningKind::outside_validity && w.model == model;
  });
}

bool below(std::optional<float> hot, std::optional<float> cold) {
  return hot && cold && *hot < *cold;
}

// What the physics of a heated rod asks of a model's finished row: every
// conductance positive (a part of one, HSOLID, HGAS or HGAPR, at least 0:
// the fixed conductance of the textbook mode has none of them), the
// pellet's surface at least the cladding's and the centre at least the
// surface; empty when it holds or the case warns that a correlation is
// outside its range.
std::string broken_physics(const CaseResult& result, GapModel model) {
  const auto row = result_row(result, model);
  const auto at = [&](std::string_view name) { return row[result_column(name)]; };
  bool broken = below(at("TS"), at("TCI")) || below(at("TO"), at("TS"));
  for (std::size_t c = 0; c < kResultColumnCount; ++c) {
    if (kResultColumns[c].kind != QuantityKind::conductance || !row[c]) continue;
    const std::string_view name = kResultColumns[c].name;
    const bool part = name == "HSOLID" || name == "HGAS" || name == "HGAPR";
    broken = broken || (part ? *row[c] < 0 : !(*row[c] > 0));
  }
  if (!broken || warned_beyond_range(result, model)) return "";
  return std::string(model_name(model)) + ": a heated rod's physics is broken without a warning";
}

std::string first_not_finite(const CaseResult& result) {
  for (const GapModel model : kGapModels) {
    for (const auto& value : result_row(result, model)) {
      if (value && !std::isfinite(*value)) {
        return std::string(model_name(model)) + ": a result is not finite";
      }
    }
    for (const auto& value : fuel_row(result, model)) {
      if (value && !std::isfinite(*value)) {
        return std::string(model_name(model)) + ": a fuel output is not finite";
      }
    }
  }
  return "";
}

}  // namespace

std::string solve_fault(const std::uint8_t* data, std::size_t size) {
  const CaseInput input = fuzzing::case_of(data, size);
  const bool checked = (data[0] >> fuzzing::kHarnessBit) & 1;
  const CaseResult result = checked ? solve_checked(input) : solve(input);
  for (std::size_t i = 0; i < kEveryInputCount; ++i) {
    if (!std::isfinite(input_value(input, i))) return "";
  }
  if (std::string fault = first_not_finite(result); !fault.empty()) return fault;
  if (!checked) return "";
  if (result.cladding && below(result.cladding->TCI, result.cladding->TCO) &&
      !warned_beyond_range(result, std::nullopt)) {
    return "the cladding: TCI below TCO without a warning";
  }
  for (const GapModel model : kGapModels) {
    if (std::string fault = broken_physics(result, model); !fault.empty()) return fault;
  }
  return "";
}

std::string fault_check_difference(const std::uint8_t* data, std::size_t size) {
  const CaseInput input = fuzzing::case_of(data, size);
  const CaseResult a = solve_with_check(input, FaultCheck::optimistic);
  const CaseResult b = solve_with_check(input, FaultCheck::careful);
  if (a.cladding.has_value() != b.cladding.has_value()) return "the cladding block";
  for (const GapModel model : kGapModels) {
    const std::string name(model_name(model));
    if (!same_row(result_row(a, model), result_row(b, model))) return name + ": the result row";
    if (!same_row(fuel_row(a, model), fuel_row(b, model))) return name + ": the fuel row";
    if (!same_pellet(a, b, model)) return name + ": the pellet profile";
  }
  if (!same(a.TMELT, b.TMELT)) return "TMELT";
  if (!same_warnings(a, b)) return "the warnings";
  if (!same_error(a, b)) return "the error";
  if (!same_record(a, b)) return "the record";
  return "";
}

}  // namespace rodheat::testing
