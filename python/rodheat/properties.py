"""The property correlations alone, vectorised over numpy arrays: with
``units="us"`` temperatures in F and conductivities in BTU/hr-ft-F, with
``units="si"`` in C and W/m-K.

    from rodheat import properties
    properties.fuel_conductivity(np.linspace(500, 3000, 6), model="nfi", burnup=40)
    properties.melting_temperature(burnup=60, gadolinia=5, units="si")
    properties.kelvin(result.TEFF, units=result.attrs["units"])   # a map's TEFF in K

The classic correlations are the model's single-precision functions; nfi
(modified NFI model), matpro (MATPRO Zircaloy-4) and brokaw (Brokaw's He-Xe
mixture rule) are the opt-in ones the physics options choose.
"""

import warnings

import numpy as np

from . import _core
from ._errors import ValidityWarning
from ._quantities import input_index, unit_system


def _model(parse, name, what, choices):
    chosen = parse(name)
    if chosen is None:
        raise ValueError(f"{what} model must be {choices}, not {name!r}")
    return chosen


def _real(name, value):
    """`value` as a float array: TypeError for anything but real numbers (a
    bool or None included)."""
    array = np.asarray(value)
    if array.dtype.kind not in "iuf":
        raise TypeError(f"{name} must be real numbers, not {type(value).__name__} "
                        f"({array.dtype})")
    return array.astype(np.float64, copy=False)


def _warn(lines):
    for line in lines:
        warnings.warn(line, ValidityWarning, stacklevel=3)


def _extremes(array):
    """The least and the greatest value: a correlation's range holds for
    all values between when it holds for them."""
    return (array.min(), array.max()) if array.size else ()


def fuel_conductivity(T, model="classic", burnup=0, gadolinia=0, density=0.95, units="us"):
    """Fuel conductivity at T: "classic", or "nfi" at a burnup (GWd/tU),
    Gd2O3 content (wt %) and density (fraction of theoretical).

    A value no correlation takes (T at or below absolute zero, a negative
    burnup, a density outside (0, 1] ...) raises InputError naming it; T
    outside the range of solid fuel, and for "nfi" a state beyond its
    qualification, warn (ValidityWarning)."""
    chosen = _model(_core.parse_fuel_conductivity, model, "fuel", '"classic" or "nfi"')
    system = unit_system(units)
    T, burnup = _real("T", T), _real("burnup", burnup)
    gadolinia, density = _real("gadolinia", gadolinia), _real("density", density)
    values = _core.fuel_conductivity(chosen, T, burnup, gadolinia, density, system)
    for temperature in _extremes(T):
        _warn(_core.fuel_warnings(chosen, temperature, burnup.max(), gadolinia.max(),
                                  density.min(), system))
    return values


def cladding_conductivity(T, model="classic", ISS=0, units="us"):
    """Cladding conductivity at T: the "classic" line of the cladding flag ISS
    (1 stainless steel, 0 Zircaloy), or "matpro" Zircaloy-4. Errors and
    warnings as for fuel_conductivity, T beyond the cladding's melting point
    warning."""
    chosen = _model(_core.parse_cladding_conductivity, model, "cladding",
                    '"classic" or "matpro"')
    system = unit_system(units)
    T, flags = _real("T", T), _real("ISS", ISS)
    values = _core.cladding_conductivity(chosen, T, ISS, system)
    for temperature in _extremes(T):
        for flag in np.unique(flags):
            _warn(_core.cladding_warnings(chosen, temperature, int(flag), system))
    return values


def gas_conductivity(T, model="classic", XHE=1, XXE=0, units="us"):
    """He-Xe gap gas conductivity at T and mole fractions XHE, XXE:
    "classic" or "brokaw". Errors and warnings as for fuel_conductivity."""
    chosen = _model(_core.parse_gas_conductivity, model, "gas", '"classic" or "brokaw"')
    system = unit_system(units)
    T = _real("T", T)
    values = _core.gas_conductivity(chosen, T, _real("XHE", XHE), _real("XXE", XXE), system)
    for temperature in _extremes(T):
        _warn(_core.gas_warnings(chosen, temperature, system))
    return values


def melting_temperature(burnup=0, gadolinia=0, units="us"):
    """UO2 melting temperature at a burnup (GWd/tU) and Gd2O3 content (wt %);
    a negative or non-finite one raises InputError."""
    return _core.melting_temperature(_real("burnup", burnup), _real("gadolinia", gadolinia),
                                     unit_system(units))


def fuel_thermal_growth(T, units="us"):
    """The UO2 pellet's free thermal growth from 300 K to T (F, or C with
    ``units="si"``): the MATPRO strain, as gap_state="as-fabricated" sums it."""
    return _core.fuel_thermal_growth(_real("T", T), unit_system(units))


def cladding_thermal_growth(T, units="us"):
    """The Zircaloy cladding's diametral thermal growth from 300 K to T
    (MATPRO); NaN above 1073.15 K, the end of its range."""
    return _core.cladding_thermal_growth(_real("T", T), unit_system(units))


def relocation(heat_rate, burnup=0, units="us"):
    """The pellet's relocation (FRAPCON-3.5 GT model) as a fraction of the
    cold radial gap, at a local heat rate (kW/ft, or kW/m) and burnup (GWd/tU)."""
    return _core.relocation(_real("heat_rate", heat_rate), _real("burnup", burnup),
                            unit_system(units))


def densification(burnup, resintering=100, density=0.95):
    """The pellet's linear densification strain (negative) at a burnup
    (GWd/tU), as FRAPCON-4 evaluates it, for a resintering density gain
    (kg/m3) and a density (fraction of theoretical)."""
    return _core.densification(_real("burnup", burnup), _real("resintering", resintering),
                               _real("density", density))


def solid_swelling(burnup, density=0.95, gadolinia=0):
    """The pellet's linear swelling strain by solid fission products at a
    burnup (GWd/tU); gadolinia-bearing fuel swells from zero burnup."""
    return _core.solid_swelling(_real("burnup", burnup), _real("density", density),
                                _real("gadolinia", gadolinia))


def gaseous_swelling(T, burnup, units="us"):
    """The pellet's linear swelling strain by fission gas at T (F, or C) and
    a burnup (GWd/tU): none below 40 GWd/tU or outside 960-1832 C."""
    return _core.gaseous_swelling(_real("T", T), _real("burnup", burnup), unit_system(units))


def contact_conductance(pressure, T, burnup=0, density=0.95, pellet_roughness=None,
                        cladding_roughness=None, units="us"):
    """The solid-contact conductance of a closed gap (BTU/hr-ft2-F, or W/m2K)
    at a contact pressure (psia, or MPa), both surfaces at T: NFI fuel at its
    burnup and density, MATPRO Zircaloy-4 and its Meyer hardness, the
    roughnesses in micro-inch (um), the reference rod's when not given."""
    system = unit_system(units)

    def reference(name):
        value = _core.default_inputs[input_index(name)]
        return _core.to_units(_core.QuantityKind.roughness, value, system)

    pellet = reference("RPEL") if pellet_roughness is None else pellet_roughness
    cladding = reference("RCLAD") if cladding_roughness is None else cladding_roughness
    return _core.contact_conductance(_real("pressure", pressure), _real("T", T),
                                     _real("burnup", burnup), _real("density", density),
                                     _real("pellet_roughness", pellet),
                                     _real("cladding_roughness", cladding), system)


def kelvin(T, units="us"):
    """Temperatures in F (or C with ``units="si"``) in kelvin, as a neutronics
    code takes them: a number, a numpy array, or an xarray DataArray, whose
    dimensions and coordinates are kept (a map's TEFF, for Doppler feedback)."""
    system = unit_system(units)
    if hasattr(T, "dims") and hasattr(T, "copy"):  # an xarray DataArray
        return T.copy(data=_core.kelvin(T.values, system))
    return _core.kelvin(T, system)
