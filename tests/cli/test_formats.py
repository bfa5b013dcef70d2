"""The three output formats read back: CSV with one row per case and gap
model, one JSON document, and the table; every number the shortest decimal of
its float."""

import os
import pty
import re
import subprocess

import numpy as np
import pytest

# The columns of the CSV, by the report's quantity names.
INPUTS = ["QLIN", "HFILM", "TBULK", "DPEL", "DROD", "CLTHK", "XHE", "XXE", "FDF", "PCON", "ISS",
          "ALPHA", "EMFUEL", "EMCLAD", "EMPC", "HMEYER", "RPEL", "RCLAD", "GAP"]
RESULTS = ["TCO", "TCI", "TSD", "TSR", "TSW", "T34", "T12", "T14", "TO", "HGAPM1", "HGAPR",
           "HGAPM2", "HSOLID", "HGAS", "HGAPM3", "FCON", "FAC", "XKMIX"]
MODELS = ["dean", "ross_stoute", "weisman_mcdonald"]
# Every CSV row carries its own gap model's pellet surface temperature and gap
# conductance again under these names, after TCO and TCI.
ROW_COLUMNS = {"TS": ("TSD", "TSR", "TSW"), "HGAP": ("HGAPM1", "HGAPM2", "HGAPM3")}
CSV_RESULTS = RESULTS[:2] + list(ROW_COLUMNS) + RESULTS[2:]

# An open and a closed gap, with a title that needs quoting in CSV and escapes in JSON.
CASES = '''
[[case]]
title = "open, \\"as built\\"\\tgap\\\\1\\u0001"
[[case]]
title = "closed"
PCON = 1000
'''


@pytest.fixture
def two_cases(rodheat, write_file):
    write_file("cases.toml", CASES)
    return lambda *args: rodheat("run", "cases.toml", *args)


def test_csv_has_a_row_per_case_and_gap_model_with_every_column(two_cases):
    run = two_cases("--format", "csv")
    assert run.status == 0
    rows = run.csv()
    # rodheat run names each case's file.
    assert list(rows[0]) == ["case", "title", "source", "model", *INPUTS, "interior",
                             "radiation", *CSV_RESULTS, "warnings", "error"]
    assert {row["source"] for row in rows} == {"cases.toml"}
    assert [(row["case"], row["model"]) for row in rows] == [
        ("1", "dean"), ("1", "ross_stoute"), ("1", "weisman_mcdonald"),
        ("2", "dean"), ("2", "ross_stoute")]
    assert rows[0]["title"] == 'open, "as built"\tgap\\1\x01'
    # Each row fills the columns of its own model only.
    own = {"dean": {"TSD", "HGAPM1", "HGAPR"}, "ross_stoute": {"TSR", "HGAPM2", "HSOLID", "HGAS"},
           "weisman_mcdonald": {"TSW", "HGAPM3", "FCON", "FAC"}}
    shared = {"TCO", "TCI", "TS", "HGAP", "T34", "T12", "T14", "TO", "XKMIX"}
    for row in rows:
        filled = {name for name in CSV_RESULTS if row[name] != ""}
        assert filled == shared | own[row["model"]]
        model = MODELS.index(row["model"])
        assert [row["TS"], row["HGAP"]] == [row[ROW_COLUMNS["TS"][model]],
                                            row[ROW_COLUMNS["HGAP"][model]]]
        assert row["interior"] == "classic" and row["radiation"] == "classic"
        assert row["warnings"] == "" and row["error"] == ""


def test_json_is_one_document_keyed_by_quantity_names(two_cases):
    run = two_cases("--format", "json")
    assert run.status == 0
    document = run.json()
    assert list(document["units"]) == INPUTS + RESULTS
    assert document["units"]["TO"] == "F" and document["units"]["QLIN"] == "kW/ft"
    open_gap, closed_gap = document["cases"]
    assert list(open_gap) == ["case", "title", "source", "inputs", "physics", "cladding",
                              *MODELS, "warnings", "error"]
    assert open_gap["source"] == "cases.toml"
    assert open_gap["title"] == 'open, "as built"\tgap\\1\x01'
    assert list(open_gap["inputs"]) == INPUTS
    assert open_gap["physics"] == {"interior": "classic", "radiation": "classic"}
    assert list(open_gap["cladding"]) == ["TCO", "TCI"]
    assert list(open_gap["dean"]) == ["TSD", "T34", "T12", "T14", "TO", "HGAPM1", "HGAPR", "XKMIX"]
    assert list(open_gap["ross_stoute"]) == ["TSR", "T34", "T12", "T14", "TO", "HGAPM2", "HSOLID",
                                             "HGAS", "XKMIX"]
    assert list(open_gap["weisman_mcdonald"]) == ["TSW", "T34", "T12", "T14", "TO", "HGAPM3",
                                                  "FCON", "FAC", "XKMIX"]
    assert closed_gap["weisman_mcdonald"] is None
    assert (open_gap["warnings"], open_gap["error"]) == ([], None)


def test_csv_and_json_carry_the_same_values(two_cases):
    cases = two_cases("--format", "json").json()["cases"]
    for row in two_cases("--format", "csv").csv():
        case = cases[int(row["case"]) - 1]
        block = case[row["model"]] | case["cladding"]
        for name in INPUTS:
            assert float(row[name]) == case["inputs"][name]
        for name in RESULTS:
            assert row[name] == "" or float(row[name]) == block[name]


def significant_digits(text):
    mantissa = re.split("[eE]", text.lstrip("-"))[0].replace(".", "")
    return mantissa.strip("0")


@pytest.mark.parametrize("units", ["us", "si"])
def test_every_number_is_the_shortest_decimal_of_its_float(rodheat, units):
    text = rodheat("solve", "--units", units, "--qlin", "7.3", "--format", "json").stdout
    numbers = re.findall(r'(?<=[:\[,])-?\d[\d.eE+-]*', text)
    assert len(numbers) > 40
    for number in numbers:
        shortest = str(np.float32(number))
        assert float(np.float32(number)) == float(np.float32(shortest))
        assert significant_digits(number) == significant_digits(shortest), number


def test_table_shows_labels_units_and_a_column_per_model(two_cases):
    table = two_cases("--format", "table").stdout
    assert table.startswith('case 1 (open, "as built"')
    assert re.search(r"QLIN +local linear heat rate +6 +kW/ft", table)
    assert re.search(r"results +Dean +Ross/Stoute +Weisman/McDonald", table)
    assert re.search(r"TO +centre temperature( +\d+\.\d+){3} +F", table)
    closed = table[table.index("case 2 (closed)"):]
    assert re.search(r"results +Dean +Ross/Stoute\n", closed)


def test_table_on_a_terminal_and_csv_otherwise(rodheat, tmp_path):
    binary = os.environ["RODHEAT_BINARY"]
    controller, terminal = pty.openpty()
    solve = subprocess.Popen([binary, "solve"], cwd=tmp_path, stdout=terminal,
                             stdin=subprocess.DEVNULL)
    os.close(terminal)
    shown = b""
    while True:
        try:
            data = os.read(controller, 4096)
        except OSError:  # the terminal closed
            break
        if not data:
            break
        shown += data
    os.close(controller)
    assert solve.wait(timeout=60) == 0
    assert shown.startswith(b"case 1\r\n  inputs")
    assert rodheat("solve").stdout.startswith("case,title,model,")
    assert rodheat("solve", "-o", "out").stdout == ""
    assert (tmp_path / "out").read_text().startswith("case,title,model,")


@pytest.mark.parametrize("args", [
    ["--qlin", "8", "--format", "json"],
    ["--Heat-Rate=8", "--FORMAT", "JSON"],
    ["--QLIN", "8", "--Format=json", "-O", "Out.Json"],
])
def test_options_are_named_in_any_case_and_values_kept_as_typed(rodheat, tmp_path, args):
    expected = rodheat("solve", "--QLIN", "8", "--format", "json").stdout
    run = rodheat("solve", *args)
    assert run.status == 0
    assert (run.stdout or (tmp_path / "Out.Json").read_text()) == expected
