"""Case: the nineteen inputs of one case, with the reference rod as defaults."""

import dataclasses

from . import _core
from ._errors import InputError
from ._quantities import INPUT_NAMES, input_index, interior_method, radiation_form, unit_system
from ._values import real_number

_ISS = "ISS"
_US = _core.UnitSystem.us
_PHYSICS = {"interior": (interior_method, _core.interior_names),
            "radiation": (radiation_form, _core.radiation_names)}


def _flag(value):
    """ISS as the integer it must be; a fraction or NaN is refused with the
    library's own words."""
    if value.is_integer():
        return int(value)
    values = list(_core.default_inputs)
    values[INPUT_NAMES.index(_ISS)] = value
    problem = dict(_core.input_problems(values))[_ISS]
    raise InputError(f"{problem}, not {value!r}", _ISS)


def _model_value(index, value):
    """An input as the case keeps it, in the model's units: the shortest
    decimal of its single-precision value, as the model takes it (0.36 for
    0.36000001430511475); ISS an integer."""
    if INPUT_NAMES[index] == _ISS:
        return _flag(value)
    return _core.shown_input(index, value, _US)


def _fields(given, units):
    """The fields of a case from keywords: quantities by report name or alias
    with values in `units`, and ``interior``, ``radiation`` and ``title``
    (None leaves them as they are)."""
    system = unit_system(units)
    fields = {}
    for key, value in given.items():
        if key in _PHYSICS:
            if value is not None:
                parse, names = _PHYSICS[key]
                fields[key] = names[int(parse(value))]
        elif key == "title":
            if value is not None and not isinstance(value, str):
                raise TypeError(f"title must be a str, not {type(value).__name__}")
            if value is not None:
                fields[key] = value
        else:
            index = input_index(key)
            name = INPUT_NAMES[index]
            if name in fields:
                raise TypeError(f"{name} is given twice")
            fields[name] = _model_value(
                index, _core.model_input(index, real_number(name, value), system))
    return fields


def _made(fields):
    case = object.__new__(Case)
    for name, value in fields.items():
        object.__setattr__(case, name, value)
    return case


def _init(self, *, units="us", **quantities):
    for name, value in {**_DEFAULTS, **_fields(quantities, units)}.items():
        object.__setattr__(self, name, value)


def _replace(self, units="us", **changes):
    """A copy with changes. Quantities are named by report name or alias
    (``QLIN=8``, ``heat_rate=8``) with values in `units`; ``interior``,
    ``radiation`` and ``title`` may change too (None keeps the value)."""
    return _made({**vars(self), **_fields(changes, units)})


def _values(self):
    """The nineteen inputs in the model's units, in case-record order."""
    return [getattr(self, name) for name in INPUT_NAMES]


def _inputs(self, units="us"):
    """The inputs by report name, in `units`."""
    system = unit_system(units)
    return {name: _core.shown_input(index, getattr(self, name), system)
            for index, name in enumerate(INPUT_NAMES)}


_DEFAULTS = {name: _model_value(index, default)
             for index, (name, default) in enumerate(zip(INPUT_NAMES, _core.default_inputs))}
_DEFAULTS.update(interior="classic", radiation="classic", title="")


def _case_fields():
    return [(name, int if name == _ISS else (float if name in INPUT_NAMES else str),
             dataclasses.field(default=default))
            for name, default in _DEFAULTS.items()]


Case = dataclasses.make_dataclass(
    "Case", _case_fields(), frozen=True, init=False,
    namespace={
        "__doc__": """One case: the nineteen inputs by their report names (QLIN ... GAP),
in the model's units (kW/ft, BTU/hr-ft2-F, F, in, micro-inch), the physics
(``interior``: "classic" or "integral"; ``radiation``: "classic" or
"grey-body") and a title. The defaults are the reference rod: a PWR-like
Zircaloy rod at 6 kW/ft with a helium-filled open gap of 0.006 in.

Quantities are given as keywords by report name or alias, with values in
`units` ("us", the model's, or "si"); each must be a real number.

    case = rodheat.Case(QLIN=8)
    metric = rodheat.Case(units="si", heat_rate=30, coolant_temperature=300)
    hotter = case.replace(heat_rate=10)          # aliases, and
    metric = case.replace(units="si", QLIN=30)   # values in SI
""",
        "__init__": _init,
        "replace": _replace,
        "values": _values,
        "inputs": _inputs,
    })
Case.__module__ = "rodheat"
