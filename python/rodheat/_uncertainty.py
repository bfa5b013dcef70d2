"""Uncertainty studies: inputs drawn from distributions about a case, the case
solved for every draw by the library, and the spread of the outputs under
each gap model with their sensitivity to each input."""

import dataclasses
import os
import warnings

import numpy as np
import pandas as pd

from . import _core
from ._case import Case
from ._cluster import run_chunks
from ._errors import WARNING_CATEGORIES, CaseFileError
from ._life import life_base, life_history
from ._quantities import MODEL_NAMES, input_index, physics_choice, unit_system
from ._solve import read_cases
from ._values import MAX_CHUNK, count_from_one, jobs_count, real_number, whole_number

SUMMARY_COLUMNS = ("model", "output", "count", "mean", "std", "p05", "p50", "p95", "lower_95_95",
                   "upper_95_95", "wilks_rank", "side")
SOBOL_COLUMNS = ("S1", "S1_low", "S1_high", "ST", "ST_low", "ST_high", "sampling_noise")

# Why S1 can come out below 0 or above ST, in words.
SOBOL_NOISE_NOTE = _core.sobol_noise_note


@dataclasses.dataclass(frozen=True)
class UncertaintyResult:
    """The outcome of ``rodheat.uncertainty``, values in `units`:

    - ``samples``: one row per sample and gap model: ``sample`` (from 1),
      ``model``, the uncertain inputs as the cases took them, the outputs;
    - ``summary``: one row per gap model and output: ``count``, ``mean``,
      ``std``, ``p05``, ``p50``, ``p95``, the one-sided 95/95 tolerance limits
      by Wilks' formula ``lower_95_95`` and ``upper_95_95`` (NaN below 59
      samples), the ``wilks_rank`` both are taken at (the lower counted from
      the bottom, the upper from the top), and ``side``, the limit that
      matters: "upper" for a temperature, "lower" for MARGIN, TMELT, a
      conductance or a ratio, "upper" for GAP_HOT and U_CLAD, as a wider
      gap leaves the fuel hotter (``limits_95_95`` has just that limit); a
      case with gap_state "as-fabricated" studies GAP_HOT by default and
      any of HOT_GAP_NAMES when asked, GAP_CLOSED's mean being the fraction
      of runs whose gap closed;
    - ``sensitivity``: one row per gap model, output and uncertain input:
      Spearman's rank correlation, and with Sobol indices ``S1`` and ``ST``
      with their 95 % bootstrap intervals (``_low``, ``_high``) and
      ``sampling_noise``, true where S1 < 0 or S1 > ST: the true indices
      satisfy 0 <= S1 <= ST, so such a value is the noise of a finite design;
      read it by its interval and give more Sobol rows (``SOBOL_NOISE_NOTE``);
    - ``redrawn``: draws the input checks refused and that were drawn again;
      ``failed``: runs that ended with an arithmetic fault;
    - ``warnings``: what the study could not do as asked (an output a gap
      model or a closed gap lacks, a spread fuel input the classic fuel
      conductivity ignores), each also given as a warning when it ran.
    """

    case: Case
    units: str
    samples: pd.DataFrame
    summary: pd.DataFrame
    sensitivity: pd.DataFrame
    redrawn: int
    failed: int
    seed: int
    method: str
    sobol_runs: int
    warnings: tuple = ()

    @property
    def limits_95_95(self):
        """The 95/95 limit that matters per gap model and output: ``model``,
        ``output``, ``side`` and ``limit_95_95``."""
        summary = self.summary
        lower = summary["side"] == "lower"
        limit = summary["upper_95_95"].where(~lower, summary["lower_95_95"])
        return pd.DataFrame({"model": summary["model"], "output": summary["output"],
                             "side": summary["side"], "limit_95_95": limit})


def _width(value, name):
    """(width, relative) of a sigma or half-width: a number or "10%"."""
    if isinstance(value, str):
        width = _core.parse_spread_width(value)
        if width is None:
            raise ValueError(f"the spread of {name} must be a number or a percentage, "
                             f"not {value!r}")
        return width
    return real_number(f"the spread of {name}", value), False


def _pair(value, name):
    """(low, high) of a uniform range or of bounds."""
    if len(value) != 2:
        raise ValueError(f"a range or bounds of {name} must be [low, high], not {value!r}")
    low, high = value
    return real_number(f"the low end of {name}", low), real_number(f"the high end of {name}", high)


def _spread_entry(name, spread, system):
    """The library's form of one spread: ("normal", 0.3), ("normal", "10%"),
    ("uniform", low, high), ("uniform", half_width), or a dict as the TOML
    table writes it, {"normal": 0.3, "bounds": [low, high]}."""
    index = input_index(name)
    if isinstance(spread, dict):
        spread = dict(spread)
        bounds = spread.pop("bounds", None)
        if len(spread) != 1:
            raise ValueError(f"the spread of {name} needs one of normal or uniform")
        ((shape, value),) = spread.items()
        values = tuple(value) if isinstance(value, (list, tuple)) else (value,)
    else:
        shape, *values = spread
        bounds = None
    width, relative, interval = 0.0, False, None
    if shape == "uniform" and len(values) == 2:
        interval = _pair(values, name)
    elif len(values) == 1:
        width, relative = _width(values[0], name)
    else:
        raise ValueError(f"the spread of {name} is ('normal', sigma), ('uniform', low, high) "
                         f"or ('uniform', half_width), not {spread!r}")
    if bounds is not None:
        bounds = _pair(bounds, name)
    return (index, shape, width, relative, interval, bounds, system)


def _study_file(path):
    """The case of a .toml file and its [uncertainty] table, whose values are
    in the file's units (US when it names none)."""
    cases = read_cases(path)
    if len(cases) != 1:
        raise ValueError(f"{path}: an uncertainty study needs a file of exactly one case")
    try:
        file_units, _ = _core.read_case_file(os.fspath(path))
        settings = _core.read_uncertainty(os.fspath(path), unit_system(file_units))
    except _core.CaseFileError as error:
        raise CaseFileError(str(error)) from None
    return cases[0], settings or {}


def _samples_frame(solved):
    inputs, outputs, models = solved["inputs"], solved["outputs"], solved["models"]
    has_row = solved["has_row"].astype(bool)
    sample, model = np.nonzero(has_row)
    columns = {"sample": sample + 1, "model": np.array(models, dtype=object)[model]}
    for i, name in enumerate(inputs):
        columns[name] = solved["sample_inputs"][sample, i]
    for o, name in enumerate(outputs):
        columns[name] = solved["sample_outputs"][sample, model, o]
    return pd.DataFrame(columns)


def _summary_frame(solved):
    rows = [(*record[:8], *(np.nan if limit is None else limit for limit in record[8:10]),
             *record[10:]) for record in solved["summary"]]
    return pd.DataFrame(rows, columns=list(SUMMARY_COLUMNS))


def _sensitivity_frame(solved, with_sobol):
    rows = []
    for model, output, name, spearman, sobol in solved["sensitivity"]:
        row = [model, output, name, spearman]
        if with_sobol:
            row += list(sobol) if sobol is not None else [np.nan] * 6 + [False]
        rows.append(row)
    columns = ["model", "output", "input", "spearman", *(SOBOL_COLUMNS if with_sobol else ())]
    return pd.DataFrame(rows, columns=columns)


def _settings(case, spread, samples, seed, method, sobol, outputs, units):
    """The study's choices: the keywords, else the file's, else the defaults."""
    file_settings = {}
    if isinstance(case, (str, os.PathLike)):
        case, file_settings = _study_file(case)
    system = unit_system(units)
    entries = file_settings.get("spread", [])
    if spread is not None:
        entries = [_spread_entry(name, given, system) for name, given in spread.items()]
    chosen = {
        "samples": samples if samples is not None else file_settings.get("samples", 1000),
        "seed": seed if seed is not None else file_settings.get("seed", 1),
        "method": method if method is not None else file_settings.get("method", "random"),
        "sobol": sobol if sobol is not None else file_settings.get("sobol", 0),
        "outputs": outputs if outputs is not None else file_settings.get("outputs", []),
    }
    return (Case() if case is None else case), entries, chosen


# The runs a task of a study on a cluster solves, unless chosen.
_CHUNK_RUNS = 16384


def _study_chunk(shared, values):
    """The outputs of some runs of a study: a task of its own on a cluster."""
    case, inputs, outputs, units = shared
    return _core.study_outputs(case.values(), physics_choice(case), inputs, values, outputs,
                               unit_system(units), 1)


def _cluster_runner(client, case, chunk):
    """What solves a study's runs as tasks on the cluster of `client`, `chunk`
    runs a task."""
    size = _CHUNK_RUNS if chunk is None else count_from_one("chunk", chunk, MAX_CHUNK)

    def runner(inputs, values, outputs, units):
        runs = values.shape[0]
        solved = np.full((runs, len(MODEL_NAMES), len(outputs)), np.nan)
        has_row = np.zeros((runs, len(MODEL_NAMES)), dtype=np.uint8)
        failed = [0]

        def place(index, result):
            rows = slice(index * size, min(runs, (index + 1) * size))
            solved[rows], has_row[rows] = result[0], result[1]
            failed[0] += result[2]

        pieces = [values[first:first + size] for first in range(0, runs, size)]
        run_chunks(client, _study_chunk, (case, list(inputs), list(outputs), units), pieces,
                   place)
        return solved, has_row, failed[0]

    return runner


def _output_names(outputs):
    """The outputs as a list of names: one name alone is one output."""
    return [outputs] if isinstance(outputs, str) else list(outputs)


def uncertainty(case=None, /, *, spread=None, samples=None, seed=None, method=None, sobol=None,
                outputs=None, units="us", physics=None, interior=None, radiation=None,
                fuel_conductivity=None, cladding_conductivity=None, gas_conductivity=None,
                jobs=None, client=None, chunk=None, life=None, at=None):
    """Draws the uncertain inputs about `case` and solves every draw.

    `case` is a Case (the reference rod when not given) or the path of a
    labelled .toml case file of one case, whose [uncertainty] table gives the
    choices that the keywords do not. `spread` maps input names to
    distributions, values in `units`::

        {"QLIN": ("normal", 0.3),                # sigma in the quantity's unit
         "HFILM": ("normal", "10%"),             # sigma relative to the nominal
         "GAP": ("uniform", 0.005, 0.007),       # low and high
         "RPEL": {"uniform": "25%", "bounds": [10, 60]}}   # truncated

    `samples` Monte Carlo runs (1000), drawn by `method` "random" or "lhs"
    (Latin hypercube) from `seed` (1); `sobol=N` adds Sobol indices from
    Saltelli's design of N rows, N (d + 2) more runs for d inputs. `outputs`
    are result columns (a name or a list of names), the fuel columns TMELT,
    TAVG, TEFF and MARGIN included (default: TO, and TAVG and MARGIN when the
    case uses the fuel physics). The physics keywords are those of ``solve``
    (``physics="modern"`` ...) and change the case's. The same seed gives the
    same numbers as ``rodheat uncertainty``, on any number of `jobs`, and with
    `client` (a ``dask.distributed.Client``), whose workers solve the runs,
    `chunk` runs a task (16,384 unless chosen), while the draws and the
    statistics are made here. Ctrl-C stops a study solved here
    (KeyboardInterrupt). Returns an UncertaintyResult.

    With `life`, a dict of the keywords of ``rodheat.life`` (``times``,
    ``QLIN`` over them, ``FILL_PRESSURE`` ...; one slice), each run is a
    life of `case` (the best-estimate reference rod when not given): a
    spread input given over the times moves its whole history (scaled by the
    run's value over its nominal, the value at the studied step), and the
    outputs, which may be ``FGR``, ``ROD_PRESSURE`` and ``CREEP_STRAIN`` too
    (by default ``FGR`` and ``ROD_PRESSURE`` join the case's), are those of
    the step at day `at` (the last at or before it), or of the last step.
    """
    study = None
    if life is not None:
        if client is not None:
            raise TypeError("a study of a life is solved here: client= is not built for it")
        history, scalars = life_history(units=units, **life)
        case = life_base(case, units, scalars)
        study = (history, None if at is None else real_number("at", at))
    elif at is not None:
        raise TypeError("at= is the day of a life's study: give life= too")
    case, entries, chosen = _settings(case, spread, samples, seed, method, sobol, outputs, units)
    case = case.replace(physics=physics, interior=interior, radiation=radiation,
                        fuel_conductivity=fuel_conductivity,
                        cladding_conductivity=cladding_conductivity,
                        gas_conductivity=gas_conductivity)
    system = unit_system(units)
    sampling = _core.parse_sampling_method(chosen["method"])
    if sampling is None:
        raise ValueError(f'method must be "random" or "lhs", not {chosen["method"]!r}')
    counts = {key: whole_number(key, chosen[key], count=key != "seed")
              for key in ("samples", "seed", "sobol")}
    try:
        solved = _core.uncertainty(case.values(), physics_choice(case), entries,
                                   counts["samples"], counts["seed"], sampling, counts["sobol"],
                                   _output_names(chosen["outputs"]), system, jobs_count(jobs),
                                   None if client is None else _cluster_runner(client, case,
                                                                               chunk), study)
    except _core.SpreadError as error:
        raise ValueError(str(error)) from None
    for kind, text in solved["warnings"]:
        warnings.warn(text, WARNING_CATEGORIES[kind], stacklevel=2)
    frames = [_samples_frame(solved), _summary_frame(solved),
              _sensitivity_frame(solved, with_sobol=counts["sobol"] > 0)]
    for frame in frames:
        frame.attrs["units"] = system.name
    return UncertaintyResult(case=case, units=system.name, samples=frames[0], summary=frames[1],
                             sensitivity=frames[2], redrawn=solved["redrawn"],
                             failed=solved["failed"], seed=counts["seed"],
                             method=chosen["method"], sobol_runs=solved["sobol_runs"],
                             warnings=tuple(text for _, text in solved["warnings"]))


__all__ = ["SOBOL_NOISE_NOTE", "UncertaintyResult", "uncertainty"]
