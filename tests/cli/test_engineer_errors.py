"""What an engineer gets wrong, and what the commands then say: impossible
inputs refused naming their quantity, unusual ones warned with a hint at the
units, mistyped commands and options answered with the nearest one, files
that are not case files named for what they are."""

import os
import signal
import stat
import subprocess
import time

import pytest

from conftest import SOURCE_DIR


@pytest.mark.parametrize("args, quantity", [
    (["--heat-rate", "0"], "QLIN"),
    (["--heat-rate", "-5"], "QLIN"),
    (["--FDF", "-1"], "FDF"),
    (["--XHE", "0.7", "--XXE", "0.7"], "XXE"),
    (["--TBULK", "-460"], "TBULK"),
])
def test_an_impossible_input_fails_the_case_naming_its_quantity(rodheat, args, quantity):
    run = rodheat("solve", *args, "--format", "json")
    assert run.status == 1
    case = run.json()["cases"][0]
    assert case["error"]["quantity"] == quantity and case["dean"] is None
    assert f"error: {quantity}" in run.stderr


@pytest.mark.parametrize("args, words", [
    # A US rod given in SI-looking numbers, and SI values given as US ones;
    # the warning speaks the units of the command.
    (["--units", "si", "--DROD", "0.42", "--DPEL", "0.36", "--CLTHK", "0.024", "--GAP", "0.006"],
     "DROD 0.42 mm lies outside its usual range 3.81 to 30.5 mm: check the units"),
    (["--units", "si", "--TBULK", "580"], "TBULK 580 C lies outside its usual range 0 to 538 C"),
    (["--DROD", "10.668", "--DPEL", "9.144", "--CLTHK", "0.6096", "--GAP", "0.1524"],
     "DROD 10.668 in lies outside its usual range 0.15 to 1.2 in: check the units"),
    (["--TBULK", "1076"], "TBULK 1076 F lies outside its usual range 32 to 1000 F"),
    (["--heat-rate", "40"], "QLIN 40 kW/ft lies outside its usual range 0.1 to 25 kW/ft"),
])
def test_an_unusual_input_is_computed_with_a_warning_on_its_units(rodheat, args, words):
    run = rodheat("solve", *args, "--format", "json")
    assert run.status == 0
    assert any(words in warning for warning in run.json()["cases"][0]["warnings"])
    assert words in run.stderr


@pytest.mark.parametrize("args, message", [
    (["solv"], "'solv' is not a rodheat command; did you mean 'solve'?"),
    (["solve", "--heat-rat", "8"], "unknown option '--heat-rat'; did you mean '--heat-rate'?"),
    (["solve", "--heat-rate"], "option --heat-rate needs a value"),
    (["solve", "--TBULK", ""], "--TBULK: needs a value, not an empty text"),
    (["solve", "--GAP", ""], "--GAP: needs a value, not an empty text"),
    (["solve", "-o", ""], "needs a value, not an empty text"),
    (["sweep", "--vary", "QLIN=1,2", "--jobs", "abc"], "--jobs: 'abc' is not a whole number"),
    (["run", "missing.toml"], "missing.toml: no such case file"),
    (["run", "missing.in"], "missing.in: no such case file"),
    # Too large a grid is refused at once, before any axis is made.
    (["sweep", "--vary", "QLIN=0:99999999:1", "--vary", "GAP=0:99999999:1"],
     "more than 10^12 cases"),
])
def test_a_mistake_gets_one_line_saying_what_to_do(rodheat, args, message):
    run = rodheat(*args)
    assert run.status == 2 and run.stdout == ""
    assert run.stderr.startswith("rodheat: ") and message in run.stderr
    assert run.stderr.count("\n") == 1


def test_a_directory_is_not_a_case_file(rodheat, tmp_path):
    (tmp_path / "d.toml").mkdir()
    run = rodheat("run", "d.toml")
    assert (run.status, run.stdout) == (2, "")
    assert "d.toml: a directory, not a case file" in run.stderr


def test_a_deck_value_that_is_no_number_names_its_case_position_and_quantity(rodheat,
                                                                              write_file):
    write_file("bad.in", "6 5000 580 .36 .42 .024 1 0 1 0 0 1 .8 .8 1 1 40 20 .006\n"
                         "6 5000 hot\n")
    run = rodheat("run", "bad.in")
    assert run.status == 2
    assert "bad.in: case 2, value 3 (TBULK): " in run.stderr


def test_output_may_not_replace_an_input_file(rodheat, write_file):
    deck = (SOURCE_DIR / "examples/heat-rate-sweep/rodheat.in").read_text()
    kept = write_file("same.in", deck)
    run = rodheat("run", "same.in", "-o", "same.in")
    assert run.status == 2 and "-o same.in names an input file" in run.stderr
    assert kept.read_text() == deck


def test_run_reads_standard_input_as_a_deck_or_a_labelled_file(tmp_path):
    binary = os.environ["RODHEAT_BINARY"]
    deck = (SOURCE_DIR / "examples/heat-rate-sweep/rodheat.in").read_text()
    for text, cases in ((deck, 6), ("[[case]]\nQLIN = 7\n[[case]]\nQLIN = 8\n", 2)):
        run = subprocess.run([binary, "run", "-", "--format", "csv"], input=text, text=True,
                             capture_output=True, cwd=tmp_path, timeout=60)
        assert run.returncode == 0, run.stderr
        assert len({line.split(",")[0] for line in run.stdout.splitlines()[1:]}) == cases


def test_a_title_cannot_forge_a_line_of_its_own(rodheat, write_file):
    write_file("t.toml", '[[case]]\ntitle = "hot\\nrodheat: case 9: error: fake"\nQLIN = 40\n')
    run = rodheat("run", "t.toml", "--format", "csv")
    assert all(line.startswith("rodheat: case 1 (hot\\nrodheat: case 9: error: fake)")
               for line in run.stderr.splitlines())


def test_a_closed_pipe_ends_the_command_quietly(tmp_path):
    binary = os.environ["RODHEAT_BINARY"]
    command = f"'{binary}' sweep --vary QLIN=1:10:0.00005 --format csv | head -1"
    run = subprocess.run(["bash", "-c", f"set -o pipefail; {command}"], capture_output=True,
                         text=True, cwd=tmp_path, timeout=120)
    assert run.stdout.startswith("case,title,model,")
    assert run.stderr == ""
    assert run.returncode == 141  # as a Unix tool ended by SIGPIPE


@pytest.mark.parametrize("signal_number, status", [(signal.SIGINT, 130), (signal.SIGTERM, 143),
                                                   (signal.SIGHUP, 129)])
def test_an_interrupted_sweep_leaves_no_output_file(tmp_path, signal_number, status):
    binary = os.environ["RODHEAT_BINARY"]
    process = subprocess.Popen([binary, "sweep", "--vary", "QLIN=1:20:0.000001", "-q",
                                "-o", "p.csv"], cwd=tmp_path, stderr=subprocess.PIPE)
    # Wait until the output is being written, beside its final name.
    deadline = time.monotonic() + 60
    while not any(p.name.endswith(".part") for p in tmp_path.iterdir()):
        assert time.monotonic() < deadline and process.poll() is None
        time.sleep(0.05)
    process.send_signal(signal_number)
    assert process.wait(timeout=60) == status
    assert list(tmp_path.iterdir()) == []


def test_a_finished_output_file_appears_whole_under_its_name(rodheat, tmp_path):
    run = rodheat("sweep", "--vary", "QLIN=4:14:2", "-o", "p.csv")
    assert run.status == 0
    assert [p.name for p in tmp_path.iterdir()] == ["p.csv"]
    assert len((tmp_path / "p.csv").read_text().splitlines()) == 1 + 6 * 3


@pytest.mark.parametrize("mode", [0o600, 0o640, 0o664])
def test_a_replaced_file_keeps_its_mode_and_a_new_one_follows_the_umask(rodheat, tmp_path, mode):
    old = tmp_path / "p.csv"
    old.write_text("old results\n")
    old.chmod(mode)
    assert rodheat("solve", "-o", "p.csv").status == 0
    assert stat.S_IMODE(old.stat().st_mode) == mode
    assert old.read_text().startswith("case,")
    umask = os.umask(0o027)
    try:
        assert rodheat("solve", "-o", "new.csv").status == 0
    finally:
        os.umask(umask)
    assert stat.S_IMODE((tmp_path / "new.csv").stat().st_mode) == 0o640


def test_the_parts_of_killed_commands_are_removed_by_the_next_run(rodheat, tmp_path):
    # A part of a process that no longer exists, one of a running process
    # (this one) and one of another target.
    dead = subprocess.Popen(["true"])
    dead.wait()
    stale = tmp_path / f".p.csv.{dead.pid}.part"
    running = tmp_path / f".p.csv.{os.getpid()}.part"
    other = tmp_path / f".q.csv.{dead.pid}.part"
    for part in (stale, running, other):
        part.write_text("unfinished")
    assert rodheat("solve", "-o", "p.csv").status == 0
    assert sorted(p.name for p in tmp_path.iterdir()) == sorted(
        [running.name, other.name, "p.csv"])


def test_many_warned_cases_are_summed_up_and_quiet_keeps_them_out(rodheat):
    loud = rodheat("sweep", "--vary", "QLIN=20:40:0.5", "--format", "csv")
    quiet = rodheat("sweep", "--vary", "QLIN=20:40:0.5", "--format", "csv", "--quiet")
    assert loud.stdout == quiet.stdout and quiet.stderr == ""
    lines = loud.stderr.splitlines()
    assert len({line.split(":")[1] for line in lines[:-1]}) == 10  # ten cases shown
    assert lines[-1].startswith("rodheat: of 41 cases, ")
    assert "41 of melting" in lines[-1] and "0 failed" in lines[-1]


def test_each_row_carries_the_warnings_of_its_own_gap_model(rodheat):
    titles = {"dean": "Dean", "ross_stoute": "Ross/Stoute", "weisman_mcdonald": "Weisman/McDonald"}
    rows = rodheat("solve", "--heat-rate", "16", "--format", "csv").csv()
    melting = {row["model"] for row in rows if "melting point" in row["warnings"]}
    assert melting and melting != set(titles)
    for row in rows:
        for warning in filter(None, row["warnings"].split("; ")):
            assert warning.startswith(titles[row["model"]] + ":")


def test_run_names_each_case_file_and_sets_an_input_in_every_case(rodheat):
    example = SOURCE_DIR / "examples/reference-rod.toml"
    deck = SOURCE_DIR / "examples/heat-rate-sweep/rodheat.in"
    cases = rodheat("run", example, deck, "--set", "GAP=0.004", "--format", "json").json()["cases"]
    assert [case["source"] for case in cases] == [str(example)] * 4 + [str(deck)] * 6
    assert {case["inputs"]["GAP"] for case in cases} == {0.004}
    si = rodheat("run", example, "--units", "si", "--set", "GAP=0.1", "--format", "json").json()
    assert {case["inputs"]["GAP"] for case in si["cases"]} == {0.1}
    refused = rodheat("run", example, "--set", "GAP=1,2")
    assert refused.status == 2 and "--set 'GAP=1,2': one value" in refused.stderr
