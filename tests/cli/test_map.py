"""rodheat map end to end: the long form read back from CSV and JSON, the
cells that are not fuel left out, the summary against a search by hand over
the rows, the same output for any jobs and chunk, rods per pin, the
command's errors, and a map entered as built against solve of each pin."""

import math

import pytest

from conftest import SOURCE_DIR

MODELS = ["dean", "ross_stoute", "weisman_mcdonald"]
# The physics options a map of the rod as built names, and its hot gap.
OPTIONS = ["interior", "radiation", "fuel_conductivity", "cladding_conductivity",
           "gas_conductivity", "gap_conductance", "gap_state", "gap_models"]
HOT_GAP = ["GAP_HOT", "U_FUEL", "U_CLAD", "U_RELOC", "GAP_CLOSED", "GAP_MECH", "U_DENS",
           "U_SWELL", "U_GSWELL", "U_ELASTIC", "U_CREEP", "P_CONTACT", "SIGMA_HOOP"]
# The columns of a map of the classic or modern physics, as maps always wrote them.
MAP_COLUMNS = ["row", "column", "node", "model", "z", "QLIN", "TBULK", "BURNUP", "TCO", "TCI",
               "TS", "HGAP", "TSD", "TSR", "TSW", "T34", "T12", "T14", "TO", "HGAPM1", "HGAPR",
               "HGAPM2", "HSOLID", "HGAS", "HGAPM3", "FCON", "FAC", "XKMIX", "TMELT", "TAVG",
               "TEFF", "MARGIN", "warnings", "error"]
ASSEMBLY = SOURCE_DIR / "examples" / "map" / "assembly.toml"

MAP_FILE = """\
[[case]]
title = "small"
physics = "modern"

[map]
QLIN = { file = "relative.csv", times = 6 }
BURNUP = "burnup.csv"
"""

# A 3 x 4 map; (2, 3) and (3, 1) are not fuel: an empty cell and a nan.
RELATIVE = "1.0,1.1,0.9,1.2\n1.05,0.95,,1.15\nnan,1.0,1.1,0.8\n"
BURNUP = "10,20,30,40\n15,25,35,45\n5,10,20,30\n"

ROD_FILE = """\
[[case]]
title = "rods"

[rod]
SLICES = 4
TINLET = 550

[map]
QLIN = "nodes.csv"
FLOW = "flow.csv"
"""
NODES = "6,7\n5,\n\n7,8\n6,\n\n6,7\n5,\n\n4,5\n3,\n"
FLOW = "2400,2500\n2300,\n"


@pytest.fixture
def small_map(write_file):
    write_file("relative.csv", RELATIVE)
    write_file("burnup.csv", BURNUP)
    return write_file("map.toml", MAP_FILE)


@pytest.fixture
def as_built_map(write_file, small_map):
    return write_file("built.toml", MAP_FILE.replace('physics = "modern"',
                                                     'physics = "best-estimate"\nGAP = 0.012'))


@pytest.fixture
def rod_map(write_file):
    write_file("nodes.csv", NODES)
    write_file("flow.csv", FLOW)
    return write_file("rods.toml", ROD_FILE)


def test_rows_are_the_fuel_pins_in_order_and_leave_out_the_rest(rodheat, small_map):
    run = rodheat("map", small_map, "--format", "csv")
    assert run.status == 0, run.stderr
    rows = run.csv()
    assert list(rows[0])[:7] == ["row", "column", "node", "model", "z", "QLIN", "TBULK"]
    fuel = [(r, c) for r in range(1, 4) for c in range(1, 5) if (r, c) not in [(2, 3), (3, 1)]]
    assert [(int(row["row"]), int(row["column"]), row["model"]) for row in rows] == [
        (r, c, m) for r, c in fuel for m in MODELS]
    for row in rows:
        relative = float(RELATIVE.splitlines()[int(row["row"]) - 1].split(",")[int(row["column"]) - 1])
        assert float(row["QLIN"]) == pytest.approx(6 * relative, rel=1e-7)
        assert row["node"] == "1" and row["z"] == "" and row["error"] == ""


@pytest.mark.parametrize("name, models", [("small_map", MODELS),
                                          ("as_built_map", [*MODELS, "gapcon"])])
def test_the_summary_is_where_a_search_over_the_rows_finds_it(rodheat, request, name, models):
    path = request.getfixturevalue(name)
    rows = rodheat("map", path, "--format", "csv").csv()
    summary = rodheat("map", path, "--format", "csv", "--summary").csv()
    assert [row["model"] for row in summary] == models
    for entry in summary:
        mine = [row for row in rows if row["model"] == entry["model"]]
        hottest = max(mine, key=lambda row: float(row["TO"]))  # the first of equals
        least = min(mine, key=lambda row: float(row["MARGIN"]))
        assert float(entry["TO_MAX"]) == float(hottest["TO"])
        assert (entry["row_TO_MAX"], entry["column_TO_MAX"]) == (hottest["row"], hottest["column"])
        assert float(entry["MARGIN_MIN"]) == float(least["MARGIN"])
        assert (entry["row_MARGIN_MIN"], entry["column_MARGIN_MIN"]) == (least["row"],
                                                                        least["column"])


def test_json_holds_the_rows_of_the_csv_and_the_summary(rodheat, small_map):
    rows = rodheat("map", small_map, "--format", "csv").csv()
    document = rodheat("map", small_map, "--format", "json").json()
    assert document["map"] == {"rows": 3, "columns": 4, "nodes": 1}
    assert document["fuel_pins"] == 10 and document["failed_pins"] == 0
    assert len(document["pins"]) == len(rows)
    for row, item in zip(rows, document["pins"]):
        assert (item["row"], item["column"], item["model"]) == (int(row["row"]),
                                                                 int(row["column"]), row["model"])
        for name in ["QLIN", "TO", "TEFF", "MARGIN"]:
            assert item[name] == float(row[name])
    assert [entry["model"] for entry in document["summary"]] == MODELS


@pytest.mark.parametrize("form", ["csv", "json", "table"])
def test_output_is_the_same_for_any_jobs_and_chunk(rodheat, small_map, rod_map, form):
    for path in (small_map, rod_map):
        one = rodheat("map", path, "--format", form, "--jobs", "1")
        two = rodheat("map", path, "--format", form, "--jobs", "2", "--chunk", "1")
        assert one.status == two.status == 0, one.stderr
        assert one.stdout == two.stdout


def test_each_pin_of_a_rod_map_heats_its_own_coolant(rodheat, rod_map):
    rows = rodheat("map", rod_map, "--format", "csv").csv()
    dean = [row for row in rows if row["model"] == "dean"]
    assert {(row["row"], row["column"]) for row in dean} == {("1", "1"), ("1", "2"), ("2", "1")}
    blocks = [block.splitlines() for block in NODES.split("\n\n")]
    flows = [line.split(",") for line in FLOW.splitlines()]
    for r, c in [(1, 1), (1, 2), (2, 1)]:
        mine = [row for row in dean if (int(row["row"]), int(row["column"])) == (r, c)]
        assert [int(row["node"]) for row in mine] == [1, 2, 3, 4]
        powers = [float(block[r - 1].split(",")[c - 1]) for block in blocks]
        assert [float(row["QLIN"]) for row in mine] == powers
        # Mid-height of each node's coolant: the heat below it over this pin's FLOW CP.
        flow = float(flows[r - 1][c - 1])
        for k, row in enumerate(mine):
            below = sum(powers[:k]) + powers[k] / 2
            rise = below * 144 / 12 / 4 * 3414 / (flow * 1.3)
            assert float(row["TBULK"]) == pytest.approx(550 + rise, rel=1e-6)


def test_impossible_grids_and_unreadable_files_fail_before_any_output(rodheat, write_file,
                                                                       rod_map):
    write_file("wide.csv", "1,2,3\n4,5,6\n")
    write_file("bad.toml", '[map]\nQLIN = "nodes.csv"\nBURNUP = "wide.csv"\n')
    run = rodheat("map", "bad.toml")
    assert run.status == 2 and run.stdout == ""
    assert "2 x 3" in run.stderr and "2 x 2" in run.stderr
    write_file("pins.toml", '[rod]\nSLICES = 4\n[map]\nQLIN = "flow.csv"\n')
    run = rodheat("map", "pins.toml")
    assert run.status == 1 and run.stdout == ""
    assert "QAVG" in run.stderr
    run = rodheat("map", "missing.toml")
    assert run.status == 2 and "missing.toml" in run.stderr


def test_a_classic_or_modern_map_keeps_its_columns(rodheat, small_map, write_file):
    classic = write_file("classic.toml", MAP_FILE.replace('"modern"', '"classic"'))
    for path in (small_map, classic):
        assert list(rodheat("map", path, "--format", "csv").csv()[0]) == MAP_COLUMNS
        summary = rodheat("map", path, "--format", "csv", "--summary").csv()
        assert list(summary[0])[:2] == ["model", "TO_MAX"]
        document = rodheat("map", path, "--format", "json").json()
        assert list(document) == ["title", "units", "map", "pins", "summary", "fuel_pins",
                                  "failed_pins"]
        assert "physics:" not in rodheat("map", path, "--format", "table").stdout


def test_a_map_as_built_names_its_physics_and_shows_the_hot_gap(rodheat, as_built_map):
    rows = rodheat("map", as_built_map, "--format", "csv").csv()
    assert list(rows[0]) == [*MAP_COLUMNS[:4], *OPTIONS, *MAP_COLUMNS[4:-2], *HOT_GAP,
                             *MAP_COLUMNS[-2:]]
    assert {tuple(row[o] for o in OPTIONS) for row in rows} == {
        ("integral", "grey-body", "nfi", "matpro", "brokaw", "classic", "as-fabricated", "all")}
    summary = rodheat("map", as_built_map, "--format", "csv", "--summary").csv()
    assert list(summary[0])[:len(OPTIONS) + 2] == ["model", *OPTIONS, "TO_MAX"]
    document = rodheat("map", as_built_map, "--format", "json").json()
    assert document["physics"] == {o: rows[0][o] for o in OPTIONS}
    assert document["units"]["GAP_HOT"] == "in" and document["units"]["P_CONTACT"] == "psia"
    for row, item in zip(rows, document["pins"]):
        assert item["model"] == row["model"]
        for name in HOT_GAP:
            assert item[name] == float(row[name])
    table = rodheat("map", as_built_map, "--format", "table").stdout
    assert "physics: interior integral, radiation grey-body," in table
    assert "gap state as-fabricated, gap models all" in table and "GAPCON" in table


def test_the_shipped_assembly_as_built_is_the_solve_of_each_pin(rodheat):
    """Each gapcon row of the example's map, its TO, GAP_HOT and GAP_CLOSED as
    the command writes them, is solve of the pin's QLIN and BURNUP on the map
    file's case; and no pin warns."""
    run = rodheat("map", ASSEMBLY, "--format", "csv")
    assert run.status == 0 and run.stderr == ""
    si = rodheat("map", ASSEMBLY, "--units", "si", "--summary")  # the file gives US units
    assert si.status == 0 and si.stderr == ""
    rows = run.csv()
    gapcon = [row for row in rows if row["model"] == "gapcon"]
    assert len(gapcon) == 264 and len(rows) == 4 * 264
    solved = {}
    for row in gapcon:
        pin = (row["QLIN"], row["BURNUP"])
        if pin not in solved:
            own = rodheat("solve", "--case", ASSEMBLY, "--QLIN", pin[0], "--BURNUP", pin[1],
                          "--format", "csv").csv()
            solved[pin] = next(r for r in own if r["model"] == "gapcon")
        for name in ["TO", "GAP_HOT", "GAP_CLOSED", *OPTIONS]:
            assert row[name] == solved[pin][name], (row["row"], row["column"], name)
