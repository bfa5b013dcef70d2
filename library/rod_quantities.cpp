#include <algorithm>
#include <cmath>
#include <limits>

#include "library/decimal_text.hpp"
#include "rodheat/rod.hpp"

namespace rodheat {

namespace {

// Positions in kRodQuantities.
enum : std::size_t { LENGTH, SLICES, QAVG, PEAKING, TINLET, FLOW, CP, TSAT };

}  // namespace

std::optional<double> rod_value(const RodInput& rod, std::size_t index) {
  switch (index) {
    case LENGTH:
      return rod.LENGTH;
    case SLICES:
      return rod.SLICES;
    case QAVG:
      return rod.QAVG;
    case PEAKING:
      return rod.PEAKING;
    case TINLET:
      return rod.TINLET;
    case FLOW:
      return rod.FLOW;
    case CP:
      return rod.CP;
    default:
      return rod.TSAT;
  }
}

void set_rod_value(RodInput& rod, std::size_t index, double value) {
  switch (index) {
    case LENGTH:
      rod.LENGTH = value;
      return;
    case SLICES: {
      const bool fits = std::trunc(value) == value && std::fabs(value) <= kMaxSlices;
      rod.SLICES = fits ? static_cast<int>(value) : 0;
      return;
    }
    case QAVG:
      rod.QAVG = value;
      return;
    case PEAKING:
      rod.PEAKING = value;
      return;
    case TINLET:
      rod.TINLET = value;
      return;
    case FLOW:
      rod.FLOW = value;
      return;
    case CP:
      rod.CP = value;
      return;
    default:
      rod.TSAT = value;
  }
}

std::optional<std::size_t> find_rod_quantity(std::string_view name) {
  for (std::size_t i = 0; i < kRodQuantityCount; ++i) {
    if (is_named(kRodQuantities[i], name)) return i;
  }
  return std::nullopt;
}

std::optional<ShapeKind> parse_shape_kind(std::string_view text) {
  if (same_name(text, "flat")) return ShapeKind::flat;
  if (same_name(text, "cosine")) return ShapeKind::cosine;
  return std::nullopt;
}

std::optional<AxialShape> parse_shape(std::string_view text) {
  if (const std::optional<ShapeKind> kind = parse_shape_kind(text)) return AxialShape{*kind, {}};
  AxialShape shape{ShapeKind::table, {}};
  while (!text.empty()) {
    const std::size_t comma = std::min(text.find(','), text.size());
    const std::string_view point = text.substr(0, comma);
    const std::size_t colon = std::min(point.find(':'), point.size());
    const std::optional<double> z = parse_double(point.substr(0, colon));
    const std::optional<double> power =
        parse_double(colon < point.size() ? point.substr(colon + 1) : "");
    if (!z || !power) return std::nullopt;
    shape.table.emplace_back(*z, *power);
    text.remove_prefix(std::min(comma + 1, text.size()));
  }
  return shape;
}

std::string_view shape_name(ShapeKind kind) {
  switch (kind) {
    case ShapeKind::flat:
      return "flat";
    case ShapeKind::cosine:
      return "cosine";
    case ShapeKind::table:
      return "table";
    case ShapeKind::slices:
      return "slices";
  }
  return "cosine";
}

}  // namespace rodheat
