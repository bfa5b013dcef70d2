"""The named quantities of a case and its result, as the library names them:
report names, readable aliases, units."""

from . import _core

INPUT_NAMES = tuple(name for name, _alias, _kind, _label in _core.input_quantities)
RESULT_NAMES = tuple(name for name, _kind, _label in _core.result_columns)
MODEL_NAMES = tuple(_core.model_names)
MODEL_TITLES = dict(_core.model_titles)  # "dean": "Dean" ...

_KINDS = {name: kind for name, _alias, kind, _label in _core.input_quantities}
_KINDS.update({name: kind for name, kind, _label in _core.result_columns})
_LABELS = {name: label for name, _alias, _kind, label in _core.input_quantities}
_LABELS.update({name: label for name, _kind, label in _core.result_columns})

# The UO2 melting temperature of the melting warning, in F.
FUEL_MELTING_TEMPERATURE = _core.fuel_melting_temperature


def input_index(name):
    """The position of an input named by its report name or alias (any case,
    '_' for '-'); TypeError for anything else."""
    index = _core.find_input(name) if isinstance(name, str) else None
    if index is None:
        raise TypeError(f"{name!r} is not an input quantity of rodheat")
    return index


def _chosen(parse, text, what, choices):
    value = parse(text) if isinstance(text, str) else None
    if value is None:
        error = ValueError if isinstance(text, str) else TypeError
        raise error(f"{what} must be {choices}, not {text!r}")
    return value


def unit_system(units):
    return _chosen(_core.parse_unit_system, units, "units", '"us" or "si"')


def interior_method(name):
    return _chosen(_core.parse_interior, name, "interior", '"classic" or "integral"')


def radiation_form(name):
    return _chosen(_core.parse_radiation, name, "radiation", '"classic" or "grey-body"')


def unit_of(name, units="us"):
    """The unit of an input or result quantity in a unit system ("F", "kW/m",
    "" for a ratio)."""
    return _core.unit_name(_KINDS[name], unit_system(units))


def measured_unit(name, units="us"):
    """The unit of a quantity measured in one, "" for a ratio, the flag ISS
    and a value taken as entered (PCON, HMEYER ...)."""
    if _KINDS[name] == _core.QuantityKind.as_entered:
        return ""
    return unit_of(name, units)


def label_of(name):
    """What a quantity is, in words: "centre temperature"."""
    return _LABELS[name]


def is_temperature(name):
    return _KINDS.get(name) == _core.QuantityKind.temperature


def melting_temperature(units="us"):
    """The UO2 melting temperature of the melting warning in `units`."""
    return _core.to_units(_core.QuantityKind.temperature, FUEL_MELTING_TEMPERATURE,
                          unit_system(units))
