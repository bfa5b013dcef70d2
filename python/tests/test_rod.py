"""rodheat.rod: the slices and summary as DataFrames, equal to the command's
CSV and to solve for each slice's own inputs; the energy balance; the keyword
errors; the warnings; and the axial plot."""

import io
import subprocess
import warnings

import matplotlib.pyplot as plt
import numpy as np
import pandas as pd
import pytest
import rodheat
import rodheat.plot

# 5.5 kW/ft over 144 in at 3414 BTU/hr per kW into 2400 lbm/hr at 1.3 BTU/lbm-F.
DEFAULT_RISE = 5.5 * 12 * 3414 / (2400 * 1.3)


@pytest.fixture(autouse=True)
def close_figures():
    yield
    plt.close("all")


def test_the_default_rod_has_its_slices_and_summary():
    rod = rodheat.rod()
    assert list(rod.slices.columns) == ["slice", "z", "QLIN", "TBULK", "BURNUP", "model",
                                        *rodheat.RESULT_NAMES, "TMELT", "TAVG", "TEFF",
                                        "MARGIN", "warnings", "error"]
    # The least margin to melting lies where the centre is hottest; TMELT of
    # fresh UO2 is 3113.15 K, 5144.0 F.
    margin_and_peak = (rod.summary["MARGIN_MIN"] + rod.summary["TO_PEAK"]).to_numpy()
    assert margin_and_peak == pytest.approx(5144.0, abs=0.01)
    assert (rod.summary["Z_MARGIN_MIN"] == rod.summary["Z_TO_PEAK"]).all()
    assert len(rod.slices) == 24 * 3
    assert list(rod.summary["model"]) == list(rodheat.CLASSIC_MODEL_NAMES)
    assert rod.summary["TOUTLET"].to_numpy() - 550 == pytest.approx(DEFAULT_RISE, abs=1e-4)
    assert (rod.summary["Z_TO_PEAK"] > 72).all()
    assert rod.inputs["PEAKING"] == pytest.approx(1.4) and rod.inputs["TSAT"] is None
    assert rod.warnings == []


def test_slices_equal_solve_on_their_own_inputs():
    rod = rodheat.rod(SLICES=6, HFILM=6000)
    for row in rod.slices.itertuples():
        # The slice's own inputs as floats: QLIN and TBULK as the rod set them.
        result = rodheat.solve(HFILM=6000, QLIN=row.QLIN, TBULK=row.TBULK)
        block = getattr(result, row.model)
        assert row.TCO == result.cladding.TCO and row.TCI == result.cladding.TCI
        assert row.TO == block.TO and row.T34 == block.T34


def test_the_frames_match_the_command(rodheat_binary):
    rod = rodheat.rod(units="si", QAVG=20, shape=[(0, 1), (0.5, 2), (1, 1)], SLICES=10, jobs=2)
    run = subprocess.run([rodheat_binary, "rod", "--units", "si", "--qavg", "20", "--shape",
                          "0:1,0.5:2,1:1", "--slices", "10", "--format", "csv"],
                         capture_output=True, text=True, check=True)
    command = pd.read_csv(io.StringIO(run.stdout))
    numbers = ["z", "QLIN", "TBULK", *rodheat.RESULT_NAMES]
    # Both are the same floats; the CSV writes each as its shortest decimal.
    assert np.array_equal(command[numbers].to_numpy(np.float32),
                          rod.slices[numbers].to_numpy(np.float32), equal_nan=True)
    assert rod.shape == [(0.0, 1.0), (0.5, 2.0), (1.0, 1.0)]


def test_jobs_do_not_change_the_rod():
    one = rodheat.rod(SLICES=40, jobs=1)
    two = rodheat.rod(SLICES=40, jobs=2)
    pd.testing.assert_frame_equal(one.slices, two.slices)
    pd.testing.assert_frame_equal(one.summary, two.summary)


def test_a_flat_rod_gives_every_slice_the_average():
    rod = rodheat.rod(shape="flat", average_heat_rate=7, slices=5)
    assert set(rod.slices["QLIN"]) == {7.0}


@pytest.mark.parametrize("keywords, error, text", [
    ({"PEAKING": 1.7}, rodheat.InputError, "PEAKING must lie from 1 to pi/2"),
    ({"shape": [(0, 1)]}, rodheat.InputError, "shape must have at least two points"),
    ({"shape": "wavy"}, ValueError, "shape must be"),
    ({"QLIN": 6}, TypeError, "QLIN is set for each slice"),
    ({"coolant_temperature": 600}, TypeError, "TBULK is set for each slice"),
    ({"LENGTH": 100, "length": 120}, TypeError, "LENGTH is given twice"),
    ({"DPEL": 0}, rodheat.InputError, "DPEL must be greater than 0"),
])
def test_errors(keywords, error, text):
    with pytest.raises(error, match=text.replace("(", r"\(")):
        rodheat.rod(**keywords)


def test_warnings_name_the_saturation_and_the_slices():
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        rod = rodheat.rod(TSAT=600, SLICES=2, GAP=0.013)
    assert [w.category for w in caught] == [rodheat.SaturationWarning,
                                            rodheat.WideGapWarning, rodheat.WideGapWarning]
    assert rod.warnings[0].startswith("the coolant reaches TSAT at z = ")
    assert rod.warnings[1].startswith("slice 1: GAP is larger")
    assert rod.warnings[2].startswith("slice 2: ")


def test_axial_plot_draws_each_model_and_marks_the_peaks():
    rod = rodheat.rod(SLICES=12)
    figure, ax = plt.subplots()
    assert rodheat.plot.axial(rod, ax=ax) is figure
    labels = [line.get_label() for line in ax.get_lines()]
    assert labels[:2] == ["coolant TBULK", "cladding outer TCO"]
    for title in ("Dean", "Ross/Stoute", "Weisman/McDonald"):
        assert f"centre TO, {title}" in labels and f"pellet surface, {title}" in labels
    peaks = [line for line in ax.get_lines() if line.get_marker() == "v"]
    assert [line.get_ydata()[0] for line in peaks] == list(rod.summary["TO_PEAK"])
    centre = next(line for line in ax.get_lines() if line.get_label() == "centre TO, Dean")
    assert list(centre.get_xdata()) == list(rod.slices["z"][rod.slices["model"] == "dean"])


def test_the_burnup_can_follow_the_power():
    # The NFI conductivity falls with burnup, so the hottest slice runs hotter
    # when its burnup exceeds the rod average.
    case = rodheat.Case(BURNUP=40, fuel_conductivity="nfi")
    uniform = rodheat.rod(case, SLICES=6)
    following = rodheat.rod(case, SLICES=6, burnup_follows_power=True)
    assert (following.summary["TO_PEAK"] > uniform.summary["TO_PEAK"]).all()
    with pytest.raises(TypeError, match="burnup_follows_power"):
        rodheat.rod(case, burnup_follows_power="yes")
