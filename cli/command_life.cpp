#include "cli/command_life.hpp"

#include "cli/usage_error.hpp"

namespace rodheat::cli {

CommandLife read_command_life(const std::string& path, const OutputOptions& options) {
  CommandLife chosen{};
  try {
    chosen.file = read_life_file(
        path, options.units.empty() ? std::nullopt : parse_unit_system(options.units));
  } catch (const CaseFileError& error) {
    throw UsageError(error.what());
  }
  chosen.units = command_units(options, chosen.file.units);
  CaseInput& base = chosen.file.life.base;
  apply_physics_options(options, base);
  base.warning_units = chosen.units;
  return chosen;
}

}  // namespace rodheat::cli
