#include "records/report_renderer.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "records/e10_4_field.hpp"

namespace rodheat {
namespace {

// The records of a template as they are rendered, in place: whole records
// with their CR LF, then the record being assembled. Blank columns skipped
// become part of the record only when text follows them.
class RenderedRecords {
 public:
  void skip(int blanks) { pending_blanks_ += static_cast<std::size_t>(blanks); }

  void append(std::string_view text) {
    char* end = std::fill_n(bytes_.data() + size_, pending_blanks_, ' ');
    text.copy(end, text.size());
    size_ += pending_blanks_ + text.size();
    pending_blanks_ = 0;
  }

  // An E10.4 number field, formatted straight into the record.
  void append_number(float value) {
    char* field = std::fill_n(bytes_.data() + size_, pending_blanks_, ' ');
    put_e10_4_field(value, std::span<char, kE10_4Width>(field, kE10_4Width));
    size_ += pending_blanks_ + kE10_4Width;
    pending_blanks_ = 0;
  }

  void end_record() {
    bytes_[size_++] = '\r';
    bytes_[size_++] = '\n';
    pending_blanks_ = 0;
  }

  // Between records: true when the next record might not fit.
  bool nearly_full() const {
    return bytes_.size() - size_ < PreparedTemplate::kMaxRecordLength + 2;
  }

  std::string_view whole_records() const { return {bytes_.data(), size_}; }
  void clear() { size_ = 0; }

 private:
  std::array<char, 4096> bytes_;
  std::size_t size_ = 0;
  std::size_t pending_blanks_ = 0;
};

// Walks the template's items with its values into the records, ending each
// record through end_record, and leaves the last record open. A number field
// with no value left stops the walk; the closing parenthesis starts the items
// again while values are left.
template <typename EndRecord>
void walk_items(const PreparedTemplate& report_template, std::span<const float> values,
                RenderedRecords& records, EndRecord&& end_record) {
  std::size_t next_value = 0;
  for (;;) {
    for (const TemplateItem& item : report_template.items()) {
      switch (item.kind) {
        case TemplateItemKind::kBlankSkip:
          records.skip(item.blanks);
          break;
        case TemplateItemKind::kLiteral:
          records.append(item.literal);
          break;
        case TemplateItemKind::kRecordEnd:
          end_record();
          break;
        case TemplateItemKind::kNumberField: {
          if (next_value == values.size()) return;
          records.append_number(values[next_value++]);
          break;
        }
      }
    }
    if (next_value == values.size() || report_template.number_fields() == 0) return;
    end_record();
  }
}

// Renders a template and hands its records, each with its CR LF, to pass_on:
// all of them at the end, or some at a time should the buffer fill. Each call
// begins a new record and ends its last one, even when that is empty.
template <typename PassOn>
void render(const PreparedTemplate& report_template, std::span<const float> values,
            PassOn&& pass_on) {
  RenderedRecords records;
  walk_items(report_template, values, records, [&records, &pass_on] {
    records.end_record();
    if (records.nearly_full()) {
      pass_on(records.whole_records());
      records.clear();
    }
  });
  records.end_record();
  pass_on(records.whole_records());
}

}  // namespace

std::string e10_4(float value) {
  std::string field(kE10_4Width, ' ');
  put_e10_4_field(value, std::span<char, kE10_4Width>(field.data(), kE10_4Width));
  return field;
}

std::string render_records(const PreparedTemplate& report_template, std::span<const float> values) {
  std::string records;
  render(report_template, values, [&records](std::string_view whole) { records += whole; });
  return records;
}

std::string render_records(std::string_view report_template, std::span<const float> values) {
  return render_records(PreparedTemplate(report_template), values);
}

void render_template(Units& units, int unit, const PreparedTemplate& report_template,
                     std::span<const float> values) {
  render(report_template, values,
         [&units, unit](std::string_view whole) { units.write_records(unit, whole); });
}

void render_template(Units& units, int unit, std::string_view report_template,
                     std::span<const float> values) {
  render_template(units, unit, PreparedTemplate(report_template), values);
}

}  // namespace rodheat
