"""The whole rod: axial slices under a power shape, the coolant heating up
along the channel, and where the rod runs hottest."""

import dataclasses
import warnings

import pandas as pd

from . import _core
from ._case import Case
from ._errors import WARNING_CATEGORIES, CaseErrorWarning, SaturationWarning, raise_case_error
from ._quantities import physics_choice, unit_system
from ._values import jobs_count, real_number

# The rod quantities by report name: alias, kind and what each is.
ROD_NAMES = tuple(name for name, _alias, _kind, _label in _core.rod_quantities)
_ROD_KINDS = {name: kind for name, _alias, kind, _label in _core.rod_quantities}

# The slice inputs that the rod sets slice by slice.
_SET_PER_SLICE = {"QLIN": "QAVG and the shape", "TBULK": "TINLET and the coolant's heating"}

_ROD_WARNING_CATEGORIES = {**WARNING_CATEGORIES, "saturation": SaturationWarning}


@dataclasses.dataclass(frozen=True)
class Rod:
    """A solved rod in `units`: ``slices``, a DataFrame with one row per slice
    and gap model (slice, z at mid-height, QLIN, TBULK, BURNUP, model, then
    the slice's results with TMELT, TAVG, TEFF and MARGIN, and with
    gap_state "as-fabricated" its HOT_GAP_NAMES, warnings and error), as
    ``rodheat rod`` writes them; ``summary``, one row per gap model (model,
    TOUTLET, TO_PEAK, Z_TO_PEAK, TCI_PEAK, Z_TCI_PEAK, MARGIN_MIN,
    Z_MARGIN_MIN, and as fabricated the narrowest gap at power GAP_HOT_MIN
    with Z_GAP_HOT_MIN and the count of slices whose gap closed,
    SLICES_CLOSED); the rod
    quantities in ``inputs`` with its ``shape``; the base ``case``; and the
    rod's ``warnings``, each slice's named by its slice."""

    case: Case  # the base case, in the model's units
    units: str
    inputs: dict
    shape: object  # "flat", "cosine" or a list of (z/L, power) pairs
    slices: pd.DataFrame
    summary: pd.DataFrame
    warnings: list


def _split(quantities):
    """The rod quantities (by position, in the keywords' units) and the slice
    inputs of the keywords."""
    rod, slice_inputs = {}, {}
    for key, value in quantities.items():
        index = _core.find_rod_quantity(key)
        if index is None:
            slice_inputs[key] = value
        elif index in rod:
            raise TypeError(f"{ROD_NAMES[index]} is given twice")
        else:
            rod[index] = value
    return rod, slice_inputs


def _shape_arguments(shape):
    if isinstance(shape, str):
        return shape, []
    return "table", [(float(z), float(power)) for z, power in shape]


def rod(case=None, /, *, units="us", shape="cosine", burnup_follows_power=False, jobs=None,
        interior=None, radiation=None, **quantities):
    """Solves a whole rod and returns its Rod.

    The keywords name rod quantities (LENGTH, SLICES, QAVG, PEAKING, TINLET,
    FLOW, CP, TSAT, or their aliases: ``length``, ``average_heat_rate`` ...)
    and slice inputs (``HFILM``, ``GAP`` ...), all in `units`; the slice
    inputs change the base case `case` (the reference rod when not given).
    QLIN and TBULK are set slice by slice and cannot be given. `shape` is
    "flat", "cosine" (a chopped cosine of peaking PEAKING) or a sequence of
    (z/L, relative power) pairs, linearly interpolated and normalised to an
    average of 1. With `burnup_follows_power`, each slice's BURNUP is the
    base case's (the rod average) times the slice's relative power. The
    slices are solved on `jobs` threads (every core when
    not given); the result is the same for any number. Ctrl-C stops the
    solve (KeyboardInterrupt).

    Raises InputError for a rod or slice input no rod can have; the coolant
    reaching TSAT (SaturationWarning) and the slices' warnings go through the
    warnings module and stay in ``rod.warnings``.
    """
    rod_values, slice_inputs = _split(quantities)
    for name, source in _SET_PER_SLICE.items():
        if any(_core.find_input(key) == _core.find_input(name) for key in slice_inputs):
            raise TypeError(f"{name} is set for each slice from {source}")
    base = (Case() if case is None else case).replace(units=units, interior=interior,
                                                      radiation=radiation, **slice_inputs)
    system = unit_system(units)
    values = [None] * len(ROD_NAMES)
    for index, value in rod_values.items():
        name = ROD_NAMES[index]
        values[index] = _core.from_units(_ROD_KINDS[name], real_number(name, value), system)
    shape_kind, table = _shape_arguments(shape)
    if not isinstance(burnup_follows_power, bool):
        raise TypeError("burnup_follows_power must be True or False")
    solved = _core.solve_rod(base.values(), physics_choice(base), values, shape_kind, table,
                             burnup_follows_power, system, jobs_count(jobs))
    if solved["error"] is not None:
        raise_case_error(solved["error"])
    for kind, line in solved["warnings"]:
        warnings.warn(line, _ROD_WARNING_CATEGORIES[kind], stacklevel=2)
    slices = pd.DataFrame(solved["slices"])
    failed = slices.loc[slices["error"].notna(), "slice"].unique()
    if len(failed):
        warnings.warn(f"{len(failed)} of {slices['slice'].max()} slices failed (first: slice "
                      f"{failed[0]}); their rows carry the error", CaseErrorWarning, stacklevel=2)
    summary = pd.DataFrame(solved["summary"])
    for frame in (slices, summary):
        frame.attrs["units"] = system.name
    return Rod(case=base, units=system.name, inputs=solved["rod"],
               shape=shape if isinstance(shape, str) else table, slices=slices, summary=summary,
               warnings=[line for _kind, line in solved["warnings"]])
