"""A rod's life: a power history stepped through quasi-steady states, the
fission gas release, the rod's pressure and the cladding's creep carried
from step to step."""

import warnings

import numpy as np
import pandas as pd

from . import _core
from ._case import Case
from ._errors import RodheatWarning, raise_case_error
from ._quantities import input_index, physics_choice, unit_system
from ._rod import ROD_NAMES, _ROD_KINDS, _shape_arguments
from ._values import jobs_count, real_number

# The life quantities by report name: alias, kind and what each is.
LIFE_NAMES = tuple(name for name, _alias, _kind, _label in _core.life_quantities)
_LIFE_KINDS = {name: kind for name, _alias, kind, _label in _core.life_quantities}

# The step's own variables, over time alone.
_STEP_VARIABLES = ("QLIN", "BURNUP", "FGR", "ROD_PRESSURE", "XHE", "XXE", "XKR",
                   "PLENUM_TEMPERATURE", "ITERATIONS")
# A slice's own variables: over time (and z for a rod).
_SLICE_VARIABLES = ("QLIN", "BURNUP", "FGR", "CREEP_STRAIN", "FAST_FLUX", "FLUENCE")
# A rod's step variables take these names beside its slices' own.
_ROD_STEP_NAMES = {"QLIN": "QAVG", "BURNUP": "BURNUP_AVG", "FGR": "FGR_ROD"}


class LifeWarning(RodheatWarning):
    """A step's warning in a life: its pressure not settled, or a slice's."""


def _is_history(value):
    return not isinstance(value, (str, bytes)) and np.ndim(value) == 1


def _split(quantities, units):
    """The life quantities (by position, in the model's units), the inputs
    given over the times (position, values in the model's units) and the
    base case's scalar changes."""
    system = unit_system(units)
    life, history, scalars = {}, [], {}
    for key, value in quantities.items():
        index = _core.find_life_quantity(key)
        if index is not None:
            name = LIFE_NAMES[index]
            life[index] = _core.from_units(_LIFE_KINDS[name], real_number(name, value), system)
        elif _is_history(value):
            position = input_index(key)
            history.append((position, [_core.model_input(position, real_number(key, v), system)
                                       for v in value]))
        else:
            scalars[key] = value
    return [life.get(i) for i in range(len(LIFE_NAMES))], history, scalars


def _flux(FAST_FLUX):
    if FAST_FLUX is None:
        return [], None
    if _is_history(FAST_FLUX):
        return [real_number("FAST_FLUX", v) for v in FAST_FLUX], None
    return [], real_number("FAST_FLUX", FAST_FLUX)


def life_history(times, units, FAST_FLUX=None, release=True, creep=True, **quantities):
    """The history of a life as the library takes it, and the base case's
    scalar changes among the keywords."""
    life_values, history, scalars = _split(quantities, units)
    flux, factor = _flux(FAST_FLUX)
    if not isinstance(release, bool) or not isinstance(creep, bool):
        raise TypeError("release and creep must be True or False")
    return ([real_number("times", t) for t in times], history, flux, factor, life_values, release,
            creep), scalars


def life_base(case, units, scalars):
    """The base case of a life: `case` (the best-estimate reference rod when
    not given) with the keywords' scalar changes."""
    base = Case(physics="best-estimate") if case is None else case
    return base.replace(units=units, **scalars)


def _rod_arguments(rod, shape, system):
    if rod is None:
        return None
    values = [None] * len(ROD_NAMES)
    for key, value in rod.items():
        index = _core.find_rod_quantity(key)
        if index is None:
            raise TypeError(f"{key!r} is not a rod quantity of rodheat")
        name = ROD_NAMES[index]
        values[index] = _core.from_units(_ROD_KINDS[name], real_number(name, value), system)
    shape_kind, table = _shape_arguments(shape)
    return values, shape_kind, table


def _dataset(solved, whole_rod, units):
    steps = pd.DataFrame(solved["steps"]).rename(columns={"time_days": "time"}).set_index("time")
    rows = pd.DataFrame(solved["rows"]).rename(columns={"time_days": "time"})
    keys = ["time", "z", "model"] if whole_rod else ["time", "model"]
    outputs = rows.drop(columns=["slice", *_SLICE_VARIABLES] + ([] if whole_rod else ["z"]))
    dataset = outputs.set_index(keys).to_xarray()
    if whole_rod:
        slices = rows.drop_duplicates(["time", "z"]).set_index(["time", "z"])
        dataset = dataset.merge(slices[list(_SLICE_VARIABLES)].to_xarray())
        steps = steps.rename(columns=_ROD_STEP_NAMES)
    else:
        slices = rows.drop_duplicates(["time"]).set_index("time")
        steps = steps.join(slices[["CREEP_STRAIN", "FAST_FLUX", "FLUENCE"]])
    dataset = dataset.merge(steps.to_xarray())
    # The models in the order they are solved, as every other output lists them.
    dataset = dataset.reindex(model=list(dict.fromkeys(rows["model"])))
    dataset.attrs.update(units=units, gap_closure_days=solved["gap_closure_days"])
    return dataset


def life(case=None, /, *, times, units="us", rod=None, shape="cosine", FAST_FLUX=None,
         release=True, creep=True, jobs=None, **quantities):
    """Runs the life of a rod through a power history; returns an
    xarray.Dataset over ``time`` (days) and ``model`` (and ``z``, the slices'
    mid-heights, for a rod).

    `times` are the history's times in days, increasing; each step ends at
    its time with the step's inputs held since the time before (since 0 for
    the first). A keyword given a sequence is a case input over the times
    (``QLIN`` must be, ``TWALL`` often is); a keyword given a number changes
    the base case `case` (the best-estimate reference rod when not given),
    or sets a life quantity: FILL_PRESSURE, FREE_VOLUME, STACK_LENGTH,
    PLENUM_TEMPERATURE, GRAIN_SIZE (or their aliases), in `units`.
    `FAST_FLUX` is a sequence (n/m2-s) over the times, or a factor (n/m2-s
    per W/m); by default FRAPCON-4's per gram of fuel. With `rod`, a dict
    of rod quantities (LENGTH, SLICES, ...), the rod's slices under `shape`
    share one gas volume and QLIN is the rod average. `release` and `creep`
    switch the fission gas release and the creep off. Ctrl-C stops it.

    The Dataset holds each gap model's outputs over (time, model), the
    step's FGR, ROD_PRESSURE, XHE, XXE, XKR, PLENUM_TEMPERATURE, ITERATIONS,
    BURNUP and QLIN over time, the slice's CREEP_STRAIN, FAST_FLUX and
    FLUENCE; its attrs the units and ``gap_closure_days``, when gapcon's gap
    first closes (None when it stays open). Raises InputError for a history
    no life can have; the steps' warnings go through the warnings module as
    LifeWarning.
    """
    system = unit_system(units)
    history, scalars = life_history(times, units, FAST_FLUX, release, creep, **quantities)
    base = life_base(case, units, scalars)
    solved = _core.run_life(base.values(), physics_choice(base), history,
                            _rod_arguments(rod, shape, system), system, jobs_count(jobs))
    if solved["error"] is not None:
        raise_case_error(solved["error"])
    for line in solved["warnings"]:
        warnings.warn(line, LifeWarning, stacklevel=2)
    return _dataset(solved, rod is not None, system.name)
