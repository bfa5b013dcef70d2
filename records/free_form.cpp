#include "records/free_form.hpp"

#include <charconv>
#include <cstddef>

namespace rodheat {

namespace {

constexpr std::size_t kIntegerWidth = 11;
constexpr std::size_t kRealWidth = 15;

// The leading blank of every record, then the field right-justified.
std::string record_of_field(std::string_view field, std::size_t width) {
  std::string record(1 + (field.size() < width ? width - field.size() : 0), ' ');
  record += field;
  return record;
}

}  // namespace

std::string free_form_record(std::string_view text) {
  return record_of_field(text, 0);
}

std::string free_form_record(float value) {
  return record_of_field(free_form_real(value), kRealWidth);
}

std::string free_form_record(std::int32_t value) {
  char digits[kIntegerWidth];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return record_of_field(std::string_view(digits, static_cast<std::size_t>(end - digits)),
                         kIntegerWidth);
}

off_t write_free_form(Units& units, int unit, std::string_view text) {
  return units.write_record(unit, free_form_record(text));
}

off_t write_free_form(Units& units, int unit, float value) {
  return units.write_record(unit, free_form_record(value));
}

off_t write_free_form(Units& units, int unit, std::int32_t value) {
  return units.write_record(unit, free_form_record(value));
}

}  // namespace rodheat
