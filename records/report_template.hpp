// A report template prepared for rendering: the items between its outer
// parentheses, in order. The templates use four kinds of item: blank skips
// (nX), literals ('...'), record ends (/) and E10.4 number fields; commas only
// separate them. Preparation happens once, at compile time for the fixed
// templates, so rendering a case only walks the items.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>

#include "records/e10_4_field.hpp"

namespace rodheat {

enum class TemplateItemKind : unsigned char { kBlankSkip, kLiteral, kRecordEnd, kNumberField };

struct TemplateItem {
  TemplateItemKind kind = TemplateItemKind::kRecordEnd;
  int blanks = 0;            // blank skip: the count
  std::string_view literal;  // literal: the characters, a view into the template text

  static constexpr TemplateItem blank_skip(int count) {
    return {TemplateItemKind::kBlankSkip, count, {}};
  }
  static constexpr TemplateItem text(std::string_view characters) {
    return {TemplateItemKind::kLiteral, 0, characters};
  }
  static constexpr TemplateItem record_end() { return {TemplateItemKind::kRecordEnd, 0, {}}; }
  static constexpr TemplateItem number_field() { return {TemplateItemKind::kNumberField, 0, {}}; }
};

class PreparedTemplate {
 public:
  static constexpr std::size_t kMaxItems = 128;
  // The longest record a template may produce; every record of the report is
  // assembled in a buffer of this size.
  static constexpr std::size_t kMaxRecordLength = 256;

  // The text must outlive the prepared template (the literals view into it).
  constexpr explicit PreparedTemplate(std::string_view text) {
    if (text.size() < 2 || text.front() != '(' || text.back() != ')') {
      throw std::invalid_argument("report template without its parentheses");
    }
    const std::string_view body = text.substr(1, text.size() - 2);
    std::size_t at = 0;
    while (at < body.size()) {
      if (body[at] == ',') {
        ++at;
      } else if (body[at] == '\'') {
        at = take_literal(body, at);
      } else if (body[at] == '/') {
        add(TemplateItem::record_end());
        ++at;
      } else if (body.substr(at, 5) == "E10.4") {
        add(TemplateItem::number_field());
        ++number_fields_;
        at += 5;
      } else {
        at = take_blank_skip(body, at);
      }
    }
    check_record_lengths();
  }

  constexpr std::span<const TemplateItem> items() const { return {items_.data(), count_}; }
  constexpr int number_fields() const { return number_fields_; }

 private:
  constexpr void add(TemplateItem item) {
    if (count_ == kMaxItems) throw std::length_error("report template with too many items");
    items_[count_++] = item;
  }

  // A literal from its opening apostrophe; a doubled apostrophe inside stands
  // for one and splits the literal in two items. Returns the position after
  // the closing apostrophe.
  constexpr std::size_t take_literal(std::string_view body, std::size_t opening) {
    std::size_t start = opening + 1;
    for (;;) {
      const std::size_t closing = body.find('\'', start);
      if (closing == std::string_view::npos) {
        throw std::invalid_argument("report template with an open literal");
      }
      if (closing + 1 < body.size() && body[closing + 1] == '\'') {
        add(TemplateItem::text(body.substr(start, closing + 1 - start)));
        start = closing + 2;
        continue;
      }
      add(TemplateItem::text(body.substr(start, closing - start)));
      return closing + 1;
    }
  }

  // A blank skip "nX"; returns the position after the X.
  constexpr std::size_t take_blank_skip(std::string_view body, std::size_t at) {
    int count = 0;
    const std::size_t first_digit = at;
    while (at < body.size() && body[at] >= '0' && body[at] <= '9') {
      count = count * 10 + (body[at] - '0');
      ++at;
    }
    if (at == first_digit || at == body.size() || body[at] != 'X') {
      throw std::invalid_argument("report template with an unknown item");
    }
    add(TemplateItem::blank_skip(count));
    return at + 1;
  }

  // Counts every blank skip as written, trailing ones included, so the bound
  // holds for any record.
  constexpr void check_record_lengths() const {
    std::size_t length = 0;
    for (const TemplateItem& item : items()) {
      switch (item.kind) {
        case TemplateItemKind::kBlankSkip:
          length += static_cast<std::size_t>(item.blanks);
          break;
        case TemplateItemKind::kLiteral:
          length += item.literal.size();
          break;
        case TemplateItemKind::kNumberField:
          length += kE10_4Width;
          break;
        case TemplateItemKind::kRecordEnd:
          length = 0;
          break;
      }
      if (length > kMaxRecordLength) {
        throw std::length_error("report template with a record too long");
      }
    }
  }

  std::array<TemplateItem, kMaxItems> items_{};
  std::size_t count_ = 0;
  int number_fields_ = 0;
};

}  // namespace rodheat
