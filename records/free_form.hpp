// Free-form records: one item per written record, with fixed field forms, and
// list-directed reading of values separated by blanks, commas and line ends.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "records/free_form_real.hpp"
#include "records/units.hpp"

namespace rodheat {

// A target of a free-form read: a single-precision real or a 32-bit integer.
using ReadTarget = std::variant<float*, std::int32_t*>;

// The record of one item, leading blank included: the text as it is, a real
// right-justified in 15 columns in the free-form real form, an integer
// right-justified in 11 columns.
std::string free_form_record(std::string_view text);
std::string free_form_record(float value);
std::string free_form_record(std::int32_t value);

// Writes one record holding one item to the unit; returns the file position
// at which the record begins (-1 on the console).
off_t write_free_form(Units& units, int unit, std::string_view text);
off_t write_free_form(Units& units, int unit, float value);
off_t write_free_form(Units& units, int unit, std::int32_t value);

// Fills the targets in order from the unit; a target given no value keeps its
// own. Errors end the run with their number and statement kind READ.
void read_free_form(Units& units, int unit, std::span<const ReadTarget> targets);

}  // namespace rodheat
