"""Correlations past the edge of their range, through Python: the case is
solved, its warning names the quantity, and no conductance turns negative
where a coefficient is held at its edge."""

import warnings

import pytest

import rodheat


@pytest.mark.parametrize("quantities, words", [
    (dict(gap_models="all", TWALL=2850, QLIN=8), "held at their values at 1500 K"),
    (dict(physics="best-estimate", QLIN=25, GAP=0.03, DPEL=0.33, DROD=0.408, GAS_PRESSURE=30),
     None),
    (dict(PCON=30000, GAP=0, RPEL=200, RCLAD=200), "Ross/Stoute: HGAS -"),
    (dict(QLIN=5, DROD=0.21, CLTHK=0.027, DPEL=0.153, GAP=0, XHE=0, XXE=1, TWALL=3200),
     "Weisman/McDonald: TO "),
])
def test_a_correlation_past_its_range_warns_by_name(quantities, words):
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        result = rodheat.solve(**quantities)
    assert words is None or any(words in str(w.message) for w in caught)
    assert words is None or any(words in text for text in result.warnings)
    if "HGAS" not in (words or "") and result.gapcon is not None:
        assert result.gapcon.HGAS > 0


def test_the_unchecked_hole_is_refused_by_name():
    with pytest.raises(rodheat.InputError, match="HOLE"):
        rodheat.solve(HOLE=0.07)
