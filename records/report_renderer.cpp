#include "records/report_renderer.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "records/e10_4_field.hpp"

namespace rodheat {
namespace {

// The record being assembled and the blank columns skipped but not yet
// written: blanks become part of the record only when text follows them.
class RecordInProgress {
 public:
  void skip(int blanks) { pending_blanks_ += static_cast<std::size_t>(blanks); }

  void append(std::string_view text) {
    char* end = std::fill_n(characters_.data() + length_, pending_blanks_, ' ');
    text.copy(end, text.size());
    length_ += pending_blanks_ + text.size();
    pending_blanks_ = 0;
  }

  std::string_view text() const { return {characters_.data(), length_}; }

  void restart() {
    length_ = 0;
    pending_blanks_ = 0;
  }

 private:
  std::array<char, PreparedTemplate::kMaxRecordLength> characters_;
  std::size_t length_ = 0;
  std::size_t pending_blanks_ = 0;
};

// Walks the template's items with its values and hands each finished record
// to end_record. Each call begins a new record and ends its last one, even
// when that is empty. A number field with no value left stops the walk; the
// closing parenthesis starts the items again while values are left.
template <typename EndRecord>
void render(const PreparedTemplate& report_template, std::span<const float> values,
            EndRecord&& end_record) {
  RecordInProgress record;
  std::size_t next_value = 0;
  for (;;) {
    for (const TemplateItem& item : report_template.items()) {
      switch (item.kind) {
        case TemplateItemKind::kBlankSkip:
          record.skip(item.blanks);
          break;
        case TemplateItemKind::kLiteral:
          record.append(item.literal);
          break;
        case TemplateItemKind::kRecordEnd:
          end_record(record.text());
          record.restart();
          break;
        case TemplateItemKind::kNumberField: {
          if (next_value == values.size()) {
            end_record(record.text());
            return;
          }
          const std::array<char, kE10_4Width> field = e10_4_field(values[next_value++]);
          record.append({field.data(), field.size()});
          break;
        }
      }
    }
    if (next_value == values.size() || report_template.number_fields() == 0) break;
    end_record(record.text());
    record.restart();
  }
  end_record(record.text());
}

}  // namespace

std::string e10_4(float value) {
  const std::array<char, kE10_4Width> field = e10_4_field(value);
  return {field.data(), field.size()};
}

std::string render_records(const PreparedTemplate& report_template, std::span<const float> values) {
  std::string records;
  render(report_template, values, [&records](std::string_view record) {
    records += record;
    records += "\r\n";
  });
  return records;
}

std::string render_records(std::string_view report_template, std::span<const float> values) {
  return render_records(PreparedTemplate(report_template), values);
}

void render_template(Units& units, int unit, const PreparedTemplate& report_template,
                     std::span<const float> values) {
  render(report_template, values,
         [&units, unit](std::string_view record) { units.write_record(unit, record); });
}

void render_template(Units& units, int unit, std::string_view report_template,
                     std::span<const float> values) {
  render_template(units, unit, PreparedTemplate(report_template), values);
}

}  // namespace rodheat
