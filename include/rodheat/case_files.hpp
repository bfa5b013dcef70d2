// Case files of the scriptable interface: a labelled TOML case file, or a
// classic deck in the rodheat.in format.
//
// A labelled file (name ending in .toml) holds `units = "us"` or `"si"`, a
// [defaults] table that every case inherits, and [[case]] tables with an
// optional `title`; quantities are named as the commands name them (QLIN or
// heat-rate, in any case, '-' and '_' alike), with `interior`, `radiation`,
// `fuel_conductivity`, `cladding_conductivity`, `gas_conductivity` and the
// preset `physics` choosing the physics of a case. A file without [[case]] tables is one case
// of its defaults.
//
// Any other file is a classic deck: nineteen free-form values per case in
// case-record order and in the model's units, read by the classic reader with
// its rules. A value left
// empty (a null value, or a slash ending the case early) keeps the value the
// previous case's field held when that case was computed, as in the classic
// run; a trailing lone 0 (the stop answer's echo) ends the deck.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "rodheat/quantities.hpp"
#include "rodheat/rodheat.hpp"

namespace rodheat {

struct NamedCase {
  std::string title;
  CaseInput input;  // in the model's units, whatever the file's units
};

struct CaseFile {
  UnitSystem units = UnitSystem::us;  // the units the file was written in
  std::vector<NamedCase> cases;
};

// A file that cannot be read as a case file. The message names the file and,
// where it applies, the line and the key.
class CaseFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads every case of a file. `units` are the units of a labelled file that
// does not name its own; US when not given. A labelled file's own `units`
// always hold for its values; a classic deck is always in US units.
CaseFile read_case_file(const std::string& path, std::optional<UnitSystem> units = std::nullopt);

// The two kinds, read by read_case_file according to the file's name.
CaseFile read_labelled_case_file(const std::string& path, UnitSystem units);
CaseFile read_classic_deck(const std::string& path);

}  // namespace rodheat
