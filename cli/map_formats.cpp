// The map's document: CSV rows (row, column, node, model, z, QLIN, TBULK,
// every result column, TAVG, TEFF, MARGIN, warnings, error) or the summary
// rows (model, TO_MAX with its row, column and node, MARGIN_MIN with its);
// one JSON document {"title", "units", "map", "pins": [...], "summary"}; and
// the summary as a table. Rows, columns and nodes count from 1. A map of
// the rod as built names its physics options (CSV columns after model, a
// JSON "physics" object after "map", a table line) and shows the hot gap's
// columns after MARGIN.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "cli/aligned_text.hpp"
#include "cli/map_document.hpp"
#include "cli/number_text.hpp"
#include "cli/physics_text.hpp"
#include "cli/quoted_text.hpp"
#include "cli/row_numbers.hpp"
#include "rodheat/rod_rows.hpp"

namespace rodheat::cli {
namespace {

// The numbers of a pin's node under a gap model, z left out without an
// axial dimension.
std::array<std::optional<float>, kSliceNumberCount> node_numbers(const MapLayout& layout,
                                                                 const RodSlice& node,
                                                                 GapModel model) {
  auto numbers = slice_numbers(node, model, layout.units);
  if (layout.map.nodes == 0) numbers[0].reset();
  return numbers;
}

// The hot gap's numbers of a pin's node under a gap model, those the map shows.
std::vector<std::optional<float>> node_hot_gap(const MapLayout& layout, const RodSlice& node,
                                               GapModel model) {
  if (layout.columns.hot_gap == 0) return {};
  const auto numbers = slice_hot_gap(node, model, layout.units);
  return {numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(layout.columns.hot_gap)};
}

std::span<const ResultColumn> hot_gap_columns(const MapLayout& layout) {
  return std::span(kHotGapColumns).first(layout.columns.hot_gap);
}

// The CSV cells of the physics options the map names, each after a comma.
void append_option_cells(std::string& out, const MapLayout& layout, bool names) {
  for (std::size_t o = 0; o < layout.columns.options; ++o) {
    (out += ',') +=
        names ? kPhysicsOptions[o].name : physics_choice(layout.map.base.slice.physics, o);
  }
}

// The error of a fuel pin left unsolved (a rod input of its own that is
// impossible: a node's QLIN, its FLOW), which has a row of its own with its
// error and no numbers; nothing for a pin with results.
std::optional<std::string> unsolved_pin_error(const MapPin& pin) {
  if (!pin.fuel || !pin.nodes.empty()) return std::nullopt;
  return pin.error ? error_line(*pin.error) : std::string("the pin has no results");
}

std::string position_text(std::size_t row, std::size_t column, std::size_t node) {
  return std::to_string(row + 1) + ',' + std::to_string(column + 1) + ',' +
         std::to_string(node + 1);
}

// The summary's extremes: value, then where.
constexpr std::array<std::string_view, 2> kExtremes = {"TO_MAX", "MARGIN_MIN"};

std::array<const std::optional<MapExtreme>*, 2> extremes_of(const MapModelSummary& summary) {
  return {&summary.TO_MAX, &summary.MARGIN_MIN};
}

float shown_extreme(std::size_t e, const MapExtreme& extreme, UnitSystem units) {
  const QuantityKind kind =
      e == 0 ? QuantityKind::temperature : QuantityKind::temperature_difference;
  return shown_value(kind, extreme.value, units);
}

class MapCsv : public MapFormat {
 public:
  explicit MapCsv(const MapLayout& layout) : layout_(layout) {}

  void begin(std::string& out) const override {
    if (layout_.summary_only) {
      out += "model";
      append_option_cells(out, layout_, true);
      for (const std::string_view name : kExtremes) {
        out += ',' + std::string(name) + ",row_" + std::string(name) + ",column_" +
               std::string(name) + ",node_" + std::string(name);
      }
      out += '\n';
      return;
    }
    out += "row,column,node,model";
    append_option_cells(out, layout_, true);
    for (const RodColumn& column : slice_number_columns()) (out += ',') += column.name;
    for (const ResultColumn& column : hot_gap_columns(layout_)) (out += ',') += column.name;
    out += ",warnings,error\n";
  }

  void add_pin(std::string& out, const MapPin& pin) const override {
    if (layout_.summary_only) return;
    if (const std::optional<std::string> error = unsolved_pin_error(pin)) {
      // The pin's row: where it is and why it has no results.
      out += std::to_string(pin.row + 1) + ',' + std::to_string(pin.column + 1) + ",,";
      append_option_cells(out, layout_, false);
      out.append(slice_number_columns().size() + layout_.columns.hot_gap + 1, ',');
      out += ',';
      append_csv_cell(out, *error);
      out += '\n';
      return;
    }
    for (std::size_t n = 0; n < pin.nodes.size(); ++n) {
      const RodSlice& node = pin.nodes[n];
      for (const GapModel model : layout_.columns.models) {
        if (!has_model_row(node.input, model)) continue;
        out += position_text(pin.row, pin.column, n);
        (out += ',') += model_name(model);
        append_option_cells(out, layout_, false);
        append_csv_numbers(out, node_numbers(layout_, node, model));
        append_csv_numbers(out, node_hot_gap(layout_, node, model));
        out += ',';
        append_csv_cell(out, warnings_line(node.result.warnings, model));
        out += ',';
        if (node.result.error) append_csv_cell(out, error_line(*node.result.error));
        out += '\n';
      }
    }
  }

  void end(std::string& out, const MapSummary& summary) const override {
    if (!layout_.summary_only) return;
    for (const MapModelSummary& model : summary.models()) {
      out += model_name(model.model);
      append_option_cells(out, layout_, false);
      const auto extremes = extremes_of(model);
      for (std::size_t e = 0; e < extremes.size(); ++e) {
        if (!*extremes[e]) {
          out += ",,,,";
          continue;
        }
        const MapExtreme& extreme = **extremes[e];
        out += ',';
        append_float(out, shown_extreme(e, extreme, layout_.units));
        out += ',' + position_text(extreme.row, extreme.column, extreme.node);
      }
      out += '\n';
    }
  }

 private:
  MapLayout layout_;
};

class MapJson : public MapFormat {
 public:
  explicit MapJson(const MapLayout& layout) : layout_(layout) {}

  void begin(std::string& out) const override {
    out += '{';
    append_json_key(out, "title");
    append_json_string(out, layout_.title);
    out += ',';
    append_json_key(out, "units");
    out += '{';
    for (const RodColumn& column : slice_number_columns()) {
      append_unit(out, column.name, column.kind);
    }
    for (const ResultColumn& column : hot_gap_columns(layout_)) {
      append_unit(out, column.name, column.kind);
    }
    out.back() = '}';
    out += ",\"map\":{\"rows\":" + std::to_string(layout_.map.rows) +
           ",\"columns\":" + std::to_string(layout_.map.columns) +
           ",\"nodes\":" + std::to_string(std::max<std::size_t>(layout_.map.nodes, 1)) + "},";
    if (layout_.columns.options > 0) append_physics(out);
    if (!layout_.summary_only) out += "\"pins\":[";
  }

  void add_pin(std::string& out, const MapPin& pin) const override {
    if (layout_.summary_only) return;
    if (const std::optional<std::string> error = unsolved_pin_error(pin)) {
      // The pin's row: where it is and why it has no results.
      out += pins_written_ ? ",\n{" : "\n{";
      pins_written_ = true;
      out += "\"row\":" + std::to_string(pin.row + 1) +
             ",\"column\":" + std::to_string(pin.column + 1) +
             ",\"node\":null,\"model\":null,\"warnings\":[],";
      append_json_key(out, "error");
      append_json_string(out, *error);
      out += '}';
      return;
    }
    for (std::size_t n = 0; n < pin.nodes.size(); ++n) {
      const RodSlice& node = pin.nodes[n];
      for (const GapModel model : layout_.columns.models) {
        if (!has_model_row(node.input, model)) continue;
        out += pins_written_ ? ",\n{" : "\n{";
        pins_written_ = true;
        out += "\"row\":" + std::to_string(pin.row + 1) +
               ",\"column\":" + std::to_string(pin.column + 1) +
               ",\"node\":" + std::to_string(n + 1) + ',';
        append_json_key(out, "model");
        append_json_string(out, model_name(model));
        append_json_numbers(out, slice_number_columns(), node_numbers(layout_, node, model));
        append_json_numbers(out, hot_gap_columns(layout_), node_hot_gap(layout_, node, model));
        out += ',';
        append_json_key(out, "warnings");
        out += '[';
        for (const CaseWarning& warning : node.result.warnings) {
          if (warning.model && warning.model != model) continue;
          if (out.back() != '[') out += ',';
          append_json_string(out, warning.text);
        }
        out += "],";
        append_json_key(out, "error");
        if (node.result.error) {
          append_json_string(out, error_line(*node.result.error));
        } else {
          out += "null";
        }
        out += '}';
      }
    }
  }

  void end(std::string& out, const MapSummary& summary) const override {
    if (!layout_.summary_only) out += "\n],";
    append_json_key(out, "summary");
    out += '[';
    for (const MapModelSummary& model : summary.models()) {
      out += out.back() == '[' ? "\n{" : ",\n{";
      append_json_key(out, "model");
      append_json_string(out, model_name(model.model));
      const auto extremes = extremes_of(model);
      for (std::size_t e = 0; e < extremes.size(); ++e) {
        out += ',';
        append_json_key(out, kExtremes[e]);
        if (!*extremes[e]) {
          out += "null";
          continue;
        }
        const MapExtreme& extreme = **extremes[e];
        out += "{\"value\":";
        append_json_float(out, shown_extreme(e, extreme, layout_.units));
        out += ",\"row\":" + std::to_string(extreme.row + 1) +
               ",\"column\":" + std::to_string(extreme.column + 1) +
               ",\"node\":" + std::to_string(extreme.node + 1) + '}';
      }
      out += '}';
    }
    out += "\n],\"fuel_pins\":" + std::to_string(summary.fuel_pins()) +
           ",\"failed_pins\":" + std::to_string(summary.failed_pins()) + "}\n";
  }

 private:
  void append_unit(std::string& out, std::string_view name, QuantityKind kind) const {
    append_json_key(out, name);
    append_json_string(out, unit_name(kind, layout_.units));
    out += ',';
  }

  void append_physics(std::string& out) const {
    append_json_key(out, "physics");
    out += '{';
    for (std::size_t o = 0; o < layout_.columns.options; ++o) {
      if (o > 0) out += ',';
      append_json_key(out, kPhysicsOptions[o].name);
      append_json_string(out, physics_choice(layout_.map.base.slice.physics, o));
    }
    out += "},";
  }

  MapLayout layout_;
  // The pins come a chunk at a time into a text the command empties between
  // chunks, so whether a pin comes first is kept here, not read off the text.
  mutable bool pins_written_ = false;
};

// The summary for reading: a line per gap model with the hottest centre and
// the least margin, each with its row, column and node.
class MapTable : public MapFormat {
 public:
  explicit MapTable(const MapLayout& layout) : layout_(layout) {}

  void begin(std::string& out) const override {
    out += "  map " + std::to_string(layout_.map.rows) + " x " +
           std::to_string(layout_.map.columns) + " pins";
    if (layout_.map.nodes > 0) out += " x " + std::to_string(layout_.map.nodes) + " nodes";
    if (!layout_.title.empty()) out += "  (" + one_line_text(layout_.title) + ")";
    out += '\n';
    if (layout_.columns.options > 0) {
      out += "  physics: " + physics_text(layout_.map.base.slice.physics, layout_.columns.options) +
             '\n';
    }
  }

  void add_pin(std::string&, const MapPin&) const override {}

  void end(std::string& out, const MapSummary& summary) const override {
    out += "  fuel pins " + std::to_string(summary.fuel_pins()) + ", failed " +
           std::to_string(summary.failed_pins()) + "\n\n";
    out += "  model               TO_MAX   row  column  node    MARGIN_MIN   row  column  node\n";
    for (const MapModelSummary& model : summary.models()) {
      std::string line = "  " + std::string(model_title(model.model));
      line.resize(18, ' ');
      const auto extremes = extremes_of(model);
      for (std::size_t e = 0; e < extremes.size(); ++e) {
        std::string value;
        std::array<std::string, 3> where;
        if (*extremes[e]) {
          const MapExtreme& extreme = **extremes[e];
          append_float(value, shown_extreme(e, extreme, layout_.units));
          where = {std::to_string(extreme.row + 1), std::to_string(extreme.column + 1),
                   std::to_string(extreme.node + 1)};
        }
        append_right(line, value, e == 0 ? 10 : 14);
        append_right(line, where[0], 6);
        append_right(line, where[1], 8);
        append_right(line, where[2], 6);
      }
      out += line + '\n';
    }
    out += "  (temperatures " + std::string(unit_name(QuantityKind::temperature, layout_.units)) +
           ")\n";
  }

 private:
  MapLayout layout_;
};

}  // namespace

std::unique_ptr<MapFormat> make_map_format(OutputFormat format, const MapLayout& layout) {
  switch (format) {
    case OutputFormat::csv:
      return std::make_unique<MapCsv>(layout);
    case OutputFormat::json:
      return std::make_unique<MapJson>(layout);
    case OutputFormat::table:
      break;
  }
  return std::make_unique<MapTable>(layout);
}

}  // namespace rodheat::cli
