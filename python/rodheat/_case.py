"""Case: the inputs of one case, with the reference rod as defaults."""

import dataclasses
import math

from . import _core
from ._errors import InputError
from ._quantities import (ALL_INPUT_NAMES, PHYSICS_NAMES, input_index, physics_choice,
                          physics_option, physics_preset, unit_system)
from ._values import real_number

_ISS = "ISS"
# The one input that may be none (None here, NaN to the library): the
# cladding surface temperature given in place of the film.
_OPTIONAL = "TWALL"
_US = _core.UnitSystem.us
_ALL_INPUTS = ALL_INPUT_NAMES


def _flag(value):
    """ISS as the integer it must be; a fraction or NaN is refused with the
    library's own words."""
    if value.is_integer():
        return int(value)
    values = list(_core.default_inputs)
    values[_ALL_INPUTS.index(_ISS)] = value
    problem = dict(_core.input_problems(values))[_ISS]
    raise InputError(f"{problem}, not {value!r}", _ISS)


def _model_value(index, value):
    """An input as the case keeps it, in the model's units: the shortest
    decimal of its single-precision value, as the model takes it (0.36 for
    0.36000001430511475); ISS an integer."""
    if _ALL_INPUTS[index] == _ISS:
        return _flag(value)
    if _ALL_INPUTS[index] == _OPTIONAL and math.isnan(value):
        return None
    return _core.shown_input(index, value, _US)


def _library_value(name, value):
    """An input as the library takes it: NaN for none."""
    return math.nan if value is None else value


def _physics_name(name, value):
    """A physics option's canonical name ("grey-body" for "grey_body")."""
    return getattr(_core, f"{name}_names")[int(physics_option(name, value))]


def _fields(given, units, ISS):
    """The fields of a case from keywords: quantities by report name or alias
    with values in `units`, the physics options, the preset ``physics`` (for
    the cladding flag the case ends with, `ISS` unless given; single options
    given beside it override it) and ``title`` (None leaves them as they
    are)."""
    system = unit_system(units)
    fields = {}
    preset = given.pop("physics", None)
    for key, value in given.items():
        if key in PHYSICS_NAMES:
            if value is not None:
                fields[key] = _physics_name(key, value)
        elif key == "title":
            if value is not None and not isinstance(value, str):
                raise TypeError(f"title must be a str, not {type(value).__name__}")
            if value is not None:
                fields[key] = value
        else:
            index = input_index(key)
            name = _ALL_INPUTS[index]
            if name in fields:
                raise TypeError(f"{name} is given twice")
            if name == _OPTIONAL and value is None:
                fields[name] = None
                continue
            fields[name] = _model_value(
                index, _core.model_input(index, real_number(name, value), system))
    if preset is not None:
        chosen = physics_preset(preset, fields.get(_ISS, ISS))
        fields = {**dict(zip(PHYSICS_NAMES, chosen)), **fields}
    return fields


def _made(fields):
    case = object.__new__(Case)
    for name, value in fields.items():
        object.__setattr__(case, name, value)
    return case


def _init(self, *, units="us", **quantities):
    for name, value in {**_DEFAULTS, **_fields(quantities, units, _DEFAULTS[_ISS])}.items():
        object.__setattr__(self, name, value)


def _replace(self, units="us", **changes):
    """A copy with changes. Quantities are named by report name or alias
    (``QLIN=8``, ``heat_rate=8``) with values in `units`; the physics options
    (``interior``, ``radiation``, ``fuel_conductivity``,
    ``cladding_conductivity``, ``gas_conductivity``, ``gap_conductance``) and ``title`` may change
    too (None keeps the value). ``physics="modern"`` (or "classic") sets every
    physics option by its preset, for the case's cladding; single options
    given beside it override it."""
    return _made({**vars(self), **_fields(changes, units, self.ISS)})


def _values(self):
    """Every input in the model's units: the nineteen of the case record in
    their order, the opt-in ones, then the built ones (a TWALL of None as
    NaN)."""
    return [_library_value(name, getattr(self, name)) for name in _ALL_INPUTS]


def _uses_fuel_physics(self):
    """True when the case uses anything of the opt-in fuel physics: a
    correlation other than classic or an opt-in input away from its default."""
    return _core.uses_fuel_physics(self.values(), physics_choice(self))


def _column_set(self):
    """The columns the case's outputs carry (a ColumnSet): classic, fuel when
    it uses the opt-in fuel physics, built when it uses the rod as built,
    gapcon when it uses the gapcon model."""
    return _core.column_set(self.values(), physics_choice(self))


def _inputs(self, units="us"):
    """The inputs by report name, in `units`: the nineteen of the case record,
    the opt-in ones when the case uses the opt-in fuel physics, and the built
    ones when it uses the rod as built."""
    system = unit_system(units)
    names = _ALL_INPUTS[:_core.shown_input_count(self.column_set())]
    return {name: _core.shown_input(index, _library_value(name, getattr(self, name)), system)
            for index, name in enumerate(names)}


def _physics(self):
    """The physics options by name, the correlations only when the case uses
    the opt-in fuel physics, the built options only when it uses the rod as
    built."""
    names = PHYSICS_NAMES[:_core.shown_option_count(self.column_set())]
    return {name: getattr(self, name) for name in names}


_DEFAULTS = {name: _model_value(index, default)
             for index, (name, default) in enumerate(zip(_ALL_INPUTS, _core.default_inputs))}
# Each physics option's first choice: "classic", or "hot" for gap_state.
_DEFAULTS.update({name: getattr(_core, f"{name}_names")[0] for name in PHYSICS_NAMES}, title="")


def _case_fields():
    return [(name, int if name == _ISS else (float if name in _ALL_INPUTS else str),
             dataclasses.field(default=default))
            for name, default in _DEFAULTS.items()]


Case = dataclasses.make_dataclass(
    "Case", _case_fields(), frozen=True, init=False,
    namespace={
        "__doc__": """One case: the nineteen inputs by their report names (QLIN ... GAP),
in the model's units (kW/ft, BTU/hr-ft2-F, F, in, micro-inch), the opt-in
inputs (BURNUP GWd/tU, GADOLINIA wt %, DENSITY, KAPPA 1/in, and the factors
FUEL_K_FACTOR, CLAD_K_FACTOR, GAP_H_FACTOR; the annular pellet's HOLE in,
the cladding surface TWALL F given in place of the film (None: none), and the
textbook modes' FUEL_K BTU/hr-ft-F and HGAP_FIXED BTU/hr-ft2-F), the physics
(``interior``: "classic" or "integral"; ``radiation``: "classic" or
"grey-body"; ``fuel_conductivity``: "classic", "nfi" or "constant";
``cladding_conductivity``: "classic" or "matpro"; ``gas_conductivity``:
"classic" or "brokaw"; ``gap_conductance``: "classic" or "fixed"; ``gap_state``:
"hot" or "as-fabricated"; ``gap_models``: "classic" or "all", with gapcon and
its GAS_PRESSURE psia; or the presets ``physics="modern"`` and
``physics="best-estimate"``) and a title. The defaults are the reference rod: a PWR-like
Zircaloy rod at 6 kW/ft with a helium-filled open gap of 0.006 in.

Quantities are given as keywords by report name or alias, with values in
`units` ("us", the model's, or "si"); each must be a real number.

    case = rodheat.Case(QLIN=8)
    metric = rodheat.Case(units="si", heat_rate=30, coolant_temperature=300)
    hotter = case.replace(heat_rate=10)          # aliases, and
    metric = case.replace(units="si", QLIN=30)   # values in SI
    burnt = case.replace(physics="modern", BURNUP=40)
""",
        "__init__": _init,
        "replace": _replace,
        "values": _values,
        "inputs": _inputs,
        "physics": _physics,
        "uses_fuel_physics": _uses_fuel_physics,
        "column_set": _column_set,
    })
Case.__module__ = "rodheat"
