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

from . import _core
from ._quantities import unit_system


def _model(parse, name, what, choices):
    chosen = parse(name)
    if chosen is None:
        raise ValueError(f"{what} model must be {choices}, not {name!r}")
    return chosen


def fuel_conductivity(T, model="classic", burnup=0, gadolinia=0, density=0.95, units="us"):
    """Fuel conductivity at T: "classic", or "nfi" at a burnup (GWd/tU),
    Gd2O3 content (wt %) and density (fraction of theoretical)."""
    chosen = _model(_core.parse_fuel_conductivity, model, "fuel", '"classic" or "nfi"')
    return _core.fuel_conductivity(chosen, T, burnup, gadolinia, density, unit_system(units))


def cladding_conductivity(T, model="classic", ISS=0, units="us"):
    """Cladding conductivity at T: the "classic" line of the cladding flag ISS
    (1 stainless steel, 0 Zircaloy), or "matpro" Zircaloy-4."""
    chosen = _model(_core.parse_cladding_conductivity, model, "cladding",
                    '"classic" or "matpro"')
    return _core.cladding_conductivity(chosen, T, ISS, unit_system(units))


def gas_conductivity(T, model="classic", XHE=1, XXE=0, units="us"):
    """He-Xe gap gas conductivity at T and mole fractions XHE, XXE:
    "classic" or "brokaw"."""
    chosen = _model(_core.parse_gas_conductivity, model, "gas", '"classic" or "brokaw"')
    return _core.gas_conductivity(chosen, T, XHE, XXE, unit_system(units))


def melting_temperature(burnup=0, gadolinia=0, units="us"):
    """UO2 melting temperature at a burnup (GWd/tU) and Gd2O3 content (wt %)."""
    return _core.melting_temperature(burnup, gadolinia, unit_system(units))


def kelvin(T, units="us"):
    """Temperatures in F (or C with ``units="si"``) in kelvin, as a neutronics
    code takes them: a number, a numpy array, or an xarray DataArray, whose
    dimensions and coordinates are kept (a map's TEFF, for Doppler feedback)."""
    system = unit_system(units)
    if hasattr(T, "dims") and hasattr(T, "copy"):  # an xarray DataArray
        return T.copy(data=_core.kelvin(T.values, system))
    return _core.kelvin(T, system)
