"""rodheat run on the classic decks gives the very floats of the classic run:
every E10.4 field of the kept reports (examples/ and tests/regression/) is the
four-digit form of a value the command writes, and every non-convergence
warning of the classic console comes with its case. rodheat solve agrees."""

from decimal import ROUND_HALF_UP, Decimal
import re
import struct

import pytest

from conftest import SOURCE_DIR

FOLDERS = sorted(report.parent for pattern in ("examples/*/rodheat.out", "tests/regression/*/rodheat.out")
                 for report in SOURCE_DIR.glob(pattern))
FIELD = re.compile(r"-?\.\d{4}E[+-]\d{2}")


def deck_of(folder):
    """The deck the kept run read: as it was before the run when kept apart."""
    before = folder / "rodheat.in.before"
    return before if before.exists() else folder / "rodheat.in"


def as_float(value):
    """The single-precision value that a shortest decimal stands for."""
    return struct.unpack("f", struct.pack("f", value))[0]


def e10_4(value):
    """The report's E10.4 text of a float: its exact value rounded to four
    significant digits, an exact half away from zero."""
    exact = Decimal(as_float(value))
    if exact == 0:
        return ".0000E+00"
    power = exact.adjusted() + 1
    digits = int(abs(exact).scaleb(4 - power).quantize(Decimal(1), rounding=ROUND_HALF_UP))
    if digits == 10000:
        digits, power = 1000, power + 1
    return f"{'-' if exact < 0 else ''}.{digits:04d}E{power:+03d}"


def report_fields(report):
    """The E10.4 fields of each case of a report, in the order written."""
    return [FIELD.findall(case) for case in report.split("THERMAL MODEL FOR FUEL ROD")[1:]]


def expected_fields(case):
    """A case's values in the order of its report: the input block (no ISS;
    mole fractions below 0.0001 shown raised to 1E-08, as the gas property
    raises them), then each result block, which starts with TBULK, TCO, TCI."""
    inputs = case["inputs"]
    shown = []
    for name, value in inputs.items():
        if name == "ISS":
            continue
        if name in ("XHE", "XXE") and value < 0.0001:
            value = 1e-08
        shown.append(value)
    for model in ("dean", "ross_stoute", "weisman_mcdonald"):
        if case[model] is not None:
            cladding = case["cladding"]
            shown += [inputs["TBULK"], cladding["TCO"], cladding["TCI"], *case[model].values()]
    return [e10_4(value) for value in shown]


@pytest.mark.parametrize("folder", FOLDERS, ids=lambda folder: folder.name)
def test_run_gives_every_field_of_the_classic_report(rodheat, folder):
    run = rodheat("run", deck_of(folder), "--format", "json")
    assert run.status == 0, run.stderr
    cases = run.json()["cases"]
    kept = report_fields((folder / "rodheat.out").read_text())
    assert len(cases) == len(kept)
    for case, fields in zip(cases, kept):
        assert case["error"] is None
        assert expected_fields(case) == fields, f"case {case['case']}"


@pytest.mark.parametrize("folder", [folder for folder in FOLDERS if (folder / "stdout").exists()],
                         ids=lambda folder: folder.name)
def test_run_carries_the_classic_console_warnings(rodheat, folder):
    classic = [line.strip() for line in (folder / "stdout").read_text().splitlines()
               if "DID NOT CONVERGE" in line]
    run = rodheat("run", deck_of(folder), "--format", "json")
    # The commands word them, each after its gap model: "Dean: centre
    # temperature TO did not converge in 500 passes".
    carried = [warning for case in run.json()["cases"] for warning in case["warnings"]
               if "did not converge" in warning]
    assert len(carried) == len(classic)
    points = {"X": "TO", "Y": "TO", "1": "T14", "2": "T12", "3": "T34"}
    for line, warning in zip(classic, carried):
        assert points[line[-1]] in warning.split(), (line, warning)
    assert run.stderr.count("did not converge") == len(classic)


def without_source(case):
    """A case of rodheat run as solve gives it: without the file it came from."""
    return {key: value for key, value in case.items() if key != "source"}


def test_solve_agrees_with_run_on_every_example_case(rodheat):
    for folder in FOLDERS:
        for case in rodheat("run", deck_of(folder), "--format", "json").json()["cases"]:
            options = [f"--{name}={value}" for name, value in case["inputs"].items()]
            solved = rodheat("solve", *options, "--format", "json").json()["cases"][0]
            assert solved == without_source(case) | {"case": 1}, f"{folder.name} {case['case']}"


def test_solve_starts_from_the_first_case_of_a_deck(rodheat):
    deck = SOURCE_DIR / "examples/heat-rate-sweep/rodheat.in"
    first = rodheat("run", deck, "--format", "json").json()["cases"][0]
    assert first["source"] == str(deck)
    first = without_source(first)
    assert rodheat("solve", "--case", deck, "--format", "json").json()["cases"][0] == first
    hotter = rodheat("solve", "--case", deck, "--qlin", "5", "--format", "json").json()["cases"][0]
    assert hotter["inputs"] == first["inputs"] | {"QLIN": 5}


def test_run_never_touches_the_classic_files(rodheat, write_file):
    deck = (SOURCE_DIR / "examples/heat-rate-sweep/rodheat.in").read_text()
    write_file("rodheat.in", deck)
    write_file("rodheat.out", "kept\n")
    run = rodheat("run", "rodheat.in", "-o", "results.csv")
    assert run.status == 0
    assert run.stdout == ""
    assert (write_file("probe", "").parent / "rodheat.in").read_text() == deck
    assert (write_file("probe", "").parent / "rodheat.out").read_text() == "kept\n"
