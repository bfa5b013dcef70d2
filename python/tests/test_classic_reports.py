"""solve gives the values of the classic report, field by field, for every
case of the example decks (examples/*/rodheat.in and the rodheat.out the
classic run wrote from it)."""

import json
import math
import subprocess

import numpy as np
import pytest
import rodheat

from report_fields import e10_4, report_cases


@pytest.mark.parametrize("value, field", [
    (1007.4949951171875, ".1007E+04"),   # the README's Dean pellet surface
    (0.0, ".0000E+00"),
    (-0.0, ".0000E+00"),
    (-1.0, "-.1000E+01"),
    (99995.0, ".1000E+06"),              # an exact half rounds away from zero, carrying
    (0.30000007152557373, ".3000E+00"),
    (float(np.float32(1e-8)), ".1000E-07"),
    (12344.5, ".1234E+05"),              # below the half
])
def test_e10_4_field(value, field):
    assert e10_4(value) == field


def example_decks(source_dir):
    return sorted((source_dir / "examples").glob("*/rodheat.in"))


def test_every_example_has_a_report(source_dir):
    assert len(example_decks(source_dir)) >= 3


@pytest.mark.parametrize("example", ["heat-rate-sweep", "stainless-clad",
                                     "zircaloy-open-and-closed-gap"])
def test_solve_gives_the_classic_report(source_dir, example):
    deck = source_dir / "examples" / example
    cases = rodheat.read_cases(deck / "rodheat.in")
    reports = report_cases((deck / "rodheat.out").read_text())
    assert len(cases) == len(reports)
    for case, report in zip(cases, reports):
        result = rodheat.solve(case)
        shown = {name: {key: e10_4(value) for key, value in block.items()}
                 for name, block in result.models().items()}
        for name in shown:
            shown[name].update(TCO=e10_4(result.cladding.TCO), TCI=e10_4(result.cladding.TCI))
        assert shown == report
        assert (result.weisman_mcdonald is None) == (case.PCON > 0)


def test_values_are_the_single_precision_values_of_the_model():
    result = rodheat.solve()
    for block in (result.cladding, *result.models().values()):
        for value in block.values():
            assert float(np.float32(value)) == value and math.isfinite(value)


@pytest.mark.parametrize("example", ["heat-rate-sweep", "stainless-clad",
                                     "zircaloy-open-and-closed-gap"])
def test_solve_gives_the_floats_of_the_rodheat_run_command(source_dir, rodheat_binary, example):
    # The commands write every value as the shortest decimal of its float.
    deck = source_dir / "examples" / example / "rodheat.in"
    run = subprocess.run([rodheat_binary, "run", deck, "--format", "json"], capture_output=True,
                         text=True, check=True)
    for case, written in zip(rodheat.read_cases(deck), json.loads(run.stdout)["cases"],
                             strict=True):
        result = rodheat.solve(case)
        for name in ("cladding", *rodheat.CLASSIC_MODEL_NAMES):
            block = getattr(result, name)
            expected = written[name] and {key: float(np.float32(value))
                                          for key, value in written[name].items()}
            assert (block and dict(block)) == expected
        assert result.warnings == written["warnings"]
