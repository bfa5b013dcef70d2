"""The rod as built and the textbook modes in the commands: the built inputs
by name and alias, the options, TOML keys, SI units, the columns they add
only when a case uses them, and the textbook mode's closed form."""

import math

import pytest

from conftest import SOURCE_DIR

TEXTBOOK = ["--TWALL", 600, "--fuel-conductivity", "constant", "--FUEL_K", 1.7,
            "--gap-conductance", "fixed", "--fixed-gap-conductance", 1000,
            "--interior", "integral"]


def test_textbook_mode_gives_its_closed_form(rodheat):
    case = rodheat("solve", *TEXTBOOK, "--format", "json").json()["cases"][0]
    assert case["physics"]["fuel_conductivity"] == "constant"
    assert case["physics"]["gap_conductance"] == "fixed"
    assert case["inputs"]["TWALL"] == 600 and case["cladding"]["TCO"] == 600
    # 6 kW/ft in a 0.36 in pellet, with the model's pi and 3414 BTU/hr per kW.
    q = 6 * 3414
    rise = q / (2 * 3.14159 * 0.36 / 24 * 1000) + q / (4 * 3.14159 * 1.7)
    for model in ("dean", "ross_stoute", "weisman_mcdonald"):
        assert case[model]["TO"] - case["cladding"]["TCI"] == pytest.approx(rise, abs=2e-3)


def test_annular_pellet_has_no_temperature_inside_its_hole(rodheat):
    rows = rodheat("solve", "--interior", "integral", "--hole-diameter", 0.25,
                   "--format", "csv").csv()
    assert len(rows) == 3
    for row in rows:
        assert row["HOLE"] == "0.25" and row["T14"] == "" and row["T12"] == ""
        assert float(row["TO"]) > float(row["T34"]) > float(row["TS"])


def test_built_columns_only_when_used(rodheat):
    default = rodheat("solve", "--format", "csv").csv()[0]
    modern = rodheat("solve", "--physics", "modern", "--format", "csv").csv()[0]
    built = rodheat("solve", "--TWALL", 600, "--format", "csv").csv()[0]
    for name in ("HOLE", "TWALL", "FUEL_K", "HGAP_FIXED", "gap_conductance"):
        assert name not in default and name not in modern and name in built
    # The gapcon model's input and option only with the model.
    assert "GAS_PRESSURE" not in built and "gap_models" not in built
    assert built["TWALL"] == "600" and built["HOLE"] == "0"


def test_toml_keys_and_si_units(rodheat, write_file):
    write_file("rod.toml", 'units = "si"\n[[case]]\nTWALL = 300\nHOLE = 1.8\n'
                           'interior = "integral"\ngap_conductance = "fixed"\n'
                           'HGAP_FIXED = 5678.263341\n')
    case = rodheat("run", "rod.toml", "--format", "json").json()["cases"][0]
    assert case["inputs"]["TWALL"] == 300 and case["inputs"]["HOLE"] == pytest.approx(1.8)
    assert case["cladding"]["TCO"] == 300
    assert case["dean"]["HGAPM1"] == pytest.approx(5678.263341, rel=1e-6)


@pytest.mark.parametrize("args, quantity", [
    (["--HOLE", -1, "--interior", "integral"], "HOLE"),
    (["--HOLE", 0.36, "--interior", "integral"], "HOLE"),
    (["--HOLE", 0.1], "HOLE"),
    (["--TWALL", -500], "TWALL"),
    (["--FUEL_K", 0], "FUEL_K"),
])
def test_impossible_built_inputs_are_refused_by_name(rodheat, args, quantity):
    run = rodheat("solve", *args, "--format", "json")
    assert run.status == 1
    assert run.json()["cases"][0]["error"]["quantity"] == quantity


def test_film_inputs_beside_twall_are_warned_about(rodheat):
    run = rodheat("solve", "--TWALL", 600, "--HFILM", 8000, "--format", "json")
    assert run.status == 0
    assert any("TWALL" in text for text in run.json()["cases"][0]["warnings"])
    assert math.isclose(run.json()["cases"][0]["cladding"]["TCO"], 600)


def test_gap_as_fabricated_reports_the_hot_gap(rodheat, write_file):
    run = rodheat("solve", "--interior", "integral", "--gap-state", "as-fabricated",
                  "--format", "json")
    case = run.json()["cases"][0]
    assert case["physics"]["gap_state"] == "as-fabricated"
    for model in ("dean", "ross_stoute", "weisman_mcdonald"):
        block = case[model]
        assert block["GAP_HOT"] < 0.006 and block["GAP_CLOSED"] == 0
        assert block["GAP_HOT"] == pytest.approx(
            0.006 + 2 * (block["U_CLAD"] + block["U_ELASTIC"] - block["U_FUEL"] - block["U_RELOC"]),
            abs=1e-8)
    rows = rodheat("solve", "--interior", "integral", "--gap-state", "as-fabricated",
                   "--format", "csv").csv()
    assert all(float(row["GAP_HOT"]) < 0.006 for row in rows)
    write_file("cold.toml", '[[case]]\ninterior = "integral"\ngap_state = "as-fabricated"\n')
    assert rodheat("run", "cold.toml", "--format", "json").json()["cases"][0]["dean"]["GAP_HOT"]
    refused = rodheat("solve", "--gap-state", "as-fabricated", "--format", "json")
    assert refused.json()["cases"][0]["error"]["quantity"] == "GAP"


def test_properties_give_the_growths_and_the_relocation(rodheat):
    # MATPRO by hand: UO2 from 300 K to 2000 K grows 1.9313E-2; Zircaloy
    # 6.721E-6 per K; the GT relocation at 30 kW/m and 40 GWd/tU is
    # 0.055 + R, R = 0.395 (its log term is above 1).
    rows = rodheat("properties", "--temperature", "1726.85,700", "--units", "si",
                   "--heat-rate", 30, "--burnup", 40, "--format", "csv").csv()
    assert float(rows[0]["fuel_growth"]) == pytest.approx(1.9313e-2, abs=1e-6)
    assert rows[0]["cladding_growth"] == ""
    assert float(rows[1]["cladding_growth"]) == pytest.approx(6.721e-6 * (973.15 - 300), rel=1e-6)
    assert float(rows[0]["relocation"]) == pytest.approx(0.055 + 0.395, rel=1e-6)
    document = rodheat("properties", "--temperature", 2000, "--format", "json").json()
    assert document["properties"][0]["cladding_growth"] is None


def test_best_estimate_adds_the_gapcon_model_everywhere(rodheat, write_file):
    case = rodheat("solve", "--physics", "best-estimate", "--gas-pressure", 145,
                   "--format", "json").json()["cases"][0]
    assert case["physics"]["gap_state"] == "as-fabricated"
    assert case["physics"]["gap_models"] == "all"
    assert case["inputs"]["GAS_PRESSURE"] == 145
    gapcon = case["gapcon"]
    assert gapcon["HGAPM4"] == pytest.approx(gapcon["HGAS"] + gapcon["HGAPR"], rel=1e-6)
    assert gapcon["TO"] > gapcon["TSG"] > case["cladding"]["TCI"]
    # An open gap as fabricated: no contact pressure, no solid term.
    assert gapcon["GAP_HOT"] < 0.006 and gapcon["HSOLID"] == 0 and gapcon["P_CONTACT"] == 0
    # The CSV's gapcon row repeats the block's TS and HGAP; SI pressure in MPa.
    rows = rodheat("solve", "--physics", "best-estimate", "--units", "si", "--format",
                   "csv").csv()
    assert [row["model"] for row in rows] == ["dean", "ross_stoute", "weisman_mcdonald",
                                              "gapcon"]
    assert rows[3]["GAS_PRESSURE"] == "5" and rows[3]["gap_models"] == "all"
    write_file("all.toml", '[[case]]\ngap_models = "all"\n')
    assert rodheat("run", "all.toml", "--format", "json").json()["cases"][0]["gapcon"]["TSG"]
    # Default and modern outputs have no gapcon block, row or column.
    for args in ((), ("--physics", "modern")):
        document = rodheat("solve", *args, "--format", "json").json()["cases"][0]
        assert "gapcon" not in document and "gap_models" not in document["physics"]
    refused = rodheat("solve", "--gap-models", "all", "--gas-pressure", 0, "--format", "json")
    assert refused.json()["cases"][0]["error"]["quantity"] == "GAS_PRESSURE"


def test_best_estimate_rod_and_study_have_gapcon(rodheat, write_file):
    slices = rodheat("rod", "--physics", "best-estimate", "--qavg", 8, "--slices", 4,
                     "--format", "csv").csv()
    gapcon = [row for row in slices if row["model"] == "gapcon"]
    assert len(gapcon) == 4 and all(float(row["GAP_HOT"]) < 0.006 for row in gapcon)
    study = write_file("study.toml", "[[case]]\nQLIN = 10\n\n[uncertainty]\nsamples = 20\n\n"
                                     "[uncertainty.spread]\nQLIN = { normal = 0.5 }\n")
    rows = rodheat("uncertainty", study, "--physics", "best-estimate", "--format", "csv").csv()
    assert {"GAP_HOT", "TO"} <= {row["output"] for row in rows if row["model"] == "gapcon"}


def test_a_pwr_rod_entered_as_built_closes_its_gap_with_burnup(rodheat):
    # examples/as-built/pwr-at-burnup.toml: 20 kW/m, burnup and creep-down
    # together; the mechanical gap closes, and the contact pressure grows from
    # the gas pressure at its onset.
    rows = rodheat("run", SOURCE_DIR / "examples" / "as-built" / "pwr-at-burnup.toml",
                   "--format", "csv").csv()
    gapcon = [row for row in rows if row["model"] == "gapcon"]
    closed = [float(row["BURNUP"]) for row in gapcon if float(row["GAP_MECH"]) < 0]
    assert closed and closed == sorted(closed) and closed[0] > 20
    assert float(gapcon[0]["GAP_MECH"]) > 0 and float(gapcon[0]["P_CONTACT"]) == 0
    pressures = [float(row["P_CONTACT"]) for row in gapcon if float(row["GAP_MECH"]) < 0]
    assert pressures == sorted(pressures) and pressures[0] > 5
    assert all(row["GAP_CLOSED"] == "1" for row in gapcon if float(row["GAP_MECH"]) < 0)
    assert all(float(row["HSOLID"]) > 0 for row in gapcon if float(row["GAP_MECH"]) < 0)


@pytest.mark.parametrize("args, words", [
    (["--RESINTERING", "-1"], "RESINTERING must not be negative"),
    (["--RESINTERING", "1000"], "RESINTERING must be less than 9 % of the fuel's density"),
    (["--CREEP_STRAIN", "-1"], "CREEP_STRAIN must lie above -1"),
    (["--CREEP_STRAIN", "0.2"], "keep the cladding's inner radius below its outer radius"),
    (["--COOLANT_PRESSURE", "-1"], "COOLANT_PRESSURE must not be negative"),
    (["--P_CONTACT_GIVEN", "-1"], "P_CONTACT_GIVEN must not be negative"),
])
def test_the_pellet_at_burnup_refuses_impossible_inputs_by_name(rodheat, args, words):
    run = rodheat("solve", "--physics", "best-estimate", *args, "--format", "json")
    assert run.status == 1
    assert words in run.json()["cases"][0]["error"]["text"]


@pytest.mark.parametrize("args, words", [
    # Inputs of the gap as fabricated, given with the gap entered hot.
    (["--CREEP_STRAIN", "-0.005"], "CREEP_STRAIN -0.005 is not used"),
    (["--GAS_PRESSURE", "300"], "GAS_PRESSURE 300 psia is not used"),
    (["--P_CONTACT_GIVEN", "1000", "--gap-models", "all"], "P_CONTACT_GIVEN 1000 psia is not used"),
    # A cladding pressed past the yield stress of irradiated Zircaloy.
    (["--physics", "best-estimate", "--BURNUP", "50", "--CREEP_STRAIN", "-0.02"],
     "lies beyond the yield stress of irradiated Zircaloy"),
    # A hot centre at burnup with the fill gas alone in the gap.
    (["--physics", "best-estimate", "--BURNUP", "40", "--QLIN", "14", "--GAP", "0.012"],
     "lies above the centre temperature of the onset of fission gas release"),
])
def test_the_pellet_at_burnup_warns_by_name(rodheat, args, words):
    run = rodheat("solve", *args, "--format", "json")
    assert run.status == 0, run.stderr
    assert any(words in text for text in run.json()["cases"][0]["warnings"]), run.stderr


def test_an_option_given_twice_is_named(rodheat):
    run = rodheat("solve", "--QLIN", "5", "--qlin", "6")
    assert run.status == 2
    assert "option --qlin is given more than once; give it once." in run.stderr


@pytest.mark.parametrize("args, error", [
    (["--units", "si", "--TWALL", "-300"], "TWALL must lie above absolute zero (-273.15 C)"),
    (["--TWALL", "-500"], "TWALL must lie above absolute zero (-459.67 F)"),
    (["--physics", "best-estimate", "--units", "si", "--TWALL", "3000"],
     "TWALL: the cladding's mean temperature lies above 1073.15 K"),
])
def test_errors_speak_the_units_of_the_run_and_name_the_input(rodheat, args, error):
    run = rodheat("solve", *args, "--format", "json")
    assert run.status == 1
    assert run.json()["cases"][0]["error"]["text"].startswith(error)
    assert error in run.stderr
