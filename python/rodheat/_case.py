"""Case: the nineteen inputs of one case, with the reference rod as defaults."""

import dataclasses

from . import _core
from ._quantities import INPUT_NAMES, input_index, interior_method, radiation_form, unit_system

_ISS = "ISS"
_US = _core.UnitSystem.us


def _model_value(index, value):
    """An input as the case keeps it, in the model's units: the shortest
    decimal of its single-precision value, as the model takes it (0.36 for
    0.36000001430511475); ISS an integer."""
    value = _core.shown_input(index, value, _US)
    return int(value) if INPUT_NAMES[index] == _ISS else value


def _replace(self, units="us", **changes):
    """A copy with changes. Quantities are named by report name or alias
    (``QLIN=8``, ``heat_rate=8``) with values in `units`; ``interior``,
    ``radiation`` and ``title`` may change too (None keeps the value)."""
    system = unit_system(units)
    fields = {}
    for key, value in changes.items():
        if key in ("interior", "radiation", "title"):
            if value is not None:
                fields[key] = value
            continue
        index = input_index(key)
        name = INPUT_NAMES[index]
        if name in fields:
            raise TypeError(f"{name} is given twice")
        fields[name] = _model_value(index, _core.model_input(index, value, system))
    return dataclasses.replace(self, **fields)


def _values(self):
    """The nineteen inputs in the model's units, in case-record order."""
    return [getattr(self, name) for name in INPUT_NAMES]


def _inputs(self, units="us"):
    """The inputs by report name, in `units`."""
    system = unit_system(units)
    return {name: _core.shown_input(index, getattr(self, name), system)
            for index, name in enumerate(INPUT_NAMES)}


def _post_init(self):
    interior_method(self.interior)
    radiation_form(self.radiation)


def _case_fields():
    fields = []
    for index, (name, default) in enumerate(zip(INPUT_NAMES, _core.default_inputs)):
        kind = int if name == _ISS else float
        fields.append((name, kind, dataclasses.field(default=_model_value(index, default))))
    fields += [("interior", str, dataclasses.field(default="classic")),
               ("radiation", str, dataclasses.field(default="classic")),
               ("title", str, dataclasses.field(default=""))]
    return fields


Case = dataclasses.make_dataclass(
    "Case", _case_fields(), frozen=True,
    namespace={
        "__doc__": """One case: the nineteen inputs by their report names (QLIN ... GAP),
in the model's units (kW/ft, BTU/hr-ft2-F, F, in, micro-inch), the physics
(``interior``: "classic" or "integral"; ``radiation``: "classic" or
"grey-body") and a title. The defaults are the reference rod: a PWR-like
Zircaloy rod at 6 kW/ft with a helium-filled open gap of 0.006 in.

    case = rodheat.Case(QLIN=8)
    hotter = case.replace(heat_rate=10)          # aliases, and
    metric = case.replace(units="si", QLIN=30)   # values in SI
""",
        "__post_init__": _post_init,
        "replace": _replace,
        "values": _values,
        "inputs": _inputs,
    })
Case.__module__ = "rodheat"
