// Property correlations of the thermal model: the conductivities of the oxide
// fuel, of the cladding and of the helium-xenon gap gas. A temperature passed
// in is rounded to single precision first, as an assignment would round it.
#pragma once

#include "model/single.hpp"
#include "model/working_store.hpp"

namespace rodheat {

// Fuel conductivity at T (F), BTU/hr-ft-F.
Single KFUEL(Single T);

// Cladding conductivity at T (F): stainless steel when the case's ISS is 1,
// Zircaloy otherwise.
Single KCLAD(const WorkingStore& w, Single T);

// Raises a mole fraction below 0.0001 to 1E-08 in the case record: an absent
// gas keeps a trace, so that the ratios of the mixture stay finite.
void raise_absent_gases(WorkingStore& w);

// Gas mixture conductivity at the gap gas temperature TGAP (F). Raises a mole
// fraction below 0.0001 to 1E-08 in the case record, leaves its intermediate
// quantities in the store and returns XKMIX, which the caller stores.
Single KGAS(WorkingStore& w, Single TGAP);

}  // namespace rodheat
