// Small pieces of the page's binding: texts, units and arrays as JavaScript
// values, and the unit system a request names.
#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

#include "rodheat/quantities.hpp"

namespace rodheat::web {

using emscripten::val;

inline val text(std::string_view value) {
  return val(std::string(value));
}

// The units of a kind in both systems: {us, si}.
val units_of(QuantityKind kind);

// "si" is SI; anything else, or nothing, is US units.
UnitSystem units_of_request(const val& request);

// The value of a quantity of a kind, given in the unit system `from`, in the
// unit system `to` ("us" or "si"), plain double; NaN for a name that is no
// unit system.
double converted_value(QuantityKind kind, double value, const std::string& from,
                       const std::string& to);

// A JavaScript array of what each element of a range becomes.
template <typename Range, typename Make>
val array_of(const Range& range, Make make) {
  val rows = val::array();
  for (const auto& element : range) rows.call<void>("push", make(element));
  return rows;
}

// A value of the model's units shown in the unit system, or null when absent.
template <typename Optional>
val shown_or_null(QuantityKind kind, const Optional& value, UnitSystem units) {
  return value ? val(shown_value(kind, *value, units)) : val::null();
}

}  // namespace rodheat::web
