// The verification cases on the reference rod (the defaults of CaseInput) and
// their rows. A checked row pairs a value of the model with its analytic value
// and the tolerance that the model's method allows, worked out from the method
// alone; the comparison rows set the two interior methods and the two
// radiation forms side by side.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "rodheat/quantities.hpp"

namespace rodheat::verification {

struct CheckedRow {
  std::string label;
  double model;
  double analytic;
  double tolerance;
};

struct CheckedTable {
  std::string title;
  std::string unit;       // of the values
  std::string tolerance;  // how the tolerance follows from the method
  std::vector<CheckedRow> rows;
};

// The heat rates of the checked rows, kW/ft.
inline constexpr std::array<float, 4> kCheckedHeatRates = {2, 6, 10, 14};

// The checked tables of the reference rod at the heat rates above, unless
// they say otherwise.
CheckedTable film_table();
CheckedTable cladding_table();
// Every gap model; each block's temperatures from its own surface temperature.
CheckedTable integral_interior_table();
// The integral method's root finder on a constant conductivity, in SI.
CheckedTable constant_conductivity_table();
// The Dean model at 6 kW/ft and each emissivity below.
CheckedTable grey_body_table();

// All five, in the order above.
std::vector<CheckedTable> checked_tables();

// One gap model at one heat rate, with both interior methods: the surface
// temperature is the same for both, since no gap model depends on the interior.
struct InteriorComparison {
  GapModel model;
  float QLIN;
  double surface;
  double classic_centre;
  double integral_centre;
  double classic_three_quarter;  // T34
  double integral_three_quarter;
};

// QLIN 2 to 16 kW/ft in steps of 2, each gap model.
std::vector<InteriorComparison> interior_comparison();

// The Dean model with both surfaces of the same emissivity, both radiation forms.
struct RadiationComparison {
  float emissivity;
  double classic_HGAPR;
  double grey_body_HGAPR;
  double classic_TSD;
  double grey_body_TSD;
};

// The emissivities of both surfaces in the radiation rows.
inline constexpr std::array<float, 3> kEmissivities = {1, 0.8f, 0.5f};

std::vector<RadiationComparison> radiation_comparison();

// T(r) under the Dean model at 14 kW/ft: the integral method at every radius
// fraction of the grid, the classic method at its four points and the surface.
struct ProfilePoint {
  double radius_fraction;
  std::optional<double> classic;
  double integral;
};

std::vector<ProfilePoint> dean_profile_at_14();

}  // namespace rodheat::verification
