"""rodheat uncertainty: the study of a case file's [uncertainty] table in
every format, the same numbers for any --jobs, the samples file, and the
usage errors."""

import csv
import io

from conftest import SOURCE_DIR

import pytest

STUDY = """\
[defaults]
heat-rate = 8

[[case]]
title = "reference rod"

[uncertainty]
samples = 120
seed = 11
method = "lhs"

[uncertainty.spread]
QLIN = { normal = 0.3 }
HFILM = { normal = "10%" }
GAP = { uniform = [0.005, 0.007] }
"""


@pytest.fixture
def study(write_file):
    return write_file("rod.toml", STUDY)


def test_json_has_a_summary_per_model_and_output_and_a_sensitivity_per_input(rodheat, study):
    run = rodheat("uncertainty", study, "--format", "json", "--sobol", "16")
    assert run.status == 0, run.stderr
    document = run.json()
    assert document["study"]["samples"] == 120
    assert document["study"]["sobol_runs"] == 16 * 5
    assert document["study"]["inputs"] == ["QLIN", "HFILM", "GAP"]
    assert document["units"]["TO"] == "F"
    summary = document["summary"]
    assert [(s["model"], s["output"]) for s in summary] == [
        ("dean", "TO"), ("ross_stoute", "TO"), ("weisman_mcdonald", "TO")]
    for s in summary:
        assert s["p05"] < s["p50"] < s["p95"] < s["upper_95_95"]
        assert s["wilks_rank"] == 2  # 120 samples: the second largest
    assert len(document["sensitivity"]) == 3 * 3
    assert all(-1 <= s["spearman"] <= 1 and s["ST"] is not None
               for s in document["sensitivity"])


COLD_STUDY = """\
[[case]]
interior = "integral"
gap_state = "as-fabricated"
GAP = 0.003
DPEL = 0.369
QLIN = 10

[uncertainty]
samples = 60

[uncertainty.spread]
QLIN = { normal = 1.5 }
"""


def test_a_case_entered_as_fabricated_studies_its_hot_gap(rodheat, write_file, tmp_path):
    cold = write_file("cold.toml", COLD_STUDY)
    document = rodheat("uncertainty", cold, "--format", "json").json()
    assert document["study"]["outputs"] == ["TO", "TAVG", "MARGIN", "GAP_HOT"]
    run = rodheat("uncertainty", cold, "--outputs", "GAP_HOT,U_CLAD,GAP_CLOSED",
                  "--samples-out", "samples.csv", "--format", "csv")
    summary = {(row["model"], row["output"]): row for row in run.csv() if row["input"] == ""}
    samples = list(csv.DictReader(io.StringIO((tmp_path / "samples.csv").read_text())))
    for model in ("dean", "ross_stoute", "weisman_mcdonald"):
        flags = [float(row["GAP_CLOSED"]) for row in samples if row["model"] == model]
        # A closed gap sits at its floor, twice RPEL + RCLAD (40 + 20 micro-inch).
        floors = [float(row["GAP_HOT"]) == pytest.approx(120e-6) for row in samples
                  if row["model"] == model]
        assert flags == [float(floor) for floor in floors]
        closed = summary[(model, "GAP_CLOSED")]
        assert float(closed["mean"]) == pytest.approx(sum(flags) / 60)
        assert closed["side"] == "lower" and closed["unit"] == ""
        assert summary[(model, "GAP_HOT")]["side"] == summary[(model, "U_CLAD")]["side"] == "upper"
        assert summary[(model, "GAP_HOT")]["unit"] == "in"
    assert sum(float(row["GAP_CLOSED"]) for row in samples) > 0
    table = rodheat("uncertainty", cold, "--outputs", "GAP_CLOSED", "--format", "table").stdout
    assert "fraction of runs" in table and "GAP_CLOSED Dean" in table
    at_power = rodheat("uncertainty", write_file("hot.toml", STUDY), "--outputs", "TO,GAP_HOT",
                       "--format", "json").json()
    assert any("GAP_HOT has no value in any run" in text for text in at_power["warnings"])


def test_the_same_seed_gives_the_same_bytes_for_any_jobs(rodheat, study):
    runs = [rodheat("uncertainty", study, "--format", "csv", "--jobs", jobs, "--sobol", "10")
            for jobs in (1, 2)]
    assert runs[0].stdout == runs[1].stdout
    other_seed = rodheat("uncertainty", study, "--format", "csv", "--seed", "12")
    assert other_seed.stdout != runs[0].stdout


def test_csv_and_samples_file_in_si_units(rodheat, study, tmp_path):
    run = rodheat("uncertainty", study, "--units", "si", "--samples", "58",
                  "--samples-out", "samples.csv", "--outputs", "TO,TSD")
    assert run.status == 0, run.stderr
    rows = run.csv()
    summary = [row for row in rows if row["input"] == ""]
    assert {row["output"] for row in summary} == {"TO", "TSD"}
    assert all(row["upper_95_95"] == "" and row["wilks_rank"] == "0" for row in summary)
    assert all(row["unit"] == "C" for row in summary)
    samples = list(csv.DictReader(io.StringIO((tmp_path / "samples.csv").read_text())))
    assert len(samples) == 58 * 3
    assert list(samples[0]) == ["sample", "model", "QLIN", "HFILM", "GAP", "TO", "TSD"]
    # The Dean block has TSD; the other models leave it empty.
    assert samples[0]["TSD"] != "" and samples[1]["TSD"] == ""
    # The file names no units, so its values are in --units too: GAP in mm.
    assert 0.005 <= float(samples[0]["GAP"]) <= 0.007


def test_table_names_the_study(rodheat, study):
    run = rodheat("uncertainty", study, "--format", "table", "--samples", "30")
    assert run.status == 0
    assert run.stdout.startswith("uncertainty study of reference rod: 30 samples (lhs, seed 11)")
    assert "no 95/95 limit" in run.stdout


@pytest.mark.parametrize("text, args, message", [
    ("[defaults]\nQLIN = 8\n", [], "has no [uncertainty] table"),
    (STUDY.replace("QLIN = {", "QLEN = {"), [], "QLEN: unknown quantity"),
    (STUDY + "[[case]]\n", [], "exactly one case"),
    (STUDY, ["--outputs", "TX"], "TX is not a result column"),
    (STUDY, ["--method", "sobol"], "--method"),
    (STUDY.replace("samples = 120", "samples = 0"), [], "needs samples"),
])
def test_usage_errors(rodheat, write_file, text, args, message):
    path = write_file("bad.toml", text)
    run = rodheat("uncertainty", path, *args)
    assert run.status == 2
    assert message in run.stderr
    assert run.stdout == ""


def test_a_classic_deck_cannot_carry_a_study(rodheat, write_file):
    path = write_file("rodheat.in", "6 5000 580 .36 .42 .024 1 0 1 0 0 1 .8 .8 1 1 40 20 .006\n")
    run = rodheat("uncertainty", path)
    assert run.status == 2
    assert "labelled .toml case file" in run.stderr


def test_the_example_study_gives_the_table_it_documents(rodheat):
    example = SOURCE_DIR / "examples" / "uncertainty"
    run = rodheat("uncertainty", example / "rod.toml", "--format", "table")
    assert run.status == 0, run.stderr
    assert run.stdout == (example / "rod.txt").read_text()


BURNUP_STUDY = """\
[defaults]
physics = "best-estimate"
GAP = 0.012
BURNUP = 30

[[case]]
title = "reference rod as built at 30 GWd/tU"

[uncertainty]
samples = 60
seed = 5

[uncertainty.spread]
RESINTERING = { uniform = [50, 150] }
CREEP_STRAIN = { uniform = [-0.012, -0.004] }
"""


def test_a_study_spreads_the_resintering_value_and_the_creep_strain(rodheat, write_file,
                                                                      tmp_path):
    study = write_file("burnup.toml", BURNUP_STUDY)
    run = rodheat("uncertainty", study, "--outputs", "U_DENS,U_CREEP,GAP_MECH,P_CONTACT",
                  "--samples-out", "samples.csv", "--format", "csv")
    assert run.status == 0, run.stderr
    samples = list(csv.DictReader(io.StringIO((tmp_path / "samples.csv").read_text())))
    gapcon = [row for row in samples if row["model"] == "gapcon"]
    assert len(gapcon) == 60
    # More resintering, more densification; more creep-down, more inwards.
    by_resintering = sorted(gapcon, key=lambda row: float(row["RESINTERING"]))
    assert float(by_resintering[0]["U_DENS"]) > float(by_resintering[-1]["U_DENS"])
    by_creep = sorted(gapcon, key=lambda row: float(row["CREEP_STRAIN"]))
    assert float(by_creep[0]["U_CREEP"]) < float(by_creep[-1]["U_CREEP"])
    summary = {(row["model"], row["output"]) for row in run.csv() if row["input"] == ""}
    assert ("gapcon", "P_CONTACT") in summary and ("dean", "GAP_MECH") in summary
