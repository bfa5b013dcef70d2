"""sweep and solve_many: the order, shape and columns of their tables, and
their values against solve."""

from concurrent.futures import ThreadPoolExecutor
import subprocess

import numpy as np
import pandas as pd
import pytest
import rodheat

INPUTS = list(rodheat.INPUT_NAMES)
RESULTS = list(rodheat.RESULT_NAMES)


def test_columns_are_those_of_the_command_csv():
    frame = rodheat.sweep(QLIN=[6])
    assert list(frame.columns) == ["case", "title", "model", *INPUTS, "interior", "radiation",
                                   *RESULTS, "warnings", "error"]


def test_sweep_order_is_nested_loops_last_keyword_fastest():
    frame = rodheat.sweep(QLIN=[4, 6, 8], GAP=[0.004, 0.006])
    assert len(frame) == 6 * 3
    cases = frame.drop_duplicates("case")
    assert list(cases["case"]) == [1, 2, 3, 4, 5, 6]
    assert list(cases["QLIN"]) == [4, 4, 6, 6, 8, 8]
    assert list(cases["GAP"]) == [0.004, 0.006] * 3
    assert list(frame["model"]) == ["dean", "ross_stoute", "weisman_mcdonald"] * 6


def test_closed_gaps_have_no_weisman_mcdonald_rows():
    frame = rodheat.sweep(PCON=[0, 1000, 0])
    assert list(frame["case"]) == [1, 1, 1, 2, 2, 3, 3, 3]
    assert list(frame.loc[frame["case"] == 2, "model"]) == ["dean", "ross_stoute"]


def test_rows_hold_the_values_of_solve():
    frame = rodheat.sweep(heat_rate=[5, 9], PCON=[0, 1000])
    for (number, model), row in frame.set_index(["case", "model"]).iterrows():
        case = rodheat.Case(QLIN=[5, 5, 9, 9][number - 1], PCON=[0, 1000][(number - 1) % 2])
        result = rodheat.solve(case)
        block = getattr(result, model)
        # TS and HGAP repeat the row's own model's surface temperature and conductance.
        surface, conductance = [name for name in block if name.startswith(("TS", "HGAPM"))]
        expected = {**result.cladding, **block, "TS": block[surface], "HGAP": block[conductance]}
        assert {name: row[name] for name in RESULTS if not np.isnan(row[name])} == expected
        assert row["QLIN"] == case.QLIN and row["warnings"] == "" and row["error"] is None


def test_a_column_applies_only_to_its_model():
    frame = rodheat.sweep(QLIN=[6]).set_index("model")
    assert np.isnan(frame.loc["dean", "TSR"]) and np.isnan(frame.loc["ross_stoute", "HGAPM1"])
    assert not np.isnan(frame.loc["weisman_mcdonald", "FAC"])


def test_solve_many_is_one_case_a_row_with_a_base_and_titles():
    base = rodheat.Case(PCON=1000)
    frame = rodheat.solve_many(pd.DataFrame({"GAP": [0.004, 0.005, 0.006],
                                             "film_coefficient": [4000, 5000, 6000],
                                             "title": ["a", "b", "c"]}), base)
    assert list(frame["case"]) == [1, 1, 2, 2, 3, 3]
    assert list(frame["title"]) == ["a", "a", "b", "b", "c", "c"]
    assert list(frame["HFILM"]) == [4000, 4000, 5000, 5000, 6000, 6000]
    expected = rodheat.solve(base, GAP=0.005, HFILM=5000).ross_stoute.TO
    assert frame.loc[3, "TO"] == expected


def test_results_do_not_depend_on_the_number_of_threads():
    gaps = np.linspace(0.001, 0.01, 500)
    one = rodheat.solve_many({"GAP": gaps}, jobs=1)
    two = rodheat.solve_many({"GAP": gaps}, jobs=2)
    pd.testing.assert_frame_equal(one, two)


def test_tables_solved_from_several_python_threads_at_once():
    # Each call solves without the interpreter lock; the calls share nothing.
    studies = [{"GAP": np.linspace(0.001, 0.01, 300), "QLIN": np.full(300, q)} for q in (4, 8, 12)]
    with ThreadPoolExecutor(3) as pool:
        frames = list(pool.map(lambda study: rodheat.solve_many(study, units="si"), studies))
    for study, frame in zip(studies, frames):
        pd.testing.assert_frame_equal(frame, rodheat.solve_many(study, units="si", jobs=1))


@pytest.mark.parametrize("call, message", [
    (lambda: rodheat.solve_many({"GAP": [0.004, 0.005], "QLIN": [6]}), "same length"),
    (lambda: rodheat.solve_many({"GAP": [0.004], "sample": [1]}), "not an input"),
    (lambda: rodheat.sweep(QLIN=[6], heat_rate=[8]), "given twice"),
    (lambda: rodheat.sweep(QLIN=[]), "no values"),
    (lambda: rodheat.sweep(), "no input"),
    (lambda: rodheat.sweep(QLIN=[6], units="metric"), "units"),
    (lambda: rodheat.sweep(QLIN=[6], jobs=-1), "jobs"),
])
def test_unusable_tables_are_refused(call, message):
    with pytest.raises((TypeError, ValueError), match=message):
        call()


def test_si_tables_convert_inputs_and_results():
    si = rodheat.sweep(QLIN=[20], TBULK=[300], units="SI")
    us = rodheat.solve(QLIN=20, TBULK=300, units="si")
    assert si.attrs["units"] == "si"
    assert list(si["QLIN"]) == [20] * 3 and list(si["TBULK"]) == [300] * 3
    assert list(si["TO"]) == [block.TO for block in us.models().values()]


def test_sweep_is_the_table_of_the_sweep_command(rodheat_binary, tmp_path):
    # Open and closed gaps, warnings, and arithmetic faults (HMEYER 0).
    csv = tmp_path / "sweep.csv"
    run = subprocess.run([rodheat_binary, "sweep", "--vary", "QLIN=4:16:4", "--vary",
                          "PCON=0,1000", "--vary", "HMEYER=1,0", "--format", "csv", "-o", csv],
                         capture_output=True, text=True)
    assert run.returncode == 1, run.stderr  # a case failed
    with pytest.warns(rodheat.RodheatWarning):
        frame = rodheat.sweep(QLIN=[4, 8, 12, 16], PCON=[0, 1000], HMEYER=[1, 0])
    written = pd.read_csv(csv)
    # Empty cells read back as missing: no title or warnings, and no error.
    written[["title", "warnings"]] = written[["title", "warnings"]].fillna("")
    written["error"] = written["error"].astype(object).where(written["error"].notna(), None)
    # Results are single-precision values, written as their shortest decimals.
    for name in RESULTS:
        written[name] = written[name].astype(np.float32).astype(np.float64)
    assert frame.drop_duplicates("case")["error"].notna().sum() == 8
    pd.testing.assert_frame_equal(frame, written, check_dtype=False)


def test_progress_bar_shows_the_rate_and_the_time_left(capsys):
    rodheat.solve_many({"GAP": np.linspace(0.001, 0.01, 1000)}, progress=True)
    bar = capsys.readouterr().err
    assert "1.00k/1.00k" in bar and "case/s]" in bar and "<00:00" in bar


def test_a_table_larger_than_memory_is_refused_before_it_is_solved():
    # 10^10 cases, three rows each: terabytes.
    axis = np.linspace(1, 2, 100_000)
    refusal = r"10,000,000,000 cases .* TB .*rodheat sweep"
    with pytest.raises(rodheat.TableSizeError, match=refusal):
        rodheat.sweep(QLIN=axis, GAP=axis / 1000)
