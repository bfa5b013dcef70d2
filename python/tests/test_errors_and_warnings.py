"""Impossible inputs and arithmetic faults raise with what names them; in a
table they become the error column. Warnings go through the warnings module,
once per kind for a table."""

import datetime
import re
import warnings

import numpy as np
import pandas as pd
import pytest
import rodheat


@pytest.mark.parametrize("inputs, quantity", [
    ({"DPEL": 0.5}, "DPEL"),                 # no room in the cladding
    ({"CLTHK": 0.3}, "CLTHK"),               # thicker than half the rod
    ({"helium_fraction": 1.5}, "XHE"),
    ({"HFILM": 0}, "HFILM"),
    ({"ISS": 2}, "ISS"),
    ({"EMFUEL": float("nan")}, "EMFUEL"),
    ({"QLIN": 0}, "QLIN"),
    ({"QLIN": -5}, "QLIN"),
    ({"FDF": -1}, "FDF"),
    ({"XHE": 0.7, "XXE": 0.7}, "XXE"),
    ({"TBULK": -1000}, "TBULK"),             # the gas would be below absolute zero
])
def test_impossible_input_raises_input_error_naming_the_quantity(inputs, quantity):
    with pytest.raises(rodheat.InputError, match=quantity) as raised:
        rodheat.solve(**inputs)
    assert raised.value.quantity == quantity


@pytest.mark.parametrize("inputs, number, text", [
    # Faults of the model's own tests (tests/model_faults_test.cpp).
    ({"PCON": 0, "HMEYER": 0}, 6101, "floating-point error: invalid"),
    ({"PCON": 1000, "RPEL": 0, "RCLAD": 0}, 6103, "floating-point error: divide by zero"),
])
def test_arithmetic_fault_raises_model_error_with_number_and_text(inputs, number, text):
    with pytest.raises(rodheat.ModelError) as raised:
        rodheat.solve(**inputs)
    assert (raised.value.number, raised.value.text) == (number, text)
    assert str(raised.value) == f"M{number}: {text}"


def test_in_a_table_a_failed_case_is_its_error_column():
    with pytest.warns(rodheat.CaseErrorWarning, match="3 of 4 cases") as caught:
        frame = rodheat.sweep(HMEYER=[1, 0], DPEL=[0.36, 0.5])
    assert len(caught) == 1
    errors = frame.drop_duplicates("case").set_index("case")["error"]
    assert errors[1] is None
    assert errors[2].startswith("DPEL ") and errors[4].startswith("DPEL ")
    assert errors[3] == "M6101: floating-point error: invalid"
    assert frame.loc[frame["case"] == 1, "TO"].notna().all()
    # The blocks finished before the fault stay: Dean's, before Ross/Stoute's fault.
    faulted = frame[frame["case"] == 3].set_index("model")["TO"]
    assert faulted.notna().tolist() == [True, False, False]


@pytest.mark.parametrize("inputs, category, text", [
    ({"QLIN": 16}, rodheat.MeltingWarning, "melting point"),
    ({"GAP": 0.02}, rodheat.WideGapWarning, "geometric gap"),
    # The kept regression run tests/regression/heat_rate_300_interior_loops_at_their_limit.
    ({"QLIN": 300}, rodheat.ConvergenceWarning, "Dean: centre temperature TO did not converge"),
    ({"RPEL": 0.5}, rodheat.UnusualInputWarning, "RPEL 0.5 .* check the units"),
    # Under the classic fuel conductivity, that of fresh fuel, burnup changes no temperature.
    ({"BURNUP": 40}, rodheat.UnusedInputWarning,
     "BURNUP 40 GWd/tU is ignored by the classic fuel conductivity"),
    ({"DENSITY": 0.92}, rodheat.UnusedInputWarning, "DENSITY 0.92 is ignored"),
])
def test_warnings_have_their_categories_and_stay_in_the_result(inputs, category, text):
    with pytest.warns(category, match=text):
        result = rodheat.solve(**inputs)
    assert any(re.search(text, warning) for warning in result.warnings)
    assert issubclass(category, rodheat.RodheatWarning)
    assert issubclass(rodheat.RodheatWarning, UserWarning)


def test_an_unusual_input_warns_in_the_units_it_was_given_in():
    with pytest.warns(rodheat.UnusualInputWarning,
                      match="TBULK 1076 F lies outside its usual range 32 to 1000 F"):
        rodheat.solve(TBULK=1076)
    with pytest.warns(rodheat.UnusualInputWarning,
                      match="TBULK 580 C lies outside its usual range 0 to 538 C"):
        rodheat.solve(TBULK=580, units="si")


def test_a_table_warns_once_per_kind():
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        frame = rodheat.sweep(QLIN=[6, 14, 16, 300], GAP=[0.013])
    kinds = sorted(type(w.message).__name__ for w in caught if issubclass(w.category,
                                                                         rodheat.RodheatWarning))
    assert kinds == ["ConvergenceWarning", "MeltingWarning", "UnusualInputWarning",
                     "WideGapWarning"]
    melting = next(w for w in caught if w.category is rodheat.MeltingWarning)
    assert str(melting.message).startswith("3 of 4 cases (first: case 2:")
    assert frame["warnings"].str.contains("geometric gap").all()


def test_a_quiet_case_warns_nothing():
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        assert rodheat.solve().warnings == []
        rodheat.sweep(QLIN=[4, 6])


MASKED = np.ma.masked_array([6.0, 8.0], mask=[False, True])


@pytest.mark.parametrize("call, error, message", [
    # ISS is 0 or 1: a fraction or NaN is not rounded to either.
    (lambda: rodheat.solve(ISS=0.5), rodheat.InputError, r"ISS must be 0 .* not 0\.5"),
    (lambda: rodheat.Case().replace(ISS=-0.5), rodheat.InputError, "ISS must be 0"),
    (lambda: rodheat.solve(ISS=1.9), rodheat.InputError, "ISS must be 0"),
    (lambda: rodheat.Case(ISS=float("nan")), rodheat.InputError, "ISS must be 0"),
    # Anything but a real number, one value at a time ...
    (lambda: rodheat.solve(QLIN="8"), TypeError, "QLIN must be a real number, not '8'"),
    (lambda: rodheat.solve(QLIN=None), TypeError, "QLIN must be a real number, not None"),
    (lambda: rodheat.solve(GAP=True), TypeError, "GAP must be a real number"),
    (lambda: rodheat.solve(heat_rate=8j), TypeError, "QLIN must be a real number"),
    (lambda: rodheat.solve(QLIN=datetime.date(2026, 1, 1)), TypeError, "QLIN must be a real"),
    (lambda: rodheat.solve(QLIN=2**1100), rodheat.InputError, "QLIN must be a real number"),
    # ... and as the values of a table.
    (lambda: rodheat.sweep(QLIN=["8"]), TypeError, "QLIN must be real numbers, not strings"),
    (lambda: rodheat.sweep(QLIN=[True, False]), TypeError, "QLIN must be real numbers"),
    (lambda: rodheat.sweep(QLIN=[6 + 0j]), TypeError, "QLIN must be real numbers"),
    (lambda: rodheat.sweep(QLIN=np.array(["2026-01-01"], dtype="datetime64[D]")), TypeError,
     "QLIN must be real numbers, not dates"),
    (lambda: rodheat.sweep(QLIN=[datetime.date(2026, 1, 1)]), TypeError, "QLIN must be a real"),
    (lambda: rodheat.sweep(QLIN=MASKED), TypeError, "QLIN must be real numbers, not a masked"),
    (lambda: rodheat.solve_many({"GAP": [0.004, None]}), TypeError, "GAP must be a real number"),
    (lambda: rodheat.solve_many({"GAP": [2**1100]}), rodheat.InputError, "GAP must be a real"),
    (lambda: rodheat.solve_many(pd.DataFrame({"GAP": ["0.004"]})), TypeError,
     "GAP must be a real"),
    # The keywords that are not quantities.
    (lambda: rodheat.solve(units=None), TypeError, 'units must be "us" or "si", not None'),
    (lambda: rodheat.solve(interior=1), TypeError, "interior must be"),
    (lambda: rodheat.Case(title=1), TypeError, "title must be a str"),
    (lambda: rodheat.solve("case"), TypeError, "case must be a rodheat.Case"),
    (lambda: rodheat.sweep(QLIN=[6], jobs=2**40), rodheat.InputError, "jobs must be a whole"),
    (lambda: rodheat.sweep(QLIN=[6], jobs=0), rodheat.InputError, "jobs must be .* from 1"),
    (lambda: rodheat.solve_many({"QLIN": [6]}, jobs="2"), TypeError, "jobs must be a whole"),
    (lambda: rodheat.solve_many({1: [6]}), TypeError, "1 is not an input"),
    (lambda: rodheat.solve_many([rodheat.Case(), "case"]), TypeError, "list of rodheat.Case"),
    (lambda: rodheat.solve_many([rodheat.Case()], rodheat.Case()), TypeError, "base is for"),
])
def test_refused_inputs_name_the_quantity_and_what_it_must_be(call, error, message):
    with pytest.raises(error, match=message) as raised:
        call()
    if isinstance(raised.value, rodheat.InputError):
        assert raised.value.quantity in str(raised.value)
