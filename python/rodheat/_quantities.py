"""The named quantities of a case and its result, as the library names them:
report names, readable aliases, units."""

from . import _core

INPUT_NAMES = tuple(name for name, _alias, _kind, _label in _core.input_quantities)
# The inputs of the opt-in fuel physics and the correlation factors.
OPT_IN_NAMES = tuple(name for name, _alias, _kind, _label in _core.opt_in_quantities)
# The inputs of the rod as built and of the textbook modes.
BUILT_NAMES = tuple(name for name, _alias, _kind, _label in _core.built_quantities)
# Every input, in the library's order: the nineteen of the case record, the
# opt-in ones, then the built ones.
ALL_INPUT_NAMES = (*INPUT_NAMES, *OPT_IN_NAMES, *BUILT_NAMES)
RESULT_NAMES = tuple(name for name, _kind, _label in _core.result_columns)
# The hot gap of gap_state = as-fabricated: GAP_HOT, its parts, GAP_CLOSED.
HOT_GAP_NAMES = tuple(name for name, _kind, _label in _core.hot_gap_columns)
# TMELT, then the pellet temperatures each gap model adds: TAVG, TEFF, MARGIN.
FUEL_NAMES = tuple(name for name, _kind, _label in _core.fuel_columns)
# The physics options of a case, each at its first choice unless the case opts in.
PHYSICS_NAMES = tuple(_core.physics_options)
MODEL_NAMES = tuple(_core.model_names)
# The classic three gap models, which every case has (Weisman/McDonald for an
# open gap); gapcon follows them where a case asks for every gap model.
CLASSIC_MODEL_NAMES = tuple(_core.classic_model_names)
MODEL_TITLES = dict(_core.model_titles)  # "dean": "Dean" ...

_INPUTS = (*_core.input_quantities, *_core.opt_in_quantities, *_core.built_quantities)
_RESULTS = (*_core.result_columns, *_core.fuel_columns, *_core.hot_gap_columns)
_KINDS = {name: kind for name, _alias, kind, _label in _INPUTS}
_KINDS.update({name: kind for name, kind, _label in _RESULTS})
_LABELS = {name: label for name, _alias, _kind, label in _INPUTS}
_LABELS.update({name: label for name, _kind, label in _RESULTS})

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


_PHYSICS_PARSERS = {
    "interior": (_core.parse_interior, '"classic" or "integral"'),
    "radiation": (_core.parse_radiation, '"classic" or "grey-body"'),
    "fuel_conductivity": (_core.parse_fuel_conductivity, '"classic", "nfi" or "constant"'),
    "cladding_conductivity": (_core.parse_cladding_conductivity, '"classic" or "matpro"'),
    "gas_conductivity": (_core.parse_gas_conductivity, '"classic" or "brokaw"'),
    "gap_conductance": (_core.parse_gap_conductance, '"classic" or "fixed"'),
    "gap_state": (_core.parse_gap_state, '"hot" or "as-fabricated"'),
    "gap_models": (_core.parse_gap_models, '"classic" or "all"'),
}


def physics_option(name, text):
    """The library's value of the physics option `name` ("interior" ...)
    given as `text`."""
    parse, choices = _PHYSICS_PARSERS[name]
    return _chosen(parse, text, name, choices)


def interior_method(text):
    return physics_option("interior", text)


def radiation_form(text):
    return physics_option("radiation", text)


def physics_choice(case):
    """The physics options of a case as the library takes them."""
    return tuple(physics_option(name, getattr(case, name)) for name in PHYSICS_NAMES)


def physics_preset(name, ISS):
    """The option names of a preset ("classic", "modern" or
    "best-estimate") for a case with the cladding flag ISS."""
    return _chosen(lambda text: _core.physics_preset(text, ISS), name, "physics",
                   '"classic", "modern" or "best-estimate"')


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
