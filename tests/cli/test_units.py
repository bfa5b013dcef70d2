"""SI units: inputs read and results written in kW/m, W/m2K, C, mm, um and
W/mK, converted at the boundary only; PCON, ALPHA, EMPC and HMEYER pass
unchanged."""

import numpy as np
import pytest

# Model (US) value -> SI value, from the exact definitions of the units.
TO_SI = {
    "kW/m": lambda v: v / 0.3048,
    "W/m2K": lambda v: v * 5.678263341,
    "C": lambda v: (v - 32) / 1.8,
    "mm": lambda v: v * 25.4,
    "um": lambda v: v * 0.0254,
    "W/mK": lambda v: v * 1.730734666,
}


def flat(case):
    values = dict(case["inputs"])
    for block in ("cladding", "dean", "ross_stoute", "weisman_mcdonald"):
        values |= {f"{block}.{name}": value for name, value in (case[block] or {}).items()}
    return values


def test_si_output_is_the_shortest_value_that_converts_back(rodheat):
    us = rodheat("solve", "--format", "json").json()
    si = rodheat("solve", "--units", "si", "--format", "json").json()
    assert si["units"]["QLIN"] == "kW/m" and si["units"]["TO"] == "C"
    assert si["units"]["PCON"] == si["units"]["HMEYER"] == "as entered"
    us_values, si_values = flat(us["cases"][0]), flat(si["cases"][0])
    for key, value in us_values.items():
        unit = si["units"][key.split(".")[-1]]
        model_float = np.float32(value)
        converted = TO_SI.get(unit, lambda v: v)(np.float64(model_float))
        shown = np.float64(np.float32(si_values[key]))
        # Within the model float's own spacing (relative 2^-23) of the exact
        # conversion; that it gives the model float back is the next test.
        assert shown == pytest.approx(converted, rel=2.0 ** -22), key


def test_si_inputs_given_back_give_the_same_case(rodheat):
    si = rodheat("solve", "--units", "si", "--qlin", "20", "--format", "json").json()["cases"][0]
    options = [f"--{name}={value}" for name, value in si["inputs"].items()]
    again = rodheat("solve", "--units", "si", *options, "--format", "json").json()["cases"][0]
    assert again == si


def test_a_labelled_file_in_si_reads_as_the_options_do(rodheat, write_file):
    write_file("si.toml", 'units = "si"\n[[case]]\nQLIN = 20\nTBULK = 300\nGAP = 0.15\n')
    from_file = rodheat("run", "si.toml", "--format", "json").json()
    assert from_file["units"]["QLIN"] == "kW/m"
    from_options = rodheat("solve", "--units", "si", "--qlin", "20", "--tbulk", "300", "--gap",
                           "0.15", "--format", "json").json()
    assert [case.pop("source") for case in from_file["cases"]] == ["si.toml"]
    assert from_file["cases"] == from_options["cases"]
    # The file's own units hold whatever --units asks for the output.
    in_us = rodheat("run", "si.toml", "--units", "us", "--format", "json").json()["cases"][0]
    assert in_us["inputs"]["TBULK"] == 572
    options = [f"--{name}={value}" for name, value in in_us["inputs"].items()]
    solved = rodheat("solve", *options, "--format", "json").json()["cases"][0]
    assert solved == {key: value for key, value in in_us.items() if key != "source"}
