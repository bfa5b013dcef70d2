// The [map] table of a labelled case file and the CSV grids it names.
//
// A grid file is read a block at a time, never whole, within bounds known
// before it is read (kMaxGridFileBytes, kMaxGridLineBytes, kMaxGridValues):
// a file or a device beyond them is refused by name, and anything else in
// it that is not a grid is an error naming the file and the line.
#include <toml++/toml.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>

#include "library/decimal_text.hpp"
#include "library/toml_places.hpp"
#include "rodheat/pin_map.hpp"

namespace rodheat {

namespace {

namespace fs = std::filesystem;

// One quantity of the [map] table: its file and factor.
struct GridEntry {
  MapValues grid;
  std::string file;  // as the [map] table names it
  double times = 1;
  QuantityKind kind = QuantityKind::ratio;
};

// A grid file's values, in the model's units and times its factor, row by
// row and block after block; the pins of every row and the rows of each block.
struct GridText {
  std::vector<double> values;
  std::size_t columns = 0;
  std::vector<std::size_t> block_rows;
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlank = " \t\v\f";
// The most of a cell an error shows.
constexpr std::size_t kShownCell = 40;

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

// The length of the valid UTF-8 sequence at the start of `text`, 0 if none.
std::size_t utf8_sequence(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  // No overlong form, no surrogate, nothing beyond U+10FFFF.
  if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F) ||
      (lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) > 0x8F)) {
    return 0;
  }
  return length;
}

// A cell as an error shows it, in single quotes on one line: a control
// character or a byte that is not UTF-8 as its escape, and at most
// kShownCell bytes of it, so that no file's bytes reach the terminal raw.
std::string shown_cell(std::string_view cell) {
  static constexpr std::string_view kHex = "0123456789abcdef";
  std::string out = "'";
  std::size_t at = 0;
  while (at < cell.size() && at < kShownCell) {
    const auto byte = static_cast<unsigned char>(cell[at]);
    if (byte >= 0x20 && byte < 0x7F) {
      out += cell[at++];
    } else if (const std::size_t length = byte >= 0x80 ? utf8_sequence(cell.substr(at)) : 0) {
      out += cell.substr(at, length);
      at += length;
    } else {
      ((out += "\\x") += kHex[byte >> 4]) += kHex[byte & 0xF];
      ++at;
    }
  }
  if (at < cell.size()) out += "...";
  return out + "'";
}

std::string mebibytes(std::uintmax_t bytes) {
  return std::to_string(bytes) + " bytes (" + std::to_string(bytes >> 20) + " MiB)";
}

// True when the whole text spells a number beyond the doubles, too large or
// too small (1e400, 1e-400), which parse_double refuses with anything else.
bool beyond_doubles(std::string_view text) {
  const std::string whole(text);
  char* end = nullptr;
  errno = 0;
  std::strtod(whole.c_str(), &end);
  return errno == ERANGE && end == whole.c_str() + whole.size();
}

// Reads the lines of one grid file into a GridText.
class GridReader {
 public:
  GridReader(std::string name, const GridEntry& entry, UnitSystem units)
      : name_(std::move(name)), entry_(entry), units_(units) {}

  void take_line(std::string_view line) {
    ++line_;
    if (line_ == 1 && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (trimmed(line).empty()) {
      end_block();
      return;
    }
    if (!in_block_) {
      text_.block_rows.push_back(0);
      in_block_ = true;
    }
    const std::size_t before = text_.values.size();
    for (std::size_t start = 0;;) {
      const std::size_t comma = line.find(',', start);
      if (text_.values.size() == kMaxGridValues) {
        fail_here("more than " + std::to_string(kMaxGridValues) +
                  " values, the most a grid file may hold");
      }
      text_.values.push_back(cell_value(line.substr(start, comma - start)));
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
    const std::size_t cells = text_.values.size() - before;
    if (text_.columns == 0) {
      text_.columns = cells;
    } else if (cells != text_.columns) {
      fail_here(std::to_string(cells) + " pins, the rows before " + std::to_string(text_.columns) +
                ": every row of a grid must have as many pins");
    }
    ++text_.block_rows.back();
    last_row_line_ = line_;
  }

  GridText finish() {
    end_block();
    if (text_.block_rows.empty()) throw CaseFileError(name_ + ": the grid has no rows");
    return std::move(text_);
  }

  std::size_t line() const { return line_; }

 private:
  [[noreturn]] void fail_at(std::size_t line, const std::string& what) const {
    throw CaseFileError(name_ + ":" + std::to_string(line) + ": " + what);
  }
  [[noreturn]] void fail_here(const std::string& what) const { fail_at(line_, what); }

  void end_block() {
    if (!in_block_) return;
    in_block_ = false;
    const std::size_t rows = text_.block_rows.back();
    const std::size_t first = text_.block_rows.front();
    if (rows != first) {
      fail_at(last_row_line_, "block " + std::to_string(text_.block_rows.size()) + " has " +
                                  std::to_string(rows) + " rows, block 1 has " +
                                  std::to_string(first) +
                                  ": every block of a grid (a node) must have the same rows");
    }
  }

  // A cell: empty or "nan" is not fuel (NaN); otherwise a finite number,
  // which in the model's units and times the factor must still be one (and
  // within the single precision of a slice input). A cell may stand in
  // double quotes.
  double cell_value(std::string_view cell) const {
    cell = trimmed(cell);
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') {
      cell = trimmed(cell.substr(1, cell.size() - 2));
    }
    if (cell.empty() || same_name(cell, "nan")) return std::numeric_limits<double>::quiet_NaN();
    const std::optional<double> read = parse_double(cell);
    if (!read && beyond_doubles(cell)) fail_here(shown_cell(cell) + " is out of range");
    if (!read) fail_here(shown_cell(cell) + " is not a number");
    if (!std::isfinite(*read)) {
      fail_here(shown_cell(cell) + " is not a finite number (an empty cell or nan is not fuel)");
    }
    const double value = from_units(entry_.kind, *read * entry_.times, units_);
    if (!std::isfinite(value) || (!entry_.grid.rod_quantity && beyond_input_range(value))) {
      fail_here(shown_cell(cell) + (entry_.times != 1 ? " times " + shortest(entry_.times) : "") +
                " " + std::string(kBeyondInputRange));
    }
    return value;
  }

  static std::string shortest(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
  }

  std::string name_;
  const GridEntry& entry_;
  UnitSystem units_;
  GridText text_;
  std::size_t line_ = 0;
  std::size_t last_row_line_ = 0;
  bool in_block_ = false;
};

[[noreturn]] void too_large(const std::string& name, std::uintmax_t bytes) {
  throw CaseFileError(name + ": " + std::to_string(bytes) + " bytes or more, beyond the " +
                      mebibytes(kMaxGridFileBytes) + " a grid file may hold");
}

// The grid file's text, read within the bounds: a regular file's size is
// judged before it is read, and any other file (a device, a pipe) is read no
// further than the bound.
GridText read_grid_text(const std::string& name, const GridEntry& entry, UnitSystem units) {
  std::error_code error;
  const fs::file_status status = fs::status(name, error);
  if (status.type() == fs::file_type::not_found) {
    throw CaseFileError(name + ": no such grid file");
  }
  if (error) throw CaseFileError(name + ": cannot be read: " + error.message());
  if (fs::is_directory(status)) throw CaseFileError(name + ": a directory, not a grid file");
  if (fs::is_regular_file(status)) {
    const std::uintmax_t size = fs::file_size(name, error);
    if (!error && size > kMaxGridFileBytes) too_large(name, size);
  }
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(name.c_str(), "rb"),
                                                           &std::fclose);
  if (!in) throw CaseFileError(name + ": cannot be read: " + std::strerror(errno));
  GridReader reader(name, entry, units);
  std::string line;
  std::uintmax_t total = 0;
  static constexpr std::size_t kBlock = 1 << 16;
  const std::unique_ptr<char[]> block(new char[kBlock]);
  for (;;) {
    const std::size_t got = std::fread(block.get(), 1, kBlock, in.get());
    if (got == 0) {
      if (std::ferror(in.get())) {
        throw CaseFileError(name + ": cannot be read: " + std::strerror(errno));
      }
      break;
    }
    total += got;
    if (total > kMaxGridFileBytes) too_large(name, total);
    for (std::string_view rest(block.get(), got); !rest.empty();) {
      const std::size_t end = rest.find('\n');
      const std::string_view piece = rest.substr(0, end);
      if (line.size() + piece.size() > kMaxGridLineBytes) {
        throw CaseFileError(name + ":" + std::to_string(reader.line() + 1) +
                            ": a line longer than the " + mebibytes(kMaxGridLineBytes) +
                            " a line of a grid file may hold");
      }
      line += piece;
      if (end == std::string_view::npos) break;
      reader.take_line(line);
      line.clear();
      rest.remove_prefix(end + 1);
    }
  }
  if (!line.empty()) reader.take_line(line);
  return reader.finish();
}

const std::string_view kGridKeys = "file or times";

GridEntry grid_entry(const std::string& path, const toml::key& key, const toml::node& node) {
  GridEntry entry{};
  if (const std::optional<std::size_t> input = find_input(key.str())) {
    entry.grid.quantity = *input;
    entry.kind = input_quantity(*input).kind;
  } else if (const std::optional<std::size_t> rod = find_rod_quantity(key.str())) {
    entry.grid = {true, *rod, false, {}};
    entry.kind = kRodQuantities[*rod].kind;
  } else {
    fail(path, key.source(), key.str(), "unknown quantity");
  }
  const toml::node* file_node = &node;
  if (const toml::table* table = node.as_table()) {
    // Every key of the table known, as in every other table of the file.
    for (auto&& [name, value] : *table) {
      if (name.str() != "file" && name.str() != "times") {
        fail(path, name.source(), std::string(key.str()) + "." + std::string(name.str()),
             "unknown key (" + std::string(kGridKeys) + ")");
      }
    }
    file_node = table->get("file");
    if (file_node == nullptr) fail(path, node.source(), key.str(), "needs a file");
    if (const toml::node* times = table->get("times")) {
      const std::string label = std::string(key.str()) + ".times";
      const std::optional<double> factor = times->value<double>();
      if (!factor || times->is_boolean()) fail(path, times->source(), label, "must be a number");
      if (!std::isfinite(*factor)) fail(path, times->source(), label, "must be a finite number");
      entry.times = *factor;
    }
  }
  entry.file = string_of(path, key, *file_node);
  if (entry.file.empty()) fail(path, file_node->source(), key.str(), "names no grid file");
  // A name that errors would show is one line of text, without a NUL that
  // would cut it short.
  if (std::any_of(entry.file.begin(), entry.file.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; })) {
    fail(path, file_node->source(), key.str(), "names a grid file with a control character");
  }
  return entry;
}

// The grid file of an entry: its name as given, relative to the map file's folder.
std::string grid_path(const std::string& path, const GridEntry& entry) {
  return (fs::path(path).parent_path() / fs::path(entry.file)).string();
}

// Fills the entry's grid from its file, in the model's units, and gives the
// map its shape (rows, columns, blocks) or checks it against the shape set.
void read_grid(const std::string& file, UnitSystem units, GridEntry& entry, PinMap& map,
               std::size_t& blocks) {
  const GridText read = read_grid_text(file, entry, units);
  const std::size_t nodes = read.block_rows.size();
  const std::size_t rows = read.block_rows.front();
  const std::size_t columns = read.columns;
  if (map.rows == 0) {
    map.rows = rows;
    map.columns = columns;
  } else if (rows != map.rows || columns != map.columns) {
    throw CaseFileError(file + ": the grid is " + std::to_string(rows) + " x " +
                        std::to_string(columns) + ", the map's others " + std::to_string(map.rows) +
                        " x " + std::to_string(map.columns));
  }
  entry.grid.per_node = nodes > 1;
  if (entry.grid.per_node) {
    if (blocks > 1 && blocks != nodes) {
      throw CaseFileError(file + ": " + std::to_string(nodes) + " nodes, the map's others " +
                          std::to_string(blocks));
    }
    blocks = nodes;
  }
  // Pin by pin, node fastest.
  const std::size_t pins = rows * columns;
  entry.grid.values.resize(pins * nodes);
  for (std::size_t node = 0; node < nodes; ++node) {
    for (std::size_t pin = 0; pin < pins; ++pin) {
      entry.grid.values[pin * nodes + node] = read.values[node * pins + pin];
    }
  }
}

}  // namespace

MapFile read_map_file(const std::string& path, std::optional<UnitSystem> units) {
  if (!path.ends_with(".toml")) {
    throw CaseFileError(path +
                        ": a map is read from a labelled case file (a name ending in .toml)");
  }
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (status.type() == fs::file_type::not_found) throw CaseFileError(path + ": no such map file");
  if (fs::is_directory(status)) throw CaseFileError(path + ": a directory, not a map file");
  RodFile rod = read_rod_file(path, units);
  MapFile file{rod.units, rod.title, PinMap{}, {}};
  file.map.base = std::move(rod.rod);
  const toml::table document = toml::parse_file(path);
  const toml::node* table = document.get("map");
  if (table == nullptr) throw CaseFileError(path + ": a map needs a [map] table of grid files");
  std::size_t blocks = 1;
  for (auto&& [key, node] : table_of(path, toml::key("map"), *table)) {
    GridEntry entry = grid_entry(path, key, node);
    const std::string grid = grid_path(path, entry);
    file.grid_files.push_back(grid);
    read_grid(grid, file.units, entry, file.map, blocks);
    file.map.grids.push_back(std::move(entry.grid));
  }
  if (file.map.grids.empty()) throw CaseFileError(path + ": the [map] table names no grid");
  const bool has_rod = document.get("rod") != nullptr;
  if (file.map.base.SLICES < 1 || file.map.base.SLICES > kMaxSlices) {
    throw CaseFileError(path + ": SLICES must be a whole number from 1 to " +
                        std::to_string(kMaxSlices));
  }
  if (blocks > 1 && has_rod && static_cast<std::size_t>(file.map.base.SLICES) != blocks) {
    throw CaseFileError(path + ": the grids have " + std::to_string(blocks) +
                        " nodes, the rod's SLICES " + std::to_string(file.map.base.SLICES));
  }
  if (blocks > static_cast<std::size_t>(kMaxSlices)) {
    throw CaseFileError(path + ": the grids have " + std::to_string(blocks) +
                        " nodes, more than the " + std::to_string(kMaxSlices) +
                        " slices a rod may have");
  }
  if (blocks > 1) file.map.base.SLICES = static_cast<int>(blocks);
  if (blocks > 1 || has_rod) file.map.nodes = static_cast<std::size_t>(file.map.base.SLICES);
  return file;
}

}  // namespace rodheat
