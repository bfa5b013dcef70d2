#include "records/free_form.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>

namespace rodheat {

namespace {

constexpr std::size_t kIntegerWidth = 11;
constexpr std::size_t kRealWidth = 15;

// The record of one number: the leading blank, then the field right-justified
// in its width. It is assembled in place, so writing a number allocates
// nothing; every field fits the widest width.
class NumberRecord {
 public:
  NumberRecord(std::string_view field, std::size_t width) {
    const std::size_t blanks = 1 + (field.size() < width ? width - field.size() : 0);
    std::fill_n(characters_.data(), blanks, ' ');
    field.copy(characters_.data() + blanks, field.size());
    size_ = blanks + field.size();
  }

  std::string_view view() const { return {characters_.data(), size_}; }

 private:
  std::array<char, 1 + kRealWidth> characters_;
  std::size_t size_;
};

NumberRecord real_record(float value) {
  return NumberRecord(free_form_real(value), kRealWidth);
}

NumberRecord integer_record(std::int32_t value) {
  std::array<char, kIntegerWidth> digits;
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  return NumberRecord(
      std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())),
      kIntegerWidth);
}

}  // namespace

std::string free_form_record(std::string_view text) {
  std::string record(1, ' ');
  record += text;
  return record;
}

std::string free_form_record(float value) {
  return std::string(real_record(value).view());
}

std::string free_form_record(std::int32_t value) {
  return std::string(integer_record(value).view());
}

off_t write_free_form(Units& units, int unit, std::string_view text) {
  // Text records are the prompts and warnings. One buffer serves them all and
  // keeps its capacity, so writing one allocates nothing once the longest has
  // been written.
  static std::string record;
  record.assign(1, ' ');
  record += text;
  return units.write_record(unit, record);
}

off_t write_free_form(Units& units, int unit, float value) {
  return units.write_record(unit, real_record(value).view());
}

off_t write_free_form(Units& units, int unit, std::int32_t value) {
  return units.write_record(unit, integer_record(value).view());
}

}  // namespace rodheat
