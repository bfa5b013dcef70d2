"""Errors: a case that fails gives its rows with the error and the others are
still computed (status 1); a usage error or an unreadable file gives one line
on standard error naming the problem (status 2)."""

import pytest

GOOD = "[[case]]\ntitle = \"good\"\n"


def test_an_impossible_input_fails_its_case_naming_the_quantity(rodheat):
    # A pellet of 0.38 in does not fit a 0.42 in rod with a 0.024 in wall.
    run = rodheat("solve", "--dpel", "0.38", "--format", "json")
    assert run.status == 1
    case = run.json()["cases"][0]
    assert case["error"]["number"] is None
    assert case["error"]["quantity"] == "DPEL"
    assert "DPEL" in case["error"]["text"]
    assert [case[block] for block in ("cladding", "dean", "ross_stoute", "weisman_mcdonald")] == [
        None] * 4
    assert run.stderr == f"rodheat: case 1: error: {case['error']['text']}\n"


def test_an_arithmetic_fault_ends_its_case_only(rodheat, write_file):
    # A Meyer hardness of 0 divides 0 by 0 in the Ross/Stoute model, after
    # the Dean block is done.
    write_file("cases.toml", GOOD + "[[case]]\ntitle = \"soft\"\nHMEYER = 0\n" + GOOD)
    json_run = rodheat("run", "cases.toml", "--format", "json")
    assert json_run.status == 1
    good, soft, also_good = json_run.json()["cases"]
    assert good["error"] is None and also_good["error"] is None
    assert also_good["weisman_mcdonald"] is not None
    assert soft["error"] == {"number": 6101, "text": "floating-point error: invalid"}
    assert soft["dean"] == good["dean"]
    assert soft["ross_stoute"] is None and soft["weisman_mcdonald"] is None
    assert json_run.stderr == "rodheat: case 2 (soft): error: M6101: floating-point error: invalid\n"

    rows = rodheat("run", "cases.toml", "--format", "csv").csv()
    soft_rows = [row for row in rows if row["case"] == "2"]
    assert [row["model"] for row in soft_rows] == ["dean", "ross_stoute", "weisman_mcdonald"]
    assert all(row["error"] == "M6101: floating-point error: invalid" for row in soft_rows)
    assert soft_rows[0]["TO"] != "" and soft_rows[1]["TO"] == "" and soft_rows[2]["TO"] == ""
    assert len(rows) == 9


def test_a_closed_gap_case_that_fails_has_two_rows(rodheat):
    rows = rodheat("solve", "--pcon", "1000", "--xhe", "2", "--format", "csv").csv()
    assert [row["model"] for row in rows] == ["dean", "ross_stoute"]
    assert all(row["error"] == "XHE must lie between 0 and 1" for row in rows)
    assert all(row["TCO"] == "" for row in rows)


@pytest.mark.parametrize("text, message", [
    ("[[case]]\nQLIN = 6\nHEATRATE = 5\n", "cases.toml:3: HEATRATE: unknown quantity"),
    ("[[case]]\nQLIN = = 6\n", "cases.toml:2: "),
    ("[[case]]\nQLIN = \"six\"\n", "cases.toml:2: QLIN: "),
])
def test_a_labelled_file_that_cannot_be_read(rodheat, write_file, text, message):
    write_file("cases.toml", text)
    for command in (["run", "cases.toml"], ["solve", "--case", "cases.toml"],
                    ["sweep", "--case", "cases.toml", "--vary", "QLIN=1,2"]):
        run = rodheat(*command)
        assert run.status == 2
        assert run.stdout == ""
        assert run.stderr.startswith(f"rodheat: {message}")
        assert run.stderr.count("\n") == 1


@pytest.mark.parametrize("args", [
    ["frobnicate"],
    ["--bogus"],
    ["solve", "--bogus"],
    ["solve", "--qlin", "abc"],
    ["solve", "--iss", "0.5"],
    ["solve", "--units", "metric"],
    ["solve", "--format", "xml"],
    ["solve", "--interior", "exact"],
    ["solve", "-o", "no/such/dir/out.csv"],
    ["run"],
    ["run", "missing.toml"],
    ["sweep"],
    ["sweep", "--vary", "QLIN"],
    ["sweep", "--vary", "WIDTH=1,2"],
    ["sweep", "--vary", "QLIN=4:2:1"],
    ["sweep", "--vary", "QLIN=1:2:0"],
    ["sweep", "--vary", "QLIN=1,two"],
    ["sweep", "--vary", "ISS=0,0.5"],
    ["sweep", "--vary", "QLIN=1,2", "--vary", "heat-rate=3"],
    ["sweep", "--vary", "QLIN=1,2", "--jobs", "0"],
    ["sweep", "--vary", "QLIN=1:30:0.01", "-o", "/dev/full"],  # fails while cases are solved
])
def test_usage_errors_give_one_line_and_status_2(rodheat, args):
    run = rodheat(*args)
    assert run.status == 2
    assert run.stdout == ""
    assert run.stderr.startswith("rodheat: ")
    assert run.stderr.count("\n") == 1


def test_help_for_the_program_and_each_command(rodheat):
    run = rodheat("--help")
    assert run.status == 0
    # A command's options are added only when the command is named: each
    # help shows its own.
    for command, option in (("solve", "--QLIN"), ("run", "--format"), ("sweep", "--vary"),
                            ("rod", "--summary"), ("map", "--chunk"),
                            ("uncertainty", "--samples"), ("properties", "--burnup")):
        assert command in run.stdout
        help_run = rodheat(command, "--help")
        assert help_run.status == 0 and f"rodheat {command}" in help_run.stdout
        assert option in help_run.stdout
    assert "last varying fastest" in rodheat("sweep", "--help").stdout
    # Option names are matched in any case, the help's too.
    assert rodheat("solve", "--HELP").stdout == rodheat("solve", "--help").stdout
