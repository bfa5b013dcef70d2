"""rodheat life end to end: the example histories read back from JSON (the gap
closing, the release and the rod's pressure), the CSV's rows and columns in
both unit systems, a rod's life whose slices share one gas, and the
histories refused by name."""

import pytest

from conftest import SOURCE_DIR

EXAMPLES = SOURCE_DIR / "examples" / "life"
LEAD = ["time_days", "BURNUP", "QLIN", "FGR", "ROD_PRESSURE", "XHE", "XXE", "XKR", "CREEP_STRAIN",
        "PLENUM_TEMPERATURE", "ITERATIONS", "model"]
HOT_GAP = ["GAP_HOT", "GAP_CLOSED", "GAP_MECH", "U_CREEP", "P_CONTACT", "SIGMA_HOOP"]
MODELS = ["dean", "ross_stoute", "weisman_mcdonald", "gapcon"]
MPA_PER_PSI = 0.00689476

CASE = """\
units = "us"

[[case]]
title = "short life"
physics = "best-estimate"
DPEL = 0.3225
DROD = 0.374
CLTHK = 0.0225
GAP = 0.0065
HFILM = 6000
TBULK = 580
"""


def history(days, qlin=6.0):
    """The [life] table of a steady heat rate at the times given."""
    times = ", ".join(str(t) for t in days)
    heat = ", ".join([str(qlin)] * len(days))
    return f"""
[life]
times = [{times}]
QLIN = [{heat}]
FILL_PRESSURE = 290
FREE_VOLUME = 1.5
"""


SHORT = history(range(0, 500, 25))  # 20 steps, the gap closing near their end


def example(rodheat, name):
    run = rodheat("life", EXAMPLES / name, "--format", "json")
    assert run.status == 0, run.stderr
    return run.json()


def test_the_18_kw_life_closes_its_gap_with_little_release(rodheat):
    document = example(rodheat, "pwr-18kw.toml")
    steps = document["steps"]
    times = [step["time_days"] for step in steps]
    assert times == sorted(set(times)) and times[-1] == 1461
    assert 200 < document["gap_closure_days"] < 1000
    assert steps[-1]["FGR"] < 0.05
    assert steps[-1]["BURNUP"] > steps[0]["BURNUP"] == 0
    assert list(steps[-1]["models"]) == MODELS
    gapcon = steps[-1]["models"]["gapcon"]
    assert gapcon["GAP_CLOSED"] == 1 and gapcon["P_CONTACT"] > 0
    assert {"TSG", "HGAPM4", "TO", *HOT_GAP} <= set(gapcon)


def test_the_30_kw_life_releases_more_and_ends_at_a_higher_pressure(rodheat):
    low = example(rodheat, "pwr-18kw.toml")["steps"][-1]
    high = example(rodheat, "pwr-30kw.toml")["steps"][-1]
    assert high["FGR"] > low["FGR"]
    assert high["ROD_PRESSURE"] > low["ROD_PRESSURE"]
    assert high["XHE"] < low["XHE"]


def test_csv_has_a_row_per_step_and_gap_model_in_either_units(rodheat, write_file):
    path = write_file("life.toml", CASE + SHORT)
    us = rodheat("life", path, "--format", "csv")
    si = rodheat("life", path, "--format", "csv", "--units", "si")
    assert us.status == si.status == 0, us.stderr
    rows, si_rows = us.csv(), si.csv()
    columns = list(rows[0])
    assert columns[:len(LEAD)] == LEAD and set(HOT_GAP) <= set(columns)
    assert [(float(row["time_days"]), row["model"]) for row in rows] == [
        (t, m) for t in range(0, 500, 25) for m in MODELS]
    assert "the gap closes at day" in us.stderr
    for row, si_row in zip(rows, si_rows):
        assert float(si_row["ROD_PRESSURE"]) == pytest.approx(
            float(row["ROD_PRESSURE"]) * MPA_PER_PSI, rel=1e-6)
        assert float(si_row["QLIN"]) == pytest.approx(float(row["QLIN"]) / 0.3048, rel=1e-6)
        assert si_row["FGR"] == row["FGR"] and si_row["BURNUP"] == row["BURNUP"]


def test_the_table_ends_with_the_gap_and_the_warnings(rodheat, write_file):
    path = write_file("life.toml", CASE + history([0, 10, 20]))
    run = rodheat("life", path, "--format", "table")
    assert run.status == 0, run.stderr
    lines = run.stdout.splitlines()
    assert lines[0] == "life (short life)"
    assert lines[-1] == "  the gap stays open"
    assert [line.split()[0] for line in lines[2:5]] == ["1", "2", "3"]


ROD = """
[rod]
SLICES = 3
LENGTH = 144
QAVG = 1
"""


def test_a_rods_slices_share_its_pressure(rodheat, write_file):
    path = write_file("rod.toml", CASE + ROD + history([0, 100, 200, 300, 400]))
    run = rodheat("life", path, "--format", "csv", "--jobs", "1")
    assert run.status == 0, run.stderr
    assert rodheat("life", path, "--format", "csv", "--jobs", "3").stdout == run.stdout
    rows = run.csv()
    assert list(rows[0])[:3] == ["time_days", "slice", "z"]
    assert len(rows) == 5 * 3 * len(MODELS)
    for start in range(0, len(rows), 3 * len(MODELS)):
        step = rows[start:start + 3 * len(MODELS)]
        assert [int(row["slice"]) for row in step[::len(MODELS)]] == [1, 2, 3]
        assert len({row["ROD_PRESSURE"] for row in step}) == 1
    # The middle slice, under the cosine's peak, burns faster than the ends.
    last = rows[-3 * len(MODELS):]
    assert float(last[4]["BURNUP"]) > float(last[0]["BURNUP"])

    document = rodheat("life", path, "--format", "json").json()
    for step in document["steps"]:
        assert [s["slice"] for s in step["slices"]] == [1, 2, 3]
        assert all(list(s["models"]) == MODELS for s in step["slices"])
    assert sum(s["QLIN"] for s in document["steps"][0]["slices"]) / 3 == pytest.approx(6, rel=1e-6)


def replaced(old, new):
    return lambda text: text.replace(old, new)


def without_life(text):
    return text[:text.index("\n[life]")]


@pytest.mark.parametrize("edit, status, message", [
    (replaced("[0, 10, 20]", "[0, 20, 10]"), 1, "times must increase: 10 follows 20"),
    (replaced("[6.0, 6.0, 6.0]", "[6.0, -1.0, 6.0]"), 1, "QLIN must be finite and not negative"),
    (replaced("[6.0, 6.0, 6.0]", "[6.0, 6.0]"), 1, "QLIN must give one value per time"),
    (replaced("QLIN = [6.0, 6.0, 6.0]", ""), 1, "QLIN must be given at every time"),
    (replaced("[life]", "[life]\nBURNUP = [0, 1, 2]"), 1, "BURNUP is the life's own"),
    (without_life, 2, "a life needs a [life] table"),
    (replaced('"best-estimate"', '"modern"'), 1, "physics"),
    (replaced("[life]", "[life]\nPLENUM_VOLUME = 1"), 2, "PLENUM_VOLUME: unknown life quantity"),
], ids=["times", "negative-QLIN", "QLIN-length", "no-QLIN", "BURNUP-list", "no-life", "physics",
        "unknown-key"])
def test_impossible_histories_are_refused_by_name(rodheat, write_file, edit, status, message):
    path = write_file("life.toml", edit(CASE + history([0, 10, 20])))
    run = rodheat("life", path, "--format", "csv")
    assert run.status == status
    assert message in run.stderr
    assert run.stdout == ""


STUDY = """
[uncertainty]
samples = 30
seed = 7
outputs = ["TO", "FGR", "ROD_PRESSURE"]

[uncertainty.spread]
QLIN = { normal = "5%" }
"""


def study_rows(rodheat, path, *options):
    run = rodheat("uncertainty", path, "--format", "csv", *options)
    assert run.status == 0, run.stderr
    return {(row["model"], row["output"]): row for row in run.csv() if not row["input"]}


def test_a_study_of_a_life_spreads_its_whole_history(rodheat, write_file):
    path = write_file("study.toml", CASE + history(range(0, 500, 50), qlin=9.0) + STUDY)
    last = study_rows(rodheat, path)
    early = study_rows(rodheat, path, "--at", "120")
    life = rodheat("life", path, "--format", "json").json()["steps"]
    for rows, step in ((last, life[-1]), (early, life[2])):
        # The run's QLIN spread moves every step's heat rate: the outputs
        # spread about the nominal life's at the study's step.
        pressure = rows[("gapcon", "ROD_PRESSURE")]
        assert float(pressure["p05"]) < step["ROD_PRESSURE"] < float(pressure["p95"])
        assert float(pressure["std"]) > 0
        centre = rows[("gapcon", "TO")]
        assert float(centre["p05"]) < step["models"]["gapcon"]["TO"] < float(centre["p95"])
        assert rows[("dean", "FGR")]["mean"] == rows[("gapcon", "FGR")]["mean"]
        assert pressure["side"] == rows[("gapcon", "FGR")]["side"] == "upper"
    assert float(early[("gapcon", "FGR")]["mean"]) < float(last[("gapcon", "FGR")]["mean"])


@pytest.mark.parametrize("extra, options, message", [
    ("", ["--at", "-5"], "comes before the life's first time"),
    ("BURNUP = { normal = 1 }\n", [], "BURNUP is the life's own at every step"),
    ("", ["--outputs", "FGRX"], "FGRX is not a result column of a life"),
])
def test_a_life_study_refuses_what_no_life_has(rodheat, write_file, extra, options, message):
    path = write_file("study.toml", CASE + history([0, 10, 20]) + STUDY + extra)
    run = rodheat("uncertainty", path, *options)
    assert run.status == 2
    assert message in run.stderr


def test_at_needs_a_life(rodheat, write_file):
    path = write_file("study.toml", CASE + STUDY)
    run = rodheat("uncertainty", path, "--at", "10")
    assert run.status == 2 and "--at needs a [life] table" in run.stderr
