// The verification of the textbook modes and of the annular pellet: a solid
// pellet with the wall temperature TWALL, a fixed gap conductance and a
// constant fuel conductivity against its hand formula, and an annular pellet
// against the closed forms of its conductivity integral, uniform and I0.
#pragma once

#include <string>
#include <vector>

#include "verification/rows.hpp"

namespace rodheat::verification {

// TO - TCI = FDF q'/(2 pi R HGAP) + q'/(4 pi k) for every gap model.
CheckedTable textbook_table();
// The annulus with a constant conductivity: k (T(r) - TS) = q'''/4 (R^2 - r^2)
// - q''' r_h^2/2 ln(R/r), q''' = q'/(pi (R^2 - r_h^2)).
CheckedTable annular_table();
// The annulus with the I0 source: k (T(r) - TS) = A/kappa^2 [I0(kappa R) -
// I0(kappa r)] - A r_h I1(kappa r_h)/kappa ln(R/r), A = q' kappa / (2 pi [R
// I1(kappa R) - r_h I1(kappa r_h)]).
CheckedTable annular_power_profile_table();

// The gap at power of an annular rod entered as fabricated, Dean block, term
// by term against a hand calculation: the MATPRO strains and the GT
// relocation written here, the pellet's growth by Simpson's rule over the
// profile of the block's own TS, and the surface temperature that carries
// the heat across the block's conductance.
CheckedTable hot_gap_table();

// The gapcon model's open-gap conductance of a He-Xe rod, its gas term with
// the jump distance and its radiation, against a hand calculation from the
// block's own surface temperature and gas conductivity.
CheckedTable gapcon_open_gap_table();

// All five, in the order above.
std::vector<CheckedTable> built_checked_tables();

// The checked tables as the Markdown of the document.
std::string built_tables_markdown();

}  // namespace rodheat::verification
