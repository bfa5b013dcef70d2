"""Correlations past the edge of their range, through the command: each case
is computed, exits 0, and names the quantity in a warning that says the
correlation is outside its range or held at its edge."""

import pytest


@pytest.mark.parametrize("args, warning", [
    # gapcon's helium accommodation coefficient reaches 0 near 1848 K.
    (["--gap-models", "all", "--TWALL", "2850", "--QLIN", "8"], "held at their values at 1500 K"),
    # Every input inside its usual range, a low gas pressure and a wide gap:
    # its gas stays below 1500 K now that the cladding bears the coolant's
    # pressure, and its conductance is positive.
    (["--physics", "best-estimate", "--QLIN", "25", "--GAP", "0.03", "--DPEL", "0.33",
      "--DROD", "0.408", "--GAS_PRESSURE", "30"], None),
    # Ross/Stoute's roughness coefficient turns negative at a high PCON.
    (["--PCON", "30000", "--GAP", "0", "--RPEL", "200", "--RCLAD", "200"], "Ross/Stoute: HGAS -"),
    # Weisman/McDonald's conductivity factor below 0 puts the centre below the surface.
    (["--QLIN", "5", "--DROD", "0.21", "--CLTHK", "0.027", "--DPEL", "0.153", "--GAP", "0",
      "--XHE", "0", "--XXE", "1", "--TWALL", "3200"], "Weisman/McDonald: TO "),
])
def test_a_correlation_past_its_range_is_warned_about_by_name(rodheat, args, warning):
    run = rodheat("solve", *args, "--format", "json")
    assert run.status == 0, run.stderr
    case = run.json()["cases"][0]
    assert warning is None or any(warning in text for text in case["warnings"]), case["warnings"]
    for model in ("dean", "ross_stoute", "weisman_mcdonald", "gapcon"):
        block = case.get(model)
        if block and "HGAS" in block and "HGAS" not in (warning or ""):
            assert block["HGAS"] > 0
