"""rodheat sweep: the cartesian product in the order of nested loops over the
--vary options as given (the last fastest), ranges that end on TO, and the
same output whatever the number of jobs."""

import pytest


def varied(run, *names):
    return [tuple(case["inputs"][name] for name in names) for case in run.json()["cases"]]


def test_cases_come_in_nested_loop_order_the_last_axis_fastest(rodheat):
    run = rodheat("sweep", "--vary", "QLIN=4:8:2", "--vary", "gap=0.004,0.006", "--format", "json")
    assert run.status == 0
    assert varied(run, "QLIN", "GAP") == [(4, 0.004), (4, 0.006), (6, 0.004), (6, 0.006),
                                          (8, 0.004), (8, 0.006)]
    assert [case["case"] for case in run.json()["cases"]] == [1, 2, 3, 4, 5, 6]


@pytest.mark.parametrize("vary, values", [
    ("2:16:2", [2, 4, 6, 8, 10, 12, 14, 16]),       # TO on the grid is included
    ("0.1:0.3:0.1", [0.1, 0.2, 0.3]),               # ... also when 3 x 0.1 is not exact
    ("1:2:0.3", [1, 1.3, 1.6, 1.9]),                # TO off the grid is not reached
    ("8:2:-3", [8, 5, 2]),                          # a negative step walks down
    ("5:5:1", [5]),
    ("9,3,6", [9, 3, 6]),                           # a list keeps its order
])
def test_range_and_list_values(rodheat, vary, values):
    run = rodheat("sweep", "--vary", f"QLIN={vary}", "--format", "json")
    assert [value for (value,) in varied(run, "QLIN")] == pytest.approx(values, rel=1e-7)


def test_the_base_case_comes_from_the_case_file_and_the_options(rodheat, write_file):
    write_file("base.toml", '[[case]]\ntitle = "hot rod"\nHFILM = 6000\nPCON = 1000\n')
    run = rodheat("sweep", "--case", "base.toml", "--tbulk", "550", "--vary", "QLIN=5,7",
                  "--format", "json")
    assert run.status == 0
    for case in run.json()["cases"]:
        assert case["title"] == "hot rod"
        assert (case["inputs"]["HFILM"], case["inputs"]["PCON"], case["inputs"]["TBULK"]) == (
            6000, 1000, 550)
        assert case["weisman_mcdonald"] is None


@pytest.mark.parametrize("format", ["csv", "json"])
def test_output_is_the_same_for_one_and_two_jobs(rodheat, format):
    # 5959 cases: more than one of the chunks that are solved while the one
    # before is written; the high heat rates give melting warnings on stderr.
    grid = ["--vary", "QLIN=1:30:0.5", "--vary", "HFILM=3000:8000:50", "--format", format]
    one = rodheat("sweep", *grid, "--jobs", "1")
    two = rodheat("sweep", *grid, "--jobs", "2")
    assert one.status == two.status == 0
    assert one.stdout == two.stdout
    assert one.stderr == two.stderr
    assert "warning" in one.stderr
    assert "\r" not in one.stderr  # no progress bar when standard error is not a terminal
    if format == "json":
        cases = one.json()["cases"]
        assert [case["case"] for case in cases] == list(range(1, 5960))
