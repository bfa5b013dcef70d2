"""rodheat: the steady-state radial temperatures of one axial slice of a fuel
rod, on the same C++ model as the rodheat calculator.

    import rodheat
    r = rodheat.solve(QLIN=8, GAP=0.004)          # one case: a Result
    r.dean.TO, r.cladding.TCO, r.weisman_mcdonald  # None for a closed gap
    frame = rodheat.sweep(QLIN=[4, 8, 12], GAP=[0.004, 0.006])   # a DataFrame
    frame = rodheat.solve_many({"GAP": gaps, "HFILM": films})    # one case a row
    cases = rodheat.read_cases("cases.toml")       # or a classic rodheat.in deck
    frame = rodheat.solve_many(cases, progress=True)  # a progress bar on stderr
    rod = rodheat.rod(QAVG=5.5, PEAKING=1.4)        # the whole rod, slice by slice
    rod.summary, rod.slices                          # DataFrames
    result = rodheat.map(QLIN=power_map, BURNUP=burnup_map)   # an xarray Dataset
    study = rodheat.uncertainty(spread={"QLIN": ("normal", 0.3)}, samples=1000)
    study.summary, study.sensitivity               # DataFrames

Inputs are named by their report names (QLIN, HFILM, ... GAP) or readable
aliases (heat_rate, film_coefficient, ...); ``units="si"`` takes and gives
values in kW/m, W/m2K, C, mm, micrometres and W/mK (PCON, ALPHA, EMPC and
HMEYER pass as entered). The opt-in fuel physics takes ``physics="modern"``
or single options (``fuel_conductivity="nfi"``) and the inputs BURNUP,
GADOLINIA, DENSITY and KAPPA; every result has ``TMELT`` and, per gap model,
``TAVG``, ``TEFF`` and ``MARGIN``. Plots are in ``rodheat.plot`` (matplotlib
is loaded on its first use); the property correlations alone in
``rodheat.properties``.
"""

import importlib

from . import _core, properties
from ._case import Case
from ._errors import (AbsentOutputWarning, CaseErrorWarning, CaseFileError, ConvergenceWarning,
                      InputError, MeltingWarning, ModelError, RodheatError, RodheatWarning,
                      SaturationWarning, TableSizeError, UnusedInputWarning, UnusualInputWarning,
                      ValidityWarning, WideGapWarning)
from ._quantities import (CLASSIC_MODEL_NAMES, FUEL_MELTING_TEMPERATURE, FUEL_NAMES,
                          HOT_GAP_NAMES, INPUT_NAMES, MODEL_NAMES, OPT_IN_NAMES, PHYSICS_NAMES,
                          RESULT_NAMES, label_of, melting_temperature, unit_of)
from ._result import Block, Result
from ._life import LIFE_NAMES, LifeWarning, life
from ._map import AS_FABRICATED_MAP_OUTPUTS, DEFAULT_MAP_OUTPUTS, map
from ._rod import ROD_NAMES, Rod, rod
from ._solve import COLUMNS, FUEL_COLUMNS, read_cases, solve, solve_many, sweep
from ._uncertainty import UncertaintyResult, uncertainty

__version__ = _core.version  # the version of the C++ library it was built on

__all__ = [
    "AS_FABRICATED_MAP_OUTPUTS", "AbsentOutputWarning", "Block", "CLASSIC_MODEL_NAMES", "COLUMNS",
    "Case", "CaseErrorWarning", "CaseFileError", "ConvergenceWarning", "DEFAULT_MAP_OUTPUTS",
    "FUEL_COLUMNS", "FUEL_MELTING_TEMPERATURE", "FUEL_NAMES", "HOT_GAP_NAMES", "INPUT_NAMES",
    "InputError", "LIFE_NAMES", "LifeWarning", "MODEL_NAMES", "MeltingWarning", "ModelError", "OPT_IN_NAMES", "PHYSICS_NAMES",
    "RESULT_NAMES", "ROD_NAMES", "Result", "Rod", "RodheatError", "RodheatWarning",
    "SaturationWarning", "TableSizeError", "UncertaintyResult", "UnusedInputWarning",
    "UnusualInputWarning", "ValidityWarning", "WideGapWarning", "label_of", "life", "melting_temperature",
    "properties", "map", "read_cases", "rod", "solve", "solve_many", "sweep", "uncertainty",
    "unit_of",
]


def __getattr__(name):
    # rodheat.plot is imported on first use, and matplotlib with it.
    if name == "plot":
        return importlib.import_module(".plot", __name__)
    raise AttributeError(f"module {__name__!r} has no attribute {name!r}")
