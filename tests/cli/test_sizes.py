"""Sizes, counts and extreme values through the commands: each refused with
a usage error (status 2) that says why, never an abort; and the JSON of
extreme but accepted inputs parses strictly."""

import json

import pytest

STUDY = """\
[[case]]
title = "reference rod"

[uncertainty]
samples = 10

[uncertainty.spread]
QLIN = { normal = 0.3 }
HFILM = { normal = "10%" }
GAP = { uniform = [0.005, 0.007] }
"""


def strict_json(text):
    """JSON as the standard has it: no NaN or Infinity."""
    def refuse(constant):
        raise ValueError(f"{constant} is not JSON")
    return json.loads(text, parse_constant=refuse)


@pytest.mark.parametrize("options, refusal", [
    (["--samples", "-1"], "--samples: '-1' is not a whole number"),
    (["--sobol", "-1"], "--sobol: '-1' is not a whole number"),
    (["--seed", "-1"], "--seed: '-1' is not a whole number"),
    (["--seed", "18446744073709551616"], "--seed: must be from 0 to 18446744073709551615"),
    (["--samples", "18446744073709551616"], "--samples: must be from 0 to 18446744073709551615"),
    # Three inputs: samples x 3 wraps to 2 in 64 bits.
    (["--samples", "6148914691236517206"], "the most this computer can count"),
    (["--samples", "1000000000"], "a study of 1000000000 samples and 0 Sobol rows over 3 inputs "
                                  "(1000000000 runs) would need about"),
    # N (d + 2) wraps for d = 3.
    (["--samples", "0", "--sobol", "3689348814741910324"], "the most this computer can count"),
    (["--sobol", "1000000000"], "fewer samples or Sobol rows"),
])
def test_a_study_of_any_size_is_refused_with_a_reason(rodheat, write_file, options, refusal):
    study = write_file("rod.toml", STUDY)
    run = rodheat("uncertainty", study, "--format", "json", *options)
    assert run.status == 2, run.stderr
    assert refusal in run.stderr
    assert "terminate" not in run.stderr and run.stdout == ""


@pytest.mark.parametrize("line, message", [
    ("samples = -1", "samples: must be a whole number, 0 or more"),
    ("sobol = -1", "sobol: must be a whole number, 0 or more"),
    ("seed = -1", "seed: must be a whole number, 0 or more"),
    ("seed = 18446744073709551616", "is not representable in 64 bits"),
    ("samples = 1.5", "samples: must be a whole number, 0 or more"),
])
def test_the_file_refuses_counts_that_are_not_whole(rodheat, write_file, line, message):
    study = write_file("rod.toml", STUDY.replace("samples = 10", line))
    run = rodheat("uncertainty", study)
    assert run.status == 2 and message in run.stderr and "terminate" not in run.stderr


@pytest.mark.parametrize("options, status, message", [
    (["--temperature", "-500"], 2, "T must lie above absolute zero (-459.67 F) and at most"),
    (["--temperature", "-459.67"], 2, "T must lie above absolute zero"),
    (["--temperature", "1e39"], 2, "and at most 17540.33 F, not 1e+39"),
    (["--temperature", "-300", "--units", "si"], 2, "above absolute zero (-273.15 C)"),
    (["--temperature", "500", "--density", "nan"], 2, "density must be greater than 0"),
    (["--temperature", "500", "--burnup", "nan"], 2, "burnup must be finite and 0 or more"),
    (["--temperature", "500", "--density", "2"], 2, "--density"),
    (["--temperature", "500", "--burnup", "-1"], 2, "--burnup"),
    (["--temperature", "3500", "--units", "si"], 0,
     "warning: cladding_matpro: T above 1824.85 C, the melting point of Zircaloy-4"),
    (["--temperature", "100:500:100", "--burnup", "70"], 0,
     "warning: fuel_nfi: BURNUP above 62 GWd/tU"),
])
def test_property_values_out_of_range_give_an_error_or_a_warning(rodheat, options, status,
                                                                  message):
    run = rodheat("properties", "--format", "json", *options)
    assert run.status == status, run.stderr
    assert message in run.stderr
    assert "terminate" not in run.stderr
    if status == 0:
        assert strict_json(run.stdout)["properties"]


@pytest.mark.parametrize("options, message", [
    (["--length", "1e308"], "rod: error: QAVG LENGTH, the rod's heat, is beyond the range of a float"),
    (["--flow", "1e-300"], "FLOW CP is too small for the rod's heat"),
    (["--shape", "0:1,1e-310:0"], "QLIN is not a finite number"),
    (["--shape", "0:0,0.5:0,0.6:1,1:1"], "shape leaves slice 1 (z 0 to 6 in) without power"),
    (["--average-heat-rate", "0"], "QAVG must be greater than 0"),
])
def test_a_rod_beyond_what_its_slices_can_hold_is_refused_whole(rodheat, options, message):
    run = rodheat("rod", "--format", "json", *options)
    assert run.status == 1, run.stderr
    assert message in run.stderr and run.stdout == ""
    assert run.stderr.count("\n") == 1  # one refusal, not one failure per slice


@pytest.mark.parametrize("options", [
    ["--shape", "0:1e308,1:1e308"],
    ["--length", "1e30"],
    ["--flow", "1e-3"],
    ["--average-heat-rate", "1e6", "--slices", "3"],
    ["--units", "si", "--shape", "0:1e-300,0.5:1e300,1:1e-300", "--slices", "100"],
])
def test_rod_json_of_extreme_accepted_inputs_parses(rodheat, options):
    run = rodheat("rod", "--format", "json", *options)
    assert run.status in (0, 1), run.stderr
    document = strict_json(run.stdout)
    assert document["slices"] and document["summary"]


def test_study_json_of_extreme_accepted_inputs_parses(rodheat, write_file):
    # Spreads that reach far beyond the usual: many runs fail, some draws are
    # drawn again, and what has no value is null.
    study = write_file("rod.toml", """\
[[case]]
heat-rate = 40
[uncertainty]
samples = 80
sobol = 4
outputs = ["TO", "TSW", "HGAPM3"]
[uncertainty.spread]
QLIN = { uniform = [0.001, 1e6] }
GAP = { uniform = [0, 0.01] }
""")
    run = rodheat("uncertainty", study, "--format", "json")
    assert run.status in (0, 1), run.stderr
    assert strict_json(run.stdout)["summary"]


def test_a_rod_quantity_given_by_name_and_alias_is_refused(rodheat, write_file):
    rod = write_file("rod.toml", "[[case]]\n[rod]\nQAVG = 5\naverage-heat-rate = 9\n")
    run = rodheat("rod", rod)
    assert run.status == 2
    assert "rod.toml:4: average-heat-rate: given twice (by its name and its alias)" in run.stderr
