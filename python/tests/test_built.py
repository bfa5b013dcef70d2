"""The rod as built and the textbook modes in the Python package: the built
inputs as keywords (TWALL None for none), the options, the columns a
table adds only when its cases use them, and the hot gap of a rod."""

import io
import math
import subprocess

import numpy as np
import pandas as pd
import pytest
import rodheat


def test_textbook_mode_and_its_keywords():
    result = rodheat.solve(TWALL=600, fuel_conductivity="constant", FUEL_K=1.7,
                           gap_conductance="fixed", HGAP_FIXED=1000, interior="integral")
    assert result.case.TWALL == 600 and result.cladding["TCO"] == 600
    assert result.case.physics()["gap_conductance"] == "fixed"
    q = 6 * 3414
    rise = q / (2 * 3.14159 * 0.36 / 24 * 1000) + q / (4 * 3.14159 * 1.7)
    assert result.dean.TO - result.cladding["TCI"] == pytest.approx(rise, abs=2e-3)


def test_wall_temperature_none_by_default():
    case = rodheat.Case()
    assert case.TWALL is None and case == rodheat.Case()
    assert case.replace(TWALL=600).replace(TWALL=None) == case
    assert "TWALL" not in case.inputs() and "TWALL" not in case.replace(physics="modern").inputs()
    assert case.replace(wall_temperature=300, units="si").TWALL == pytest.approx(572)


def test_annular_pellet_in_a_table():
    frame = rodheat.sweep(interior="integral", HOLE=[0, 0.25])
    assert list(frame["HOLE"]) == [0, 0, 0, 0.25, 0.25, 0.25]
    annular = frame[frame["HOLE"] == 0.25]
    assert annular["T14"].isna().all() and annular["T34"].notna().all()
    assert "gap_conductance" in frame and "TWALL" in frame
    assert math.isnan(frame["TWALL"].iloc[0])
    assert "HOLE" not in rodheat.sweep(physics="modern", QLIN=[6])


def test_gap_as_fabricated_in_results_and_tables():
    result = rodheat.solve(interior="integral", gap_state="as-fabricated")
    for block in result.models().values():
        assert block.GAP_HOT < 0.006 and block.GAP_CLOSED == 0
        assert block.GAP_HOT == pytest.approx(
            0.006 + 2 * (block.U_CLAD + block.U_ELASTIC - block.U_FUEL - block.U_RELOC), abs=1e-8)
    assert not hasattr(rodheat.solve(interior="integral").dean, "GAP_HOT")
    frame = rodheat.sweep(interior="integral", gap_state="as-fabricated", QLIN=[4, 8])
    assert (frame["gap_state"] == "as-fabricated").all()
    hot = frame.groupby("QLIN")["GAP_HOT"].mean()
    assert hot[8] < hot[4]


def test_properties_of_the_gap_at_power():
    from rodheat import properties
    # MATPRO UO2 from 300 K to 2000 K, by hand: 1.9313E-2.
    assert properties.fuel_thermal_growth(2000 - 273.15, units="si") == pytest.approx(
        1.9313e-2, abs=1e-6)
    growth = properties.cladding_thermal_growth([500, 900], units="si")
    assert growth[0] == pytest.approx(6.721e-6 * (773.15 - 300), rel=1e-6)
    assert math.isnan(growth[1])
    # Below 93.7 MWd/tU the GT relocation is 0.055 of the cold gap.
    assert properties.relocation(30, burnup=0.05, units="si") == 0.055


def test_a_rod_entered_as_fabricated_has_its_hot_gap(rodheat_binary):
    keywords = dict(interior="integral", gap_state="as-fabricated", GAP=0.003, DPEL=0.369,
                    QAVG=8, SLICES=6)
    rod = rodheat.rod(**keywords)
    hot_gap = list(rodheat.HOT_GAP_NAMES)
    assert list(rod.slices.columns[-len(hot_gap) - 2:]) == [*hot_gap, "warnings", "error"]
    assert list(rod.summary.columns[-3:]) == ["GAP_HOT_MIN", "Z_GAP_HOT_MIN", "SLICES_CLOSED"]
    run = subprocess.run([rodheat_binary, "rod", "--interior", "integral", "--gap-state",
                          "as-fabricated", "--gap", "0.003", "--dpel", "0.369", "--qavg", "8",
                          "--slices", "6", "--format", "csv"],
                         capture_output=True, text=True, check=True)
    command = pd.read_csv(io.StringIO(run.stdout))
    # The command's shortest decimals read back as the very floats.
    assert (rod.slices[hot_gap].to_numpy() == command[hot_gap].to_numpy(np.float32)).all()
    closed = rod.slices.groupby("model", sort=False)["GAP_CLOSED"].sum()
    # The coolant's 15.5 MPa narrows every gap by the cladding's elastic strain.
    assert list(rod.summary["SLICES_CLOSED"]) == list(closed) == [2, 4, 2]
    assert list(rod.summary["GAP_HOT_MIN"]) == list(
        rod.slices.groupby("model", sort=False)["GAP_HOT"].min())
    for default in (rodheat.rod(SLICES=2), rodheat.rod(SLICES=2, interior="integral", TWALL=600)):
        assert "GAP_HOT" not in default.slices and "GAP_HOT_MIN" not in default.summary


def test_a_study_entered_as_fabricated_has_the_hot_gap():
    case = rodheat.Case(interior="integral", gap_state="as-fabricated", GAP=0.003, DPEL=0.369,
                        QLIN=10)
    spread = {"QLIN": ("normal", 1.5)}
    default = rodheat.uncertainty(case, spread=spread, samples=20)
    assert list(default.summary["output"].unique()) == ["TO", "TAVG", "MARGIN", "GAP_HOT"]
    study = rodheat.uncertainty(case, spread=spread, samples=60,
                                outputs=["GAP_HOT", "GAP_CLOSED"])
    closed = study.samples.groupby("model", sort=False)["GAP_CLOSED"].mean()
    summary = study.summary[study.summary["output"] == "GAP_CLOSED"]
    assert list(summary["mean"]) == pytest.approx(list(closed))
    assert closed["ross_stoute"] > 0
    sides = study.summary.groupby("output")["side"].first()
    assert sides["GAP_HOT"] == "upper" and sides["GAP_CLOSED"] == "lower"


def test_best_estimate_has_the_gapcon_block_rows_and_study():
    result = rodheat.solve(physics="best-estimate", GAS_PRESSURE=2, units="si")
    assert result.gapcon.GAP_HOT < 0.006 * 25.4
    assert result.gapcon.HGAPM4 == pytest.approx(result.gapcon.HGAS + result.gapcon.HGAPR,
                                                 rel=1e-6)
    assert list(result.models()) == list(rodheat.MODEL_NAMES)
    assert result.to_dict()["gapcon"]["TSG"] == result.gapcon.TSG
    assert rodheat.solve().gapcon is None and "gapcon" not in rodheat.solve().to_dict()
    frame = rodheat.sweep(gap_models="all", GAS_PRESSURE=[100, 1000])
    low, high = (frame[(frame["model"] == "gapcon") & (frame["GAS_PRESSURE"] == p)]["HGAP"]
                 .item() for p in (100, 1000))
    assert low < high  # a longer temperature jump at the lower pressure
    assert "gapcon" not in set(rodheat.sweep(QLIN=[4, 8])["model"])
    rod = rodheat.rod(physics="best-estimate", QAVG=8, SLICES=3)
    assert list(rod.summary["model"]) == list(rodheat.MODEL_NAMES)
    study = rodheat.uncertainty(rodheat.Case(physics="best-estimate"),
                                spread={"QLIN": ("normal", 0.5)}, samples=20)
    assert "gapcon" in set(study.summary["model"])
