// The free-form read statement: values separated by blanks, tabs, commas and
// line ends, null values, the slash, and repeat counts "r*c" and "r*".
#include <array>
#include <string>

#include "records/free_form.hpp"
#include "records/free_form_values.hpp"

namespace rodheat {

namespace {

constexpr int kLineEnd = RecordSource::kLineEnd;
constexpr int kZeroRepeatCount = 6502;
constexpr int kSecondRepeatCount = 6503;
constexpr int kConstantNotNumber = 6504;
constexpr int kInvalidRepeatCount = 6101;

bool is_blank(int byte) {
  return byte == ' ' || byte == '\t';
}

// The opening characters of text and complex constants.
bool opens_constant(int byte) {
  return byte == '\'' || byte == '"' || byte == '(';
}

// The characters of one value. A value of up to 128 characters stays in the
// fixed buffer; a longer one, possible in a file or in redirected input, goes
// to the heap.
class ValueText {
 public:
  void clear() {
    size_ = 0;
    long_text_.clear();
  }
  void push(char c) {
    if (size_ < buffer_.size()) {
      buffer_[size_++] = c;
      return;
    }
    if (long_text_.empty()) long_text_.assign(buffer_.data(), size_);
    long_text_ += c;
  }
  bool empty() const { return size_ == 0; }
  std::string_view view() const {
    return long_text_.empty() ? std::string_view(buffer_.data(), size_) : long_text_;
  }

 private:
  std::array<char, 128> buffer_;
  std::size_t size_ = 0;
  std::string long_text_;
};

// What ended the latest value; before the first value of a read it counts as
// a comma, so that a comma there stands for a null value.
enum class ValueEnd { Blank, LineEnd, Comma, Slash };

bool ends_value(int byte) {
  return byte == kLineEnd || is_blank(byte) || byte == ',' || byte == '/';
}

ValueEnd value_end(int byte) {
  if (byte == kLineEnd) return ValueEnd::LineEnd;
  if (byte == ',') return ValueEnd::Comma;
  if (byte == '/') return ValueEnd::Slash;
  return ValueEnd::Blank;
}

class ListRead {
 public:
  ListRead(RecordSource& source, std::string_view designator)
      : source_(source), designator_(designator) {}

  // Takes one value per target, a pending repeated copy first; after a slash
  // the remaining targets keep their values. Copies still pending at the end
  // are dropped.
  void fill(std::span<const ReadTarget> targets) {
    for (const ReadTarget& target : targets) {
      if (pending_copies_ > 0) {
        --pending_copies_;
      } else if (end_ == ValueEnd::Slash || !scan_value()) {
        return;
      }
      if (!text_.empty()) std::visit([this](auto* field) { store(field); }, target);
    }
  }

  // Skips the rest of the line, unless the latest value was ended by the
  // line end itself.
  void finish() {
    if (end_ == ValueEnd::LineEnd) return;
    while (source_.next_byte() != kLineEnd) {
    }
  }

 private:
  // Skips the separator before the next value and takes the value; false
  // when a slash ends the read instead. Blanks and line ends around one comma
  // form a single separator; a further comma stands for a null value.
  bool scan_value() {
    int byte = source_.next_byte();
    for (;; byte = source_.next_byte()) {
      if (is_blank(byte) || byte == kLineEnd) continue;
      if (byte == ',' && end_ != ValueEnd::Comma) {
        end_ = ValueEnd::Comma;
        continue;
      }
      break;
    }
    if (byte == '/') {
      end_ = ValueEnd::Slash;
      return false;
    }
    text_.clear();
    if (byte != ',') collect(byte);
    return true;
  }

  // Collects the characters of a value up to its end. An asterisk turns the
  // characters before it into a repeat count; the text after it is the value
  // to repeat, a null value when empty.
  void collect(int byte) {
    bool repeated = false;
    bool at_start = true;
    for (;; byte = source_.next_byte()) {
      if (ends_value(byte)) {
        end_ = value_end(byte);
        return;
      }
      if (byte == '*') {
        if (repeated) fail(kSecondRepeatCount);
        repeated = true;
        pending_copies_ = repeat_count() - 1;
        text_.clear();
        at_start = true;
        continue;
      }
      if (at_start && opens_constant(byte)) fail(kConstantNotNumber);
      at_start = false;
      text_.push(static_cast<char>(byte));
    }
  }

  // A repeat count is a positive integer; a negative one is no valid count.
  std::int32_t repeat_count() {
    const IntegerValue count = convert_integer(text_.view());
    if (count.error != 0) fail(count.error);
    if (count.value == 0) fail(kZeroRepeatCount);
    if (count.value < 0) fail(kInvalidRepeatCount);
    return count.value;
  }

  void store(float* real) {
    const RealValue converted = convert_real(text_.view());
    if (converted.error != 0) fail(converted.error);
    *real = converted.value;
  }

  void store(std::int32_t* integer) {
    const IntegerValue converted = convert_integer(text_.view());
    if (converted.error != 0) fail(converted.error);
    *integer = converted.value;
  }

  [[noreturn]] void fail(int number) { io_error(number, StatementKind::Read, designator_); }

  RecordSource& source_;
  std::string_view designator_;
  ValueText text_;
  ValueEnd end_ = ValueEnd::Comma;
  std::int32_t pending_copies_ = 0;
};

}  // namespace

void read_free_form(Units& units, int unit, std::span<const ReadTarget> targets) {
  ListRead read(units.begin_read(unit), units.connection_name(unit));
  read.fill(targets);
  read.finish();
  units.end_read(unit);
}

}  // namespace rodheat
