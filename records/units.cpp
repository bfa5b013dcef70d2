#include "records/units.hpp"

#include <unistd.h>

#include "records/console_connection.hpp"
#include "records/file_connection.hpp"

namespace rodheat {

namespace {

std::string trim_blanks(std::string_view name) {
  const auto first = name.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = name.find_last_not_of(' ');
  return std::string(name.substr(first, last - first + 1));
}

ConsoleConnection& as_console(Connection& connection) {
  return static_cast<ConsoleConnection&>(connection);
}

}  // namespace

Units::Units(ConsoleStreams streams) : console_(std::make_unique<ConsoleConnection>(streams)) {}

Units::~Units() = default;

Connection* Units::file_connection(int unit) {
  if (unit < 0 || unit >= static_cast<int>(files_.size())) return nullptr;
  return files_[static_cast<std::size_t>(unit)].get();
}

// Units without a file connection (the console unit, the keyboard, and
// unit 6 before it is connected) use the console.
Connection& Units::connection(int unit) {
  Connection* file = file_connection(unit);
  return file != nullptr ? *file : *console_;
}

void Units::connect_unit(int unit, std::string_view name) {
  const std::string file_name = trim_blanks(name);
  auto& slot = files_.at(static_cast<std::size_t>(unit));
  if (slot != nullptr) {
    if (static_cast<FileConnection&>(*slot).is_file(file_name)) return;
    slot->close();
    slot.reset();
  }
  for (const auto& other : files_) {
    if (other != nullptr && static_cast<FileConnection&>(*other).is_file(file_name)) {
      io_error(6413, StatementKind::Open, file_name);
    }
  }
  slot = FileConnection::open(file_name);
}

off_t Units::write_record(int unit, std::string_view record) {
  return connection(unit).write_record(record);
}

void Units::write_records(int unit, std::string_view records) {
  connection(unit).write_records(records);
}

RecordSource& Units::begin_read(int unit) {
  Connection& source = connection(unit);
  source.begin_read();
  return source;
}

void Units::end_read(int unit) { connection(unit).end_read(); }

const std::string& Units::connection_name(int unit) { return connection(unit).name(); }

bool Units::write_would_cut_unread(int unit) {
  Connection* file = file_connection(unit);
  return file != nullptr && static_cast<FileConnection*>(file)->write_would_cut_unread();
}

void Units::read_from(int unit, off_t position) {
  static_cast<FileConnection&>(*files_.at(static_cast<std::size_t>(unit))).read_from(position);
}

bool Units::console_line_open() const { return as_console(*console_).line_open(); }

void Units::write_console_bytes(std::string_view bytes) { as_console(*console_).write_bytes(bytes); }

void Units::flush_console() { as_console(*console_).flush(); }

void Units::close_all_units() {
  if (closed_) return;
  closed_ = true;
  for (auto& file : files_) {
    if (file == nullptr) continue;
    try {
      file->close();
    } catch (const RunError& error) {
      write_standard_error(error_report(error));
    }
  }
  console_->close();
}

}  // namespace rodheat
