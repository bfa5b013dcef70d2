"""Solving cases: one at a time into a Result, many at once into a DataFrame."""

from collections.abc import Mapping
import contextlib
import math
import os
import sys
import warnings

import numpy as np
import pandas as pd
from tqdm import tqdm

from . import _core
from ._case import Case
from ._errors import (WARNING_CATEGORIES, CaseErrorWarning, CaseFileError, InputError,
                      raise_case_error)
from ._quantities import (ALL_INPUT_NAMES, BUILT_NAMES, FUEL_NAMES, HOT_GAP_NAMES, INPUT_NAMES,
                          MODEL_NAMES,
                          OPT_IN_NAMES, PHYSICS_NAMES,
                          RESULT_NAMES, input_index, interior_method, physics_choice,
                          radiation_form, unit_system)
from ._result import Block, Result
from ._values import jobs_count, real_values, whole_number

# The columns of a table of cases, as the CSV of the rodheat commands has them.
COLUMNS = ("case", "title", "model", *INPUT_NAMES, "interior", "radiation", *RESULT_NAMES,
           "warnings", "error")
# The columns of a table whose cases use the opt-in fuel physics, of one
# whose cases use the rod as built, and of one whose cases use the gapcon
# model (GAS_PRESSURE and gap_models too).
_FUEL_PHYSICS = PHYSICS_NAMES[:_core.shown_option_count(_core.ColumnSet.fuel)]
FUEL_COLUMNS = ("case", "title", "model", *INPUT_NAMES, *_FUEL_PHYSICS, *OPT_IN_NAMES,
                *RESULT_NAMES, *FUEL_NAMES, "warnings", "error")


def _built_columns(columns):
    physics = PHYSICS_NAMES[:_core.shown_option_count(columns)]
    built = ALL_INPUT_NAMES[len(INPUT_NAMES) + len(OPT_IN_NAMES):_core.shown_input_count(columns)]
    hot_gap = HOT_GAP_NAMES[:_core.shown_hot_gap_count(columns)]
    return ("case", "title", "model", *INPUT_NAMES, *physics, *OPT_IN_NAMES, *built,
            *RESULT_NAMES, *FUEL_NAMES, *hot_gap, "warnings", "error")


BUILT_COLUMNS = _built_columns(_core.ColumnSet.built)
GAPCON_COLUMNS = _built_columns(_core.ColumnSet.gapcon)
# ... and of one whose cases use the pellet at burnup (its inputs after
# GAS_PRESSURE and every column of the hot gap).
AT_BURNUP_COLUMNS = _built_columns(_core.ColumnSet.at_burnup)
_ALL_INPUTS = ALL_INPUT_NAMES


def _profile(radii, temperatures):
    """The radial profile of a block as a DataFrame, None without one."""
    if not temperatures:
        return None
    return pd.DataFrame({"r_over_R": radii, "T": temperatures})


def _block(name, values, pellet):
    if values is None:
        return None
    if pellet is None:
        return Block(name, values)
    extras = {key: pellet[key] for key in FUEL_NAMES[1:]}
    extras["profile"] = _profile(pellet["profile_radii"], pellet["profile"])
    extras.update(pellet["hot_gap"])
    return Block(name, values, extras)


def _case_or_reference(case, what):
    if case is None:
        return Case()
    if not isinstance(case, Case):
        raise TypeError(f"{what} must be a rodheat.Case, not {type(case).__name__}")
    return case


def solve(case=None, /, *, units="us", profile_points=21, **quantities):
    """Solves one case and returns its Result.

    The case is `case` (a Case; the reference rod when not given) with the
    quantities given as keywords by report name or alias (``QLIN=8``,
    ``heat_rate=8``, ``BURNUP=40``), and the physics options
    (``interior``, ``radiation``, ``fuel_conductivity``,
    ``cladding_conductivity``, ``gas_conductivity``, ``gap_conductance``, or
    the preset ``physics="modern"``). Keyword values and the results are in `units`,
    "us" (the model's) or "si". With the integral interior each gap model's
    ``profile`` holds the temperatures at `profile_points` radii.

    Raises InputError for an input no rod can have and ModelError for an
    arithmetic fault; warnings (ConvergenceWarning, MeltingWarning,
    WideGapWarning) go through the warnings module and stay in
    ``result.warnings``.
    """
    case = _case_or_reference(case, "case").replace(units=units, **quantities)
    system = unit_system(units)
    points = whole_number("profile_points", profile_points, count=True)
    if not 2 <= points <= _core.most_profile_points:
        raise InputError(f"profile_points must be from 2 to {_core.most_profile_points}, "
                         f"not {points}", "profile_points")
    solved = _core.solve(case.values(), physics_choice(case), system, points)
    if solved["error"] is not None:
        raise_case_error(solved["error"])
    for kind, text in solved["warnings"]:
        warnings.warn(text, WARNING_CATEGORIES[kind], stacklevel=2)
    blocks = {name: _block(name, solved[name], solved["pellet"].get(name))
              for name in ("cladding", *MODEL_NAMES)}
    texts = [text for _kind, text in solved["warnings"]]
    return Result(case=case, units=system.name, warnings=texts, TMELT=solved["TMELT"], **blocks)


def _input_arrays(named_values, what):
    """(position, float64 values) of each named input, one name per quantity."""
    arrays = {}
    for key, values in named_values:
        index = input_index(key)
        name = _ALL_INPUTS[index]
        if index in arrays:
            raise TypeError(f"{name} is given twice")
        values = real_values(name, values)
        if values.size == 0:
            raise ValueError(f"{key} has no values")
        arrays[index] = values
    if not arrays:
        raise ValueError(f"no input quantity to {what}")
    return list(arrays.items())


def _texts(texts, codes):
    """A text column from its distinct texts and a position per row."""
    return np.array(texts, dtype=object)[codes]


def _frame(solved, titles, units, stacklevel):
    """The DataFrame of a solved table in `units` (a UnitSystem), and one
    summary warning per kind."""
    summary = solved.pop("summary")
    warning_texts = solved.pop("warning_texts")
    error_texts = [None, *solved.pop("error_texts")[1:]]
    cases = solved["case"]
    columns = {
        **solved,
        "title": titles[cases - 1] if isinstance(titles, np.ndarray) else titles,
        "model": _texts(MODEL_NAMES, solved["model"]),
        "warnings": _texts(warning_texts, solved["warnings"]),
        "error": _texts(error_texts, solved["error"]),
    }
    for name in PHYSICS_NAMES:
        if name in solved:
            columns[name] = _texts(getattr(_core, f"{name}_names"), solved[name])
    names = (AT_BURNUP_COLUMNS if ALL_INPUT_NAMES[-1] in solved
             else GAPCON_COLUMNS if "gap_models" in solved
             else BUILT_COLUMNS if BUILT_NAMES[0] in solved
             else FUEL_COLUMNS if "TMELT" in solved else COLUMNS)
    frame = pd.DataFrame({name: columns[name] for name in names}, copy=False)
    frame.attrs["units"] = units.name
    _warn_summary(summary, count=int(cases[-1]), stacklevel=stacklevel + 1)
    return frame


def _warn_summary(summary, count, stacklevel):
    categories = {**WARNING_CATEGORIES, "error": CaseErrorWarning}
    for kind, (cases, first, text) in summary.items():
        if cases:
            where = "its row carries" if cases == 1 else "their rows carry"
            note = f"; {where} the error" if kind == "error" else ""
            warnings.warn(f"{cases} of {count} cases (first: case {first}: {text}){note}",
                          categories[kind], stacklevel=stacklevel + 1)


# What a row of a table takes while it is made: each column 8 bytes a row
# (float64, int64 or a reference), held twice while the DataFrame gathers
# the columns of a type into one block.
_BYTES_PER_ROW = 2 * 8 * len(COLUMNS)


def _check_table_size(cases, advice):
    """Refuses a table of `cases` that would not fit in the memory free, as
    the library judges it for its own tables (TableSizeError)."""
    rows = cases * len(MODEL_NAMES)
    _core.check_table_memory(float(rows * _BYTES_PER_ROW),
                             f"a table of {cases:,} cases ({rows:,} rows)", advice)


@contextlib.contextmanager
def _progress_bar(shown, total):
    """What the library calls with the number of cases solved: a progress bar
    on standard error with the rate and the time left, when `shown`."""
    if not shown:
        yield None
        return
    with tqdm(total=total, unit="case", unit_scale=True, file=sys.stderr,
              dynamic_ncols=True) as bar:
        yield lambda done: bar.update(done - bar.n)


def _with_physics(base, physics, options):
    """The base case (the reference rod when None) with the physics given."""
    return _case_or_reference(base, "base").replace(physics=physics, **options)


def sweep(base=None, /, *, units="us", physics=None, interior=None, radiation=None,
          fuel_conductivity=None, cladding_conductivity=None, gas_conductivity=None,
          gap_conductance=None, gap_state=None, gap_models=None, jobs=None, progress=False, **axes):
    """Solves the cartesian product of the given values over a base case.

    ``sweep(base, QLIN=np.linspace(2, 16, 8), GAP=[0.004, 0.006])`` varies
    each named quantity (report name or alias, values in `units`) over its
    values; the cases come in the order of nested loops over the keywords as
    given, the last varying fastest, as the ``rodheat sweep`` command orders
    them. Returns a DataFrame with one row per case and gap model (no
    Weisman/McDonald row for a closed gap) and the columns of the command's
    CSV; a failed case's rows carry its error. Cases are solved on `jobs`
    threads (every core when not given); ``progress=True`` shows a progress
    bar. Ctrl-C stops the solve (KeyboardInterrupt). A table too large for
    the memory free is refused (TableSizeError): the ``rodheat sweep``
    command writes one of any size to a file. The physics keywords are those
    of ``solve``.
    """
    base = _with_physics(base, physics, dict(
        interior=interior, radiation=radiation, fuel_conductivity=fuel_conductivity,
        cladding_conductivity=cladding_conductivity, gas_conductivity=gas_conductivity,
        gap_conductance=gap_conductance, gap_state=gap_state, gap_models=gap_models))
    system = unit_system(units)
    arrays = _input_arrays(axes.items(), "sweep")
    threads = jobs_count(jobs)
    cases = math.prod(len(values) for _index, values in arrays)
    _check_table_size(cases, "stream it to a file with the rodheat sweep command "
                             "(rodheat sweep --vary NAME=VALUES ... -o table.csv)")
    with _progress_bar(progress, cases) as report:
        solved = _core.solve_grid(base.values(), physics_choice(base), arrays, system, threads,
                                  report)
    return _frame(solved, base.title, system, stacklevel=2)


def _case_columns(cases):
    """The columns of solve_many for a list of Case, in the model's units."""
    cases = list(cases)
    if not cases:
        raise ValueError("no cases to solve")
    for case in cases:
        if not isinstance(case, Case):
            raise TypeError("solve_many takes columns (a DataFrame or a mapping of names to "
                            f"values) or a list of rodheat.Case, not a list holding "
                            f"{type(case).__name__}")
    names = (*INPUT_NAMES, "title", "interior", "radiation")
    return {name: [getattr(case, name) for case in cases] for name in names}


def _columns_and_base(columns, base, units):
    """The named columns of solve_many, its base case and the units of the
    columns' values."""
    if isinstance(columns, (Mapping, pd.DataFrame)):
        return dict(columns.items()), _case_or_reference(base, "base"), units
    if base is not None:
        raise TypeError("base is for columns; each Case of a list holds all its inputs")
    return _case_columns(columns), Case(), _core.UnitSystem.us


def _physics_codes(texts, chosen, parse, count):
    """The codes of each case's interior (or radiation) form: the one chosen
    for all, or one per case from `texts`."""
    if texts is None:
        return np.full(count, int(parse(chosen)), dtype=np.uint8)
    return np.array([int(parse(text)) for text in texts], dtype=np.uint8)


def solve_many(columns, base=None, *, units="us", physics=None, interior=None, radiation=None,
               fuel_conductivity=None, cladding_conductivity=None, gas_conductivity=None,
               gap_conductance=None, gap_state=None, gap_models=None, jobs=None, progress=False):
    """Solves one case per row of equal-length columns, as a Monte Carlo study
    needs, or each Case of a list (as ``read_cases`` gives them).

    `columns` is a DataFrame or a mapping of input names (report name or
    alias) to arrays in `units`, and may hold "title", "interior" and
    "radiation" columns; inputs not given come from `base` (the reference rod
    when not given). ``interior`` and ``radiation``, when given, apply to
    every case. The fuel physics (``physics``, ``fuel_conductivity``,
    ``cladding_conductivity``, ``gas_conductivity``, ``gap_conductance``) is
    that of the base case
    with these keywords, for every case. Returns the DataFrame of ``sweep``,
    case numbers counting the rows from 1; `jobs`, `progress` and Ctrl-C are
    as for ``sweep``.
    """
    system = unit_system(units)
    items, base, input_units = _columns_and_base(columns, base, system)
    base = base.replace(physics=physics, fuel_conductivity=fuel_conductivity,
                        cladding_conductivity=cladding_conductivity,
                        gas_conductivity=gas_conductivity, gap_conductance=gap_conductance,
                        gap_state=gap_state, gap_models=gap_models)
    titles = items.pop("title", None)
    physics_texts = items.pop("interior", None), items.pop("radiation", None)
    arrays = _input_arrays(items.items(), "solve")
    lengths = {len(values) for _index, values in arrays}
    lengths.update(len(texts) for texts in (titles, *physics_texts) if texts is not None)
    if len(lengths) != 1:
        raise ValueError("every column must have one value per case (the same length)")
    count = lengths.pop()
    if titles is not None:
        titles = np.asarray(titles, dtype=object)
    interiors = _physics_codes(None if interior else physics_texts[0], interior or base.interior,
                               interior_method, count)
    radiations = _physics_codes(None if radiation else physics_texts[1],
                                radiation or base.radiation, radiation_form, count)
    threads = jobs_count(jobs)
    _check_table_size(count, "solve the cases in parts")
    with _progress_bar(progress, count) as report:
        solved = _core.solve_columns(base.values(), physics_choice(base), arrays, interiors,
                                     radiations, count, input_units, system, threads, report)
    return _frame(solved, base.title if titles is None else titles, system, stacklevel=2)


def read_cases(path, units=None):
    """The cases of a labelled TOML case file or of a classic deck, with their
    titles, as a list of Case in the model's units. `units` ("us" or "si")
    are the units of a labelled file that does not name its own."""
    system = None if units is None else unit_system(units)
    try:
        _units, cases = _core.read_case_file(os.fspath(path), system)
    except _core.CaseFileError as error:
        raise CaseFileError(str(error)) from None
    return [Case().replace(**dict(zip(_ALL_INPUTS, values)), **dict(zip(PHYSICS_NAMES, physics)),
                           title=title)
            for title, values, physics in cases]
