"""rodheat rod end to end: the slices and the summary read back from CSV and
JSON, the energy balance of the coolant, the peak above mid-height, the same
output for any number of jobs, the rod file and the command's errors."""

import csv
import io
import math

import pytest

from conftest import SOURCE_DIR

RESULTS = ["TCO", "TCI", "TS", "HGAP", "TSD", "TSR", "TSW", "T34", "T12", "T14", "TO", "HGAPM1",
           "HGAPR", "HGAPM2", "HSOLID", "HGAS", "HGAPM3", "FCON", "FAC", "XKMIX"]
MODELS = ["dean", "ross_stoute", "weisman_mcdonald"]

# 5.5 kW/ft over 144 in at 3414 BTU/hr per kW into 2400 lbm/hr at 1.3 BTU/lbm-F.
DEFAULT_RISE = 5.5 * 12 * 3414 / (2400 * 1.3)


def test_csv_has_a_row_per_slice_and_gap_model(rodheat):
    run = rodheat("rod", "--format", "csv")
    assert run.status == 0, run.stderr
    rows = run.csv()
    assert list(rows[0]) == ["slice", "z", "QLIN", "TBULK", "BURNUP", "model", *RESULTS, "TMELT",
                             "TAVG", "TEFF", "MARGIN", "warnings", "error"]
    # The margin to melting is TMELT - TO, TMELT of fresh UO2 being 3113.15 K (5144.0 F).
    for row in rows:
        assert float(row["MARGIN"]) == pytest.approx(5144.0 - float(row["TO"]), abs=0.01)
    assert [(int(row["slice"]), row["model"]) for row in rows] == [
        (s, m) for s in range(1, 25) for m in MODELS]
    heights = [float(row["z"]) for row in rows[::3]]
    assert heights == pytest.approx([3 + 6 * i for i in range(24)])
    # The slices' heat rates average QAVG, to the rounding of each float.
    assert sum(float(row["QLIN"]) for row in rows[::3]) / 24 == pytest.approx(5.5, rel=1e-6)


def test_summary_shows_the_outlet_and_a_centre_peak_above_mid_height(rodheat):
    run = rodheat("rod", "--format", "csv", "--summary")
    assert run.status == 0, run.stderr
    summary = run.csv()
    assert [row["model"] for row in summary] == MODELS
    for row in summary:
        # The outlet is a float of the double energy balance.
        assert float(row["TOUTLET"]) - 550 == pytest.approx(DEFAULT_RISE, abs=1e-4)
        assert float(row["Z_TO_PEAK"]) > 72
        assert float(row["TO_PEAK"]) > float(row["TCI_PEAK"])


def test_json_carries_rod_summary_and_slices_matching_the_csv(rodheat):
    document = rodheat("rod", "--format", "json").json()
    rows = rodheat("rod", "--format", "csv").csv()
    assert document["rod"] == {"LENGTH": 144, "SLICES": 24, "QAVG": 5.5, "PEAKING": 1.4,
                               "TINLET": 550, "FLOW": 2400, "CP": 1.3, "shape": "cosine"}
    assert document["units"]["FLOW"] == "lbm/hr" and document["units"]["Z_TO_PEAK"] == "in"
    assert [s["model"] for s in document["summary"]] == MODELS
    assert len(document["slices"]) == len(rows) == 72
    for row, item in zip(rows, document["slices"]):
        assert item["slice"] == int(row["slice"]) and item["model"] == row["model"]
        for name in ["z", "QLIN", "TBULK", *RESULTS]:
            assert (row[name] == "") == (name not in item)
            if row[name]:
                assert item[name] == float(row[name])
        assert item["warnings"] == [] and item["error"] is None
    assert document["warnings"] == []


def test_table_shows_the_summary_before_the_slices(rodheat):
    run = rodheat("rod", "--format", "table")
    assert run.status == 0
    assert 0 < run.stdout.index("  summary") < run.stdout.index("  slices")
    assert "Weisman/McDonald" in run.stdout


def test_the_outputs_say_what_rod_they_are(rodheat):
    args = ["rod", "--slices", "3", "--BURNUP", "30", "--burnup-follows-power", "--GAP", "0.005",
            "--fuel-conductivity", "nfi"]
    document = rodheat(*args, "--format", "json").json()
    assert document["physics"] == {"interior": "classic", "radiation": "classic",
                                   "fuel_conductivity": "nfi", "cladding_conductivity": "classic",
                                   "gas_conductivity": "classic"}
    # The base case's shared inputs; QLIN, TBULK and (following the power) BURNUP are each slice's.
    assert document["case"]["GAP"] == 0.005 and document["case"]["HFILM"] == 5000
    assert not {"QLIN", "TBULK", "BURNUP"} & set(document["case"])
    # Each slice's burnup is the rod's times its relative power, and its TMELT follows it:
    # 3113.15 K - 5 K per 10 GWd/tU (FRAPCON-4), in F.
    rows = rodheat(*args, "--format", "csv").csv()
    for row in rows:
        relative = float(row["QLIN"]) / 5.5
        assert float(row["BURNUP"]) == pytest.approx(30 * relative, rel=1e-6)
        kelvin = 3113.15 - 0.5 * float(row["BURNUP"])
        assert float(row["TMELT"]) == pytest.approx(kelvin * 1.8 - 459.67, abs=1e-3)
    # The table's heading names the physics and the base case, and keeps its columns apart.
    table = rodheat(*args, "--format", "table").stdout
    assert "fuel_conductivity" in table and "nfi" in table and "base case" in table
    heading = next(line for line in table.splitlines() if line.startswith("  summary"))
    assert heading.split()[-2:] == ["MARGIN_MIN", "Z_MARGIN_MIN"]
    summary = table.splitlines()[table.splitlines().index(heading) + 1]
    # Each number ends under the end of its name.
    assert summary.rstrip().endswith(" 72") and len(summary.rstrip()) == len(heading.rstrip())


@pytest.mark.parametrize("form", ["csv", "json", "table"])
def test_output_is_the_same_for_one_and_two_jobs(rodheat, form):
    one = rodheat("rod", "--format", form, "--jobs", "1", "--slices", "50")
    two = rodheat("rod", "--format", form, "--jobs", "2", "--slices", "50")
    assert one.status == two.status == 0
    assert one.stdout == two.stdout


def test_si_units_convert_inputs_and_outputs(rodheat):
    us = rodheat("rod", "--format", "csv", "--summary").csv()
    si = rodheat("rod", "--format", "csv", "--summary", "--units", "si", "--length", "3657.6",
                 "--qavg", str(5.5 / 0.3048), "--tinlet", str((550 - 32) / 1.8), "--flow",
                 str(2400 * 0.45359237 / 3600), "--cp", str(1.3 * 4.1868)).csv()
    for a, b in zip(us, si):
        assert float(b["TOUTLET"]) == pytest.approx((float(a["TOUTLET"]) - 32) / 1.8, abs=1e-3)
        assert float(b["Z_TO_PEAK"]) == pytest.approx(float(a["Z_TO_PEAK"]) * 25.4)


def test_shapes_from_the_command_line(rodheat):
    flat = rodheat("rod", "--format", "csv", "--shape", "flat", "--slices", "6").csv()
    assert {row["QLIN"] for row in flat} == {"5.5"}
    # A table rising linearly from 1 to 3, normalised to an average of 1.
    ramp = rodheat("rod", "--format", "csv", "--shape", "0:1,1:3", "--slices", "4").csv()
    heat = [float(row["QLIN"]) for row in ramp[::3]]
    assert heat == pytest.approx([5.5 * (1 + (2 * i + 1) / 4) / 2 for i in range(4)], rel=1e-6)


def test_a_rod_file_with_slice_inputs_and_options_in_place(rodheat, write_file):
    write_file("rod.toml", """
title_is_not_a_key = false
""")
    run = rodheat("rod", "rod.toml")
    assert run.status == 2 and "unknown" in run.stderr
    write_file("rod.toml", """
[defaults]
HFILM = 6000
GAP = 0.005
[rod]
slices = 8
TSAT = 600
shape = [[0, 0.5], [0.5, 1.5], [1, 0.5]]
""")
    run = rodheat("rod", "rod.toml", "--format", "json", "--qavg", "6")
    assert run.status == 0, run.stderr
    document = run.json()
    assert document["rod"]["SLICES"] == 8 and document["rod"]["QAVG"] == 6
    assert document["rod"]["shape"] == [[0, 0.5], [0.5, 1.5], [1, 0.5]]
    assert len(document["slices"]) == 24
    # 6 kW/ft heats the coolant 78.8 F: TSAT 600 F is reached before the outlet.
    assert document["warnings"][0].startswith("the coolant reaches TSAT at z = ")
    assert "rodheat: warning: the coolant reaches TSAT" in run.stderr


def test_slice_warnings_are_named_by_slice(rodheat):
    # Just wider than the 0.012 in the rod leaves: every slice warns, once.
    run = rodheat("rod", "--format", "csv", "--slices", "3", "--gap", "0.013")
    assert run.status == 0
    assert [line.split(":")[1:3] for line in run.stderr.splitlines()] == [
        [" warning", f" slice {s}"] for s in (1, 2, 3)]
    assert all(row["warnings"] for row in csv.DictReader(io.StringIO(run.stdout)))


@pytest.mark.parametrize("args, status, message", [
    (["--peaking", "1.6"], 1, "PEAKING must lie from 1 to pi/2"),
    (["--slices", "0"], 1, "SLICES must be a whole number"),
    (["--QLIN", "6"], 2, "QLIN is set for each slice"),
    (["--coolant-temperature", "600"], 2, "TBULK is set for each slice"),
    (["--shape", "0:1,x"], 2, "--shape"),
    (["--DPEL", "0"], 1, "DPEL must be greater than 0"),
    (["missing.toml"], 2, "missing.toml"),
])
def test_errors(rodheat, args, status, message):
    run = rodheat("rod", "--format", "csv", *args)
    assert run.status == status
    assert message in run.stderr
    assert run.stdout == ""


def test_the_rod_example_runs(rodheat):
    run = rodheat("rod", SOURCE_DIR / "examples" / "rod" / "rod.toml", "--format", "json")
    assert run.status == 0, run.stderr
    summary = run.json()["summary"]
    assert all(math.isfinite(row["TO_PEAK"]) for row in summary)


def test_the_burnup_can_follow_the_power(rodheat):
    # The NFI conductivity falls with burnup: a slice below the average power
    # has less burnup and runs cooler than at the rod-average burnup, one above
    # it more and runs hotter.
    def centres(*extra):
        run = rodheat("rod", "--BURNUP", "40", "--fuel-conductivity", "nfi", *extra,
                      "--format", "json")
        assert run.status == 0, run.stderr
        return {(row["slice"], row["model"]): (row["QLIN"], row["TO"])
                for row in run.json()["slices"]}
    uniform, following = centres(), centres("--burnup-follows-power")
    for key, (qlin, centre) in following.items():
        if qlin < 5.5 * 0.9:
            assert centre < uniform[key][1], key
        elif qlin > 5.5 * 1.1:
            assert centre > uniform[key][1], key


# A rod entered as fabricated with a cold gap of 0.003 in at 8 kW/ft, whose
# Ross/Stoute gap closes at power in its two middle slices.
AS_FABRICATED = ["--interior", "integral", "--gap-state", "as-fabricated", "--gap", 0.003,
                 "--dpel", 0.369, "--qavg", 8, "--slices", 6]
HOT_GAP = ["GAP_HOT", "U_FUEL", "U_CLAD", "U_RELOC", "GAP_CLOSED", "GAP_MECH", "U_DENS",
           "U_SWELL", "U_GSWELL", "U_ELASTIC", "U_CREEP", "P_CONTACT", "SIGMA_HOOP"]
HOT_GAP_SUMMARY = ["GAP_HOT_MIN", "Z_GAP_HOT_MIN", "SLICES_CLOSED"]


def test_a_rod_entered_as_fabricated_shows_each_slices_hot_gap(rodheat):
    rows = rodheat("rod", *AS_FABRICATED, "--format", "csv").csv()
    assert list(rows[0])[-len(HOT_GAP) - 2:] == [*HOT_GAP, "warnings", "error"]
    for row in rows:
        # Each slice's hot gap is the solve of its own QLIN and TBULK.
        case = rodheat("solve", *AS_FABRICATED[:8], "--qlin", row["QLIN"], "--tbulk",
                       row["TBULK"], "--format", "json").json()["cases"][0]
        assert {name: float(row[name]) for name in HOT_GAP} == {
            name: case[row["model"]][name] for name in HOT_GAP}
    # A closed gap sits at its floor, twice RPEL + RCLAD (40 + 20 micro-inch).
    closed = [row for row in rows if row["GAP_CLOSED"] == "1"]
    # The coolant's pressure narrows every gap by the cladding's elastic
    # strain: Ross/Stoute's closes in the four middle slices, the others' in two.
    assert [(row["slice"], row["model"]) for row in closed] == [
        ("2", "ross_stoute"), ("3", "dean"), ("3", "ross_stoute"), ("3", "weisman_mcdonald"),
        ("4", "dean"), ("4", "ross_stoute"), ("4", "weisman_mcdonald"), ("5", "ross_stoute")]
    assert all(float(row["GAP_HOT"]) == pytest.approx(2 * 60e-6) for row in closed)
    summary = rodheat("rod", *AS_FABRICATED, "--format", "csv", "--summary").csv()
    for line in summary:
        own = [row for row in rows if row["model"] == line["model"]]
        narrowest = min(own, key=lambda row: float(row["GAP_HOT"]))  # the lowest of equals
        assert float(line["GAP_HOT_MIN"]) == float(narrowest["GAP_HOT"])
        assert float(line["Z_GAP_HOT_MIN"]) == float(narrowest["z"])
        assert int(line["SLICES_CLOSED"]) == sum(row["GAP_CLOSED"] == "1" for row in own)
    document = rodheat("rod", *AS_FABRICATED, "--format", "json").json()
    assert document["units"]["GAP_HOT"] == "in" and document["units"]["SLICES_CLOSED"] == ""
    assert [item["GAP_HOT"] for item in document["slices"]] == [
        float(row["GAP_HOT"]) for row in rows]
    assert [item["SLICES_CLOSED"] for item in document["summary"]] == [2, 4, 2]


@pytest.mark.parametrize("form", ["csv", "json", "table"])
def test_only_a_rod_entered_as_fabricated_has_hot_gap_columns(rodheat, form):
    for args, shown in ([[], False], [["--interior", "integral", "--TWALL", 600], False],
                        [AS_FABRICATED, True]):
        for summary in ([], ["--summary"]):
            text = rodheat("rod", *args, *summary, "--format", form).stdout
            # The slices' CSV has no summary, and the summary alone no slices
            # but in JSON's units.
            names = ([] if form == "csv" and not summary else HOT_GAP_SUMMARY) + (
                [] if summary and form != "json" else ["GAP_HOT"])
            assert all((name in text) == shown for name in names), (args, summary)


def test_a_rods_table_writes_none_where_twall_is_not_given(rodheat):
    # As solve shows it: the base case of a rod as built without TWALL.
    table = rodheat("rod", "--interior", "integral", "--slices", 2, "--HOLE", 0.05,
                    "--format", "table").stdout
    line = next(line for line in table.splitlines() if line.strip().startswith("TWALL"))
    assert "none" in line and "nan" not in line
