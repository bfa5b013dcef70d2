// The output of `rodheat map` in every format, written pin by pin so that a
// whole core streams through it: the long form (a row per pin, node and gap
// model) as CSV or JSON, and the summary (the hottest pin by TO and the
// least MARGIN per gap model, with their positions) after the pins.
#pragma once

#include <memory>
#include <string>

#include "cli/case_format.hpp"
#include "rodheat/pin_map.hpp"

namespace rodheat::cli {

class MapFormat {
 public:
  virtual ~MapFormat() = default;
  virtual void begin(std::string& out) const = 0;
  virtual void add_pin(std::string& out, const MapPin& pin) const = 0;
  virtual void end(std::string& out, const MapSummary& summary) const = 0;
};

// What a map's document shows: the map's shape for JSON, its units, whether
// the pins have an axial dimension (else node and z stay empty), and
// whether the summary alone is written (a table is always the summary); its
// gap models, the physics options it names and the hot gap's columns
// (map_columns of the map).
struct MapLayout {
  std::string_view title;
  const PinMap& map;
  UnitSystem units;
  bool summary_only;
  MapColumns columns;
};
std::unique_ptr<MapFormat> make_map_format(OutputFormat format, const MapLayout& layout);

}  // namespace rodheat::cli
