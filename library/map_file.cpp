// The [map] table of a labelled case file and the CSV grids it names.
#include <toml++/toml.h>

#include <boost/algorithm/string/trim.hpp>
#include <boost/tokenizer.hpp>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "library/decimal_text.hpp"
#include "library/toml_places.hpp"
#include "rodheat/pin_map.hpp"

namespace rodheat {

namespace {

// The rows of a grid file, in blocks separated by empty lines; each row its
// cells, an empty cell or "nan" read as NaN.
using GridRows = std::vector<std::vector<double>>;

[[noreturn]] void grid_failure(const std::string& path, std::size_t line, std::string_view what) {
  throw CaseFileError(path + ":" + std::to_string(line) + ": " + std::string(what));
}

double cell_value(const std::string& path, std::size_t line, std::string cell) {
  boost::algorithm::trim(cell);
  if (cell.empty() || same_name(cell, "nan")) return std::numeric_limits<double>::quiet_NaN();
  const std::optional<double> value = parse_double(cell);
  if (!value) grid_failure(path, line, "'" + cell + "' is not a number");
  return *value;
}

std::vector<GridRows> read_grid_blocks(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw CaseFileError(path + ": cannot be read");
  std::vector<GridRows> blocks(1);
  std::string text;
  for (std::size_t line = 1; std::getline(in, text); ++line) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (boost::algorithm::trim_copy(text).empty()) {
      if (!blocks.back().empty()) blocks.emplace_back();
      continue;
    }
    std::vector<double> row;
    for (const std::string& cell : boost::tokenizer<boost::escaped_list_separator<char>>(text)) {
      row.push_back(cell_value(path, line, cell));
    }
    if (!blocks.back().empty() && row.size() != blocks.back().front().size()) {
      grid_failure(path, line, "every row of a grid must have as many pins");
    }
    blocks.back().push_back(std::move(row));
  }
  if (blocks.back().empty()) blocks.pop_back();
  if (blocks.empty()) throw CaseFileError(path + ": the grid has no rows");
  return blocks;
}

// One quantity of the [map] table: its file and factor.
struct GridEntry {
  MapValues grid;
  std::string file;
  double times = 1;
  QuantityKind kind;
};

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
  if (const toml::table* table = node.as_table()) {
    const toml::node* file = table->get("file");
    if (file == nullptr) fail(path, node.source(), key.str(), "needs a file");
    entry.file = string_of(path, toml::key("file"), *file);
    if (const toml::node* times = table->get("times")) {
      const std::optional<double> factor = times->value<double>();
      if (!factor || times->is_boolean()) fail(path, times->source(), "times", "must be a number");
      entry.times = *factor;
    }
  } else {
    entry.file = string_of(path, key, node);
  }
  return entry;
}

// Fills the entry's grid from its file, in the model's units, and gives the
// map its shape (rows, columns, blocks) or checks it against the shape set.
void read_grid(const std::string& path, UnitSystem units, GridEntry& entry, PinMap& map,
               std::size_t& blocks) {
  const std::filesystem::path file =
      std::filesystem::path(path).parent_path() / std::filesystem::path(entry.file);
  const std::vector<GridRows> read = read_grid_blocks(file.string());
  const std::size_t rows = read.front().size();
  const std::size_t columns = read.front().front().size();
  for (const GridRows& block : read) {
    if (block.size() != rows || block.front().size() != columns) {
      throw CaseFileError(file.string() + ": every block of a grid must have the same rows");
    }
  }
  if (map.rows == 0) {
    map.rows = rows;
    map.columns = columns;
  } else if (rows != map.rows || columns != map.columns) {
    throw CaseFileError(file.string() + ": the grid is " + std::to_string(rows) + " x " +
                        std::to_string(columns) + ", the map's others " + std::to_string(map.rows) +
                        " x " + std::to_string(map.columns));
  }
  entry.grid.per_node = read.size() > 1;
  if (entry.grid.per_node) {
    if (blocks > 1 && blocks != read.size()) {
      throw CaseFileError(file.string() + ": " + std::to_string(read.size()) +
                          " nodes, the map's others " + std::to_string(blocks));
    }
    blocks = read.size();
  }
  // Pin by pin, node fastest.
  entry.grid.values.resize(rows * columns * read.size());
  for (std::size_t node = 0; node < read.size(); ++node) {
    for (std::size_t r = 0; r < rows; ++r) {
      for (std::size_t c = 0; c < columns; ++c) {
        const double value = read[node][r][c] * entry.times;
        entry.grid.values[(r * columns + c) * read.size() + node] =
            std::isnan(value) ? value : from_units(entry.kind, value, units);
      }
    }
  }
}

}  // namespace

MapFile read_map_file(const std::string& path, std::optional<UnitSystem> units) {
  RodFile rod = read_rod_file(path, units);
  MapFile file{rod.units, rod.title, PinMap{}};
  file.map.base = std::move(rod.rod);
  const toml::table document = toml::parse_file(path);
  const toml::node* table = document.get("map");
  if (table == nullptr) throw CaseFileError(path + ": a map needs a [map] table of grid files");
  std::size_t blocks = 1;
  for (auto&& [key, node] : table_of(path, toml::key("map"), *table)) {
    GridEntry entry = grid_entry(path, key, node);
    read_grid(path, file.units, entry, file.map, blocks);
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
  if (blocks > 1) file.map.base.SLICES = static_cast<int>(blocks);
  if (blocks > 1 || has_rod) file.map.nodes = static_cast<std::size_t>(file.map.base.SLICES);
  return file;
}

}  // namespace rodheat
