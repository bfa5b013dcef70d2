// Rendering of report templates into CR LF records of the report file.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "records/report_template.hpp"
#include "records/units.hpp"

namespace rodheat {

// The ten characters of an E10.4 field for a value.
std::string e10_4(float value);

// Renders a template with its values into the records it produces, each
// followed by CR LF.
std::string render_records(std::string_view report_template, std::span<const float> values);

// Renders a template with its values and appends the records to the unit.
void render_template(Units& units, int unit, std::string_view report_template,
                     std::span<const float> values);

// The same for a template prepared once; the report writes use these.
std::string render_records(const PreparedTemplate& report_template, std::span<const float> values);
void render_template(Units& units, int unit, const PreparedTemplate& report_template,
                     std::span<const float> values);

}  // namespace rodheat
