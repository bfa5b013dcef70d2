"""The reproducers of issue 39 (maps and the as-built physics under attack),
command side, each run end to end through the real binary in a temporary
directory: every one ends with its error or warning and its exit status,
never with an abort, a lost row or a replaced input file.

The table ATTACKS holds one row per reproducer: the files written first, the
command, the exit status, the texts standard error must hold, and what the
run must leave (the inputs as they were, the rows of the output). A few
reproducers need more than a table row (another user, a file of 256 MiB,
two outputs) and have a test of their own below it."""

import csv
import io
import json
import os
from pathlib import Path
import shutil
import subprocess
import tempfile

import pytest

from conftest import SOURCE_DIR

# A statuses a command may end with: 0 done, 1 a case or pin failed, 2 a
# usage or file error. An abort is 134 (SIGABRT), or -6 seen from Python.
STATUSES = {0, 1, 2}

ONE_GRID = '[map]\nQLIN = "g.csv"\n'
ROD_GRID = '[rod]\nSLICES = 2\n[map]\nQLIN = "q.csv"\nFLOW = "f.csv"\n'
TITLED = '[[case]]\ntitle = "hot\\u001b[2J\\nrodheat: forged line"\n'


class Attack:
    """One reproducer: files to write (name -> text or bytes), the command's
    arguments, its status, the texts its standard error holds, and checks of
    what it leaves: `unchanged` files, `rows` of the CSV output (row,
    column) -> the error each must hold ("" for none), `stdout` texts."""

    def __init__(self, name, files, args, status, stderr=(), unchanged=(), rows=None,
                 stdout=(), not_stdout=()):
        self.name = name
        self.files = files
        self.args = args
        self.status = status
        self.stderr = stderr
        self.unchanged = unchanged
        self.rows = rows
        self.stdout = stdout
        self.not_stdout = not_stdout

    def __repr__(self):
        return self.name


ATTACKS = [
    # 1. A grid file's contents give an error naming the file and the line.
    Attack("backslash in a cell", {"g.csv": "6\\x,6\n", "m.toml": ONE_GRID}, ["map", "m.toml"],
           2, ["g.csv:1: '6\\x' is not a number"]),
    Attack("a Windows path in a cell", {"g.csv": "6,6\nC:\\grid,6\n", "m.toml": ONE_GRID},
           ["map", "m.toml"], 2, ["g.csv:2: 'C:\\grid' is not a number"]),
    Attack("a trailing backslash", {"g.csv": "6,6\\\n", "m.toml": ONE_GRID}, ["map", "m.toml"],
           2, ["g.csv:1: '6\\' is not a number"]),
    Attack("random bytes as a grid", {"m.toml": '[map]\nQLIN = "/dev/urandom"\n'},
           ["map", "m.toml"], 2, ["rodheat: /dev/urandom:"]),
    Attack("control bytes in a cell are shown escaped",
           {"g.csv": b"6,\x1b[2J6\x00\xff\n", "m.toml": ONE_GRID}, ["map", "m.toml"], 2,
           ["g.csv:1: '\\x1b[2J6\\x00\\xff' is not a number"]),
    Attack("rows of different widths name their line",
           {"g.csv": "6,6\n6,6,6\n", "m.toml": ONE_GRID}, ["map", "m.toml"], 2,
           ["g.csv:2: 3 pins, the rows before 2"]),
    # 2. The output may replace no input file: the map file, nor any grid.
    Attack("-o names a grid", {"g.csv": "6,6\n", "m.toml": ONE_GRID},
           ["map", "m.toml", "-o", "g.csv"], 2, ["-o g.csv names an input file"],
           unchanged=["g.csv", "m.toml"]),
    Attack("-o names a grid by another path", {"g.csv": "6,6\n", "m.toml": ONE_GRID},
           ["map", "m.toml", "-o", "./g.csv"], 2, ["names an input file"],
           unchanged=["g.csv", "m.toml"]),
    Attack("-o names the map file", {"g.csv": "6,6\n", "m.toml": ONE_GRID},
           ["map", "m.toml", "-o", "m.toml"], 2, ["-o m.toml names an input file"],
           unchanged=["g.csv", "m.toml"]),
    # 3. A pin with a rod-input error keeps its row, with its error.
    Attack("a node's QLIN below 0", {"q.csv": "2,6\n\n-1,6\n", "f.csv": "2400,2400\n",
                                     "m.toml": ROD_GRID},
           ["map", "m.toml", "--format", "csv"], 1, ["row 1, column 1: error: "],
           rows={(1, 1): "QLIN", (1, 2): ""}),
    Attack("a pin's FLOW of 0", {"q.csv": "2,6\n\n3,6\n", "f.csv": "2400,0\n", "m.toml": ROD_GRID},
           ["map", "m.toml", "--format", "csv"], 1, ["row 1, column 2: error: "],
           rows={(1, 1): "", (1, 2): "FLOW"}),
    Attack("a pin's FLOW below 0", {"q.csv": "2,6\n\n3,6\n", "f.csv": "-5,2400\n",
                                    "m.toml": ROD_GRID},
           ["map", "m.toml", "--format", "csv"], 1, ["row 1, column 1: error: "],
           rows={(1, 1): "FLOW", (1, 2): ""}),
    # 4. The inline table of a grid takes file and times, a finite times.
    Attack("a mistyped times", {"a.csv": "6,6\n",
                                "m.toml": "[map]\nQLIN = {file='a.csv', time=5.6}\n"},
           ["map", "m.toml"], 2, ["m.toml:2: QLIN.time: unknown key (file or times)"]),
    Attack("times = nan", {"a.csv": "1,1\n", "m.toml": "[map]\nQLIN = {file='a.csv', times=nan}\n"},
           ["map", "m.toml"], 2, ["m.toml:2: QLIN.times: must be a finite number"]),
    Attack("times = inf", {"a.csv": "1,1\n", "m.toml": "[map]\nQLIN = {file='a.csv', times=inf}\n"},
           ["map", "m.toml"], 2, ["QLIN.times: must be a finite number"]),
    # 5. Grid files: named, with what is wrong with them, and read within bounds.
    Attack("a directory as a grid", {"m.toml": '[map]\nQLIN = "."\n'}, ["map", "m.toml"], 2,
           ["a directory, not a grid file"]),
    Attack("/dev/zero as a grid", {"m.toml": '[map]\nQLIN = "/dev/zero"\n'}, ["map", "m.toml"], 2,
           ["/dev/zero:1: a line longer than the 1048576 bytes (1 MiB)"]),
    Attack("an empty grid name", {"m.toml": "[map]\nQLIN = ''\n"}, ["map", "m.toml"], 2,
           ["m.toml:2: QLIN: names no grid file"]),
    Attack("a control character in a grid name", {"m.toml": '[map]\nQLIN = "g\\u001b.csv"\n'},
           ["map", "m.toml"], 2, ["m.toml:2: QLIN: names a grid file with a control character"]),
    Attack("a missing grid", {"m.toml": ONE_GRID}, ["map", "m.toml"], 2,
           ["g.csv: no such grid file"]),
    Attack("an empty grid", {"g.csv": "\n \n", "m.toml": ONE_GRID}, ["map", "m.toml"], 2,
           ["g.csv: the grid has no rows"]),
    Attack("a UTF-8 byte-order mark is skipped",
           {"g.csv": "\ufeff6,6\r\n6,\"nan\"\r\n", "m.toml": ONE_GRID},
           ["map", "m.toml", "--format", "csv"], 0, rows={(1, 1): "", (1, 2): "", (2, 1): ""}),
    Attack("a map file that is not .toml", {"g.csv": "6,6\n", "m.txt": ONE_GRID},
           ["map", "m.txt"], 2, ["m.txt: a map is read from a labelled case file"]),
    Attack("a line beyond the bound", {"g.csv": "6," * 600000 + "6\n", "m.toml": ONE_GRID},
           ["map", "m.toml"], 2, ["g.csv:1: a line longer than the 1048576 bytes"]),
    Attack("a block of other rows", {"q.csv": "6,6\n\n6,6\n6,6\n", "f.csv": "2400,2400\n",
                                     "m.toml": ROD_GRID},
           ["map", "m.toml"], 2, ["q.csv:4: block 2 has 2 rows, block 1 has 1"]),
    # 6. Output names.
    Attack("a 254-character output name", {"g.csv": "6,6\n", "m.toml": ONE_GRID},
           ["map", "m.toml", "-o", "p" * 250 + ".csv"], 0),
    Attack("a 255-character output name", {}, ["solve", "-o", "é" * 125 + "a.csv"], 0),
    # 7. Values beyond single precision, and titles on one line.
    Attack("GAS_PRESSURE 1e308 as an option", {}, ["solve", "--GAS_PRESSURE", "1e308"], 2,
           ["GAS_PRESSURE is out of range"]),
    Attack("gas-pressure 1e38 MPa as an option", {}, ["solve", "--units", "si",
                                                      "--gas-pressure", "1e38"], 2,
           ["GAS_PRESSURE is out of range"]),
    Attack("GAS_PRESSURE 1e308 in a case file", {"c.toml": "[[case]]\nGAS_PRESSURE = 1e308\n"},
           ["solve", "--case", "c.toml"], 2, ["c.toml:2: GAS_PRESSURE: is out of range"]),
    Attack("GAS_PRESSURE 1e308 in a sweep", {}, ["sweep", "--vary", "GAS_PRESSURE=5,1e308"], 2,
           ["GAS_PRESSURE is out of range"]),
    Attack("GAS_PRESSURE 1e308 in a grid",
           {"g.csv": "700,1e308\n", "m.toml": '[map]\nGAS_PRESSURE = "g.csv"\n'},
           ["map", "m.toml"], 2, ["g.csv:1: '1e308' is out of range"]),
    Attack("a grid value beyond the doubles", {"g.csv": "6,1e400\n", "m.toml": ONE_GRID},
           ["map", "m.toml"], 2, ["g.csv:1: '1e400' is out of range"]),
    Attack("a title's control characters in a map table",
           {"g.csv": "6,6\n", "m.toml": TITLED + ONE_GRID}, ["map", "m.toml", "--format", "table"],
           0, stdout=["(hot\\x1b[2J\\nrodheat: forged line)"], not_stdout=["\x1b", "\nrodheat:"]),
    Attack("a title's control characters in a rod table", {"r.toml": TITLED + "[rod]\n"},
           ["rod", "r.toml", "--format", "table", "--summary"], 0,
           stdout=["(hot\\x1b[2J\\nrodheat: forged line)"], not_stdout=["\x1b", "\nrodheat:"]),
    Attack("a title's control characters in a solve table", {"c.toml": TITLED},
           ["solve", "--case", "c.toml", "--format", "table"], 0,
           stdout=["hot\\x1b[2J\\nrodheat: forged line"], not_stdout=["\x1b", "\nrodheat:"]),
    Attack("a title's control characters in a study table",
           {"u.toml": TITLED + "[uncertainty]\nsamples = 20\n[uncertainty.spread]\n"
                               "QLIN = { normal = \"2%\" }\n"},
           ["uncertainty", "u.toml", "--format", "table"], 0,
           stdout=["of hot\\x1b[2J\\nrodheat: forged line"], not_stdout=["\x1b", "\nrodheat:"]),
]


def write_files(folder, files):
    for name, text in files.items():
        path = folder / name
        if isinstance(text, bytes):
            path.write_bytes(text)
        else:
            path.write_text(text, encoding="utf-8", newline="")


def assert_ended_by_itself(run):
    assert run.status in STATUSES, (run.status, run.stderr)
    assert "terminate called" not in run.stderr and "what():" not in run.stderr


@pytest.mark.parametrize("attack", ATTACKS, ids=repr)
def test_every_reproducer_ends_with_its_error_or_warning_and_status(rodheat, tmp_path, attack):
    write_files(tmp_path, attack.files)
    before = {name: (tmp_path / name).read_bytes() for name in attack.unchanged}
    run = rodheat(*attack.args)
    assert_ended_by_itself(run)
    assert run.status == attack.status, run.stderr
    for text in attack.stderr:
        assert text in run.stderr
    if attack.status == 2:
        # A usage or file error: one line, no output.
        assert run.stdout == "" and len(run.stderr.splitlines()) == 1, run.stderr
    for name, text in before.items():
        assert (tmp_path / name).read_bytes() == text, name
    for text in attack.stdout:
        assert text in run.stdout
    for text in attack.not_stdout:
        assert text not in run.stdout
    if attack.rows is not None:
        rows = run.csv()
        for (r, c), error in attack.rows.items():
            mine = [row for row in rows if (int(row["row"]), int(row["column"])) == (r, c)]
            assert mine, f"pin ({r}, {c}) has no row"
            if error:
                assert all(error in row["error"] for row in mine), mine
            else:
                assert all(row["error"] == "" for row in mine), mine
    output = [arg for i, arg in enumerate(attack.args) if i and attack.args[i - 1] == "-o"]
    if output and attack.status == 0:
        assert (tmp_path / output[0]).is_file()
        assert [p.name for p in tmp_path.iterdir() if p.name.endswith(".part")] == []


def test_a_failed_pin_keeps_its_row_in_json_and_its_count(rodheat, write_file):
    write_file("q.csv", "2,6\n\n-1,6\n")
    write_file("f.csv", "2400,2400\n")
    write_file("m.toml", ROD_GRID)
    run = rodheat("map", "m.toml", "--format", "json")
    assert run.status == 1
    document = run.json()
    failed = [pin for pin in document["pins"] if (pin["row"], pin["column"]) == (1, 1)]
    assert len(failed) == 1 and "QLIN" in failed[0]["error"]
    assert failed[0]["node"] is None and failed[0]["model"] is None
    assert {(pin["row"], pin["column"]) for pin in document["pins"]} == {(1, 1), (1, 2)}
    assert document["fuel_pins"] == 2 and document["failed_pins"] == 1


def test_a_grid_larger_than_the_bound_is_refused_before_it_is_read(rodheat, tmp_path):
    grid = tmp_path / "g.csv"
    with open(grid, "wb") as out:
        out.truncate((256 << 20) + 1)  # sparse: no disk, and never read
    (tmp_path / "m.toml").write_text(ONE_GRID)
    run = rodheat("map", "m.toml")
    assert_ended_by_itself(run)
    assert run.status == 2
    assert "g.csv: 268435457 bytes or more, beyond the 268435456 bytes (256 MiB)" in run.stderr


def test_two_outputs_of_one_name_are_refused_before_the_study(rodheat, tmp_path):
    shutil.copy(SOURCE_DIR / "examples/uncertainty/rod.toml", tmp_path / "rod.toml")
    run = rodheat("uncertainty", "rod.toml", "--samples", "100000", "-o", "same.csv",
                  "--samples-out", "same.csv")
    assert_ended_by_itself(run)
    assert run.status == 2
    assert "--samples-out same.csv and -o same.csv name the same file" in run.stderr
    assert sorted(p.name for p in tmp_path.iterdir()) == ["rod.toml"]
    # The input file either way, before the study too.
    run = rodheat("uncertainty", "rod.toml", "--samples-out", "rod.toml")
    assert run.status == 2 and "--samples-out rod.toml names an input file" in run.stderr
    # A device takes both.
    run = rodheat("uncertainty", "rod.toml", "--samples", "20", "--sobol", "0", "-o",
                  "/dev/null", "--samples-out", "/dev/null")
    assert run.status == 0, run.stderr


def run_as_unprivileged(binary, args, cwd):
    """Runs the binary as nobody when the tests run as root (whom file modes
    do not bind), else as the user; None when root cannot become nobody."""
    if os.geteuid() != 0:
        return subprocess.run([binary, *args], cwd=cwd, capture_output=True, text=True,
                              stdin=subprocess.DEVNULL, timeout=120)

    def become_nobody():
        os.setgroups([])
        os.setgid(65534)
        os.setuid(65534)

    try:
        return subprocess.run([binary, *args], cwd=cwd, capture_output=True, text=True,
                              stdin=subprocess.DEVNULL, timeout=120, preexec_fn=become_nobody)
    except (subprocess.SubprocessError, OSError):
        return None


def test_a_file_the_user_may_not_write_is_not_replaced_as_cp_does_not():
    binary = os.environ.get("RODHEAT_BINARY")
    if not binary:
        pytest.skip("RODHEAT_BINARY is not set: run these tests from ctest")
    # A folder anyone may write, holding a read-only file of another user
    # (root's, when the tests run as root) or of the user's own.
    folder = Path(tempfile.mkdtemp(prefix="rodheat-ro-"))
    try:
        folder.chmod(0o777)
        protected = folder / "ro2.csv"
        protected.write_text("kept\n")
        protected.chmod(0o444)
        probe = run_as_unprivileged(binary, ["--version"], folder)
        if probe is None or probe.returncode != 0:
            pytest.skip("running as root, and no unprivileged user to run the command as")
        run = run_as_unprivileged(binary, ["solve", "-o", "ro2.csv"], folder)
        assert run.returncode == 2, run.stderr
        assert "cannot write ro2.csv: Permission denied" in run.stderr
        assert protected.read_text() == "kept\n"
        assert sorted(p.name for p in folder.iterdir()) == ["ro2.csv"]
    finally:
        shutil.rmtree(folder, ignore_errors=True)
