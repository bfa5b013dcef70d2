"""rodheat.properties at values no correlation takes (an InputError or a
TypeError naming the quantity) and beyond a correlation's range (a
ValidityWarning), never an abort or a number without a word."""

import warnings

import numpy as np
import pytest

import rodheat
from rodheat import properties


@pytest.mark.parametrize("call, error, text", [
    (lambda: properties.gas_conductivity(-500), rodheat.InputError,
     r"T must lie above absolute zero \(-459.67 F\)"),
    (lambda: properties.fuel_conductivity(None), TypeError, "T must be real numbers"),
    (lambda: properties.fuel_conductivity(True), TypeError, "T must be real numbers"),
    (lambda: properties.fuel_conductivity(500, model="nfi", density=2), rodheat.InputError,
     "density must be greater than 0 and at most 1, not 2"),
    (lambda: properties.fuel_conductivity(500, model="nfi", burnup=-1), rodheat.InputError,
     "burnup must be finite and 0 or more"),
    (lambda: properties.fuel_conductivity(500, model="nfi", burnup=np.nan), rodheat.InputError,
     "burnup"),
    (lambda: properties.fuel_conductivity(-500, model="nfi", units="si"), rodheat.InputError,
     r"above absolute zero \(-273.15 C\)"),
    (lambda: properties.fuel_conductivity([500, 1e39]), rodheat.InputError, "at most"),
    (lambda: properties.gas_conductivity(500, XHE=0.7, XXE=0.7), rodheat.InputError, "XXE"),
    (lambda: properties.cladding_conductivity(500, ISS=2), rodheat.InputError, "ISS"),
    (lambda: properties.melting_temperature(burnup=-1), rodheat.InputError, "burnup"),
])
def test_values_no_correlation_takes_are_refused_by_name(call, error, text):
    with pytest.raises(error, match=text) as raised:
        call()
    if error is rodheat.InputError:
        assert raised.value.quantity in text or raised.value.quantity in str(raised.value)


@pytest.mark.parametrize("call, text", [
    (lambda: properties.cladding_conductivity(3500, model="matpro", units="si"),
     "cladding_matpro: T above 1824.85 C, the melting point of Zircaloy-4"),
    (lambda: properties.cladding_conductivity(3000, ISS=1), "cladding_classic_stainless"),
    (lambda: properties.fuel_conductivity(np.linspace(1000, 6000, 6)),
     "fuel_classic: T above 5144 F"),
    (lambda: properties.fuel_conductivity(1000, model="nfi", density=0.85),
     "fuel_nfi: DENSITY below 0.9"),
    (lambda: properties.gas_conductivity(0, model="brokaw"), "gas_brokaw: T below 80.33 F"),
])
def test_values_beyond_a_correlation_warn(call, text):
    with pytest.warns(rodheat.ValidityWarning, match=text):
        value = call()
    assert np.all(np.isfinite(value))


def test_values_within_every_range_do_not_warn():
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        properties.fuel_conductivity(np.linspace(500, 3000, 6), model="nfi", burnup=40)
        properties.cladding_conductivity(700, model="matpro")
        properties.gas_conductivity(1000, model="brokaw", XHE=0.9, XXE=0.1)


def test_the_pellet_at_burnup_properties_follow_the_command():
    from rodheat import properties
    import numpy as np
    burnups = np.array([0.5, 1, 5, 10])
    strains = properties.densification(burnups)
    assert (np.diff(strains) <= 0).all() and strains[-1] == pytest.approx(-0.0032014, rel=1e-4)
    assert properties.solid_swelling(5) == 0 < properties.solid_swelling(5, gadolinia=2)
    assert properties.gaseous_swelling(1200, 45, units="si") == pytest.approx(5.45e-3, rel=1e-12)
    solid = properties.contact_conductance([0, 1, 10], 400, units="si")
    assert solid[0] == 0 < solid[1] < solid[2]
    with pytest.raises(rodheat.InputError, match="resintering"):
        properties.densification(1, resintering=1000)
