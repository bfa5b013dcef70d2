"""Solving cases: one at a time into a Result, many at once into a DataFrame."""

import os
import warnings

import numpy as np
import pandas as pd

from . import _core
from ._case import Case
from ._errors import WARNING_CATEGORIES, CaseErrorWarning, CaseFileError, raise_case_error
from ._quantities import INPUT_NAMES, MODEL_NAMES, RESULT_NAMES, input_index
from ._quantities import interior_method, radiation_form, unit_system
from ._result import Block, Result

# The columns of a table of cases, as the CSV of the rodheat commands has them.
COLUMNS = ("case", "title", "model", *INPUT_NAMES, "interior", "radiation", *RESULT_NAMES,
           "warnings", "error")


def _physics(case):
    return interior_method(case.interior), radiation_form(case.radiation)


def solve(case=None, /, *, units="us", **quantities):
    """Solves one case and returns its Result.

    The case is `case` (a Case; the reference rod when not given) with the
    quantities given as keywords by report name or alias (``QLIN=8``,
    ``heat_rate=8``), and ``interior``/``radiation`` to choose the physics.
    Keyword values and the results are in `units`, "us" (the model's) or "si".

    Raises InputError for an input no rod can have and ModelError for an
    arithmetic fault; warnings (ConvergenceWarning, MeltingWarning,
    WideGapWarning) go through the warnings module and stay in
    ``result.warnings``.
    """
    case = (Case() if case is None else case).replace(units=units, **quantities)
    system = unit_system(units)
    solved = _core.solve(case.values(), *_physics(case), system)
    if solved["error"] is not None:
        raise_case_error(solved["error"])
    for kind, text in solved["warnings"]:
        warnings.warn(text, WARNING_CATEGORIES[kind], stacklevel=2)
    blocks = {name: None if solved[name] is None else Block(name, solved[name])
              for name in ("cladding", *MODEL_NAMES)}
    return Result(case=case, units=system.name, warnings=[text for _kind, text in solved["warnings"]],
                  **blocks)


def _jobs(jobs):
    if jobs is None:
        return 0
    if int(jobs) != jobs or jobs < 0:
        raise ValueError(f"jobs must be a whole number, 0 or more (0: every core), not {jobs!r}")
    return int(jobs)


def _input_arrays(named_values, what):
    """(position, float64 values) of each named input, one name per quantity."""
    arrays = {}
    for key, values in named_values:
        index = input_index(key)
        if index in arrays:
            raise TypeError(f"{INPUT_NAMES[index]} is given twice")
        values = np.atleast_1d(np.asarray(values, dtype=np.float64))
        if values.ndim != 1:
            raise ValueError(f"the values of {key} must be one-dimensional")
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
        "interior": _texts(_core.interior_names, solved["interior"]),
        "radiation": _texts(_core.radiation_names, solved["radiation"]),
        "warnings": _texts(warning_texts, solved["warnings"]),
        "error": _texts(error_texts, solved["error"]),
    }
    frame = pd.DataFrame({name: columns[name] for name in COLUMNS}, copy=False)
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


def sweep(base=None, /, *, units="us", interior=None, radiation=None, jobs=None, **axes):
    """Solves the cartesian product of the given values over a base case.

    ``sweep(base, QLIN=np.linspace(2, 16, 8), GAP=[0.004, 0.006])`` varies
    each named quantity (report name or alias, values in `units`) over its
    values; the cases come in the order of nested loops over the keywords as
    given, the last varying fastest, as the ``rodheat sweep`` command orders
    them. Returns a DataFrame with one row per case and gap model (no
    Weisman/McDonald row for a closed gap) and the columns of the command's
    CSV; a failed case's rows carry its error. Cases are solved on `jobs`
    threads (every core when not given).
    """
    base = (Case() if base is None else base).replace(interior=interior, radiation=radiation)
    system = unit_system(units)
    solved = _core.solve_grid(base.values(), *_physics(base), _input_arrays(axes.items(), "sweep"),
                              system, _jobs(jobs))
    return _frame(solved, base.title, system, stacklevel=2)


def solve_many(columns, base=None, *, units="us", interior=None, radiation=None, jobs=None):
    """Solves one case per row of equal-length columns, as a Monte Carlo study
    needs.

    `columns` is a DataFrame or a mapping of input names (report name or
    alias) to arrays in `units`, and may hold a "title" column; inputs not
    given come from `base` (the reference rod when not given). Returns the
    DataFrame of ``sweep``, case numbers counting the rows from 1.
    """
    base = (Case() if base is None else base).replace(interior=interior, radiation=radiation)
    items = dict(columns.items())
    titles = items.pop("title", None)
    arrays = _input_arrays(items.items(), "solve")
    lengths = {len(values) for _index, values in arrays}
    if titles is not None:
        titles = np.asarray(titles, dtype=object)
        lengths.add(len(titles))
    if len(lengths) != 1:
        raise ValueError("every column must have one value per case (the same length)")
    system = unit_system(units)
    solved = _core.solve_columns(base.values(), *_physics(base), arrays, lengths.pop(), system,
                                 _jobs(jobs))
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
    return [Case().replace(**dict(zip(INPUT_NAMES, values)), interior=interior,
                           radiation=radiation, title=title)
            for title, values, interior, radiation in cases]
