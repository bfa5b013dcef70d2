"""The plots draw their lines, bands and labels (read from the figure's
artists) and take an axes to draw on."""

import warnings

import matplotlib.pyplot as plt
from matplotlib.patches import Polygon, Rectangle
import numpy as np
import pytest
import rodheat
import rodheat.plot


@pytest.fixture(autouse=True)
def close_figures():
    yield
    plt.close("all")


def quiet(function, *args, **kwargs):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", rodheat.RodheatWarning)
        return function(*args, **kwargs)


def lines_by_label(ax):
    return {line.get_label(): line for line in ax.get_lines()}


def bands_by_label(ax):
    # axvspan draws a Polygon before matplotlib 3.9 and a Rectangle after.
    return {patch.get_label(): patch for patch in ax.patches
            if isinstance(patch, (Polygon, Rectangle))}


def test_profile_runs_from_the_coolant_to_the_centre_per_model():
    result = rodheat.solve()
    figure = rodheat.plot.profile(result)
    ax = figure.axes[0]
    lines = lines_by_label(ax)
    assert set(lines) == {"Dean", "Ross/Stoute", "Weisman/McDonald"}
    radii, temperatures = lines["Dean"].get_data()
    pellet = result.case.DPEL / 2
    assert list(radii[1:]) == pytest.approx([0.21, 0.186, pellet, 0.75 * pellet, 0.5 * pellet,
                                             0.25 * pellet, 0])
    assert radii[0] > 0.21
    dean = result.dean
    assert list(temperatures) == [580, result.cladding.TCO, result.cladding.TCI, dean.TSD,
                                  dean.T34, dean.T12, dean.T14, dean.TO]
    bands = bands_by_label(ax)
    assert set(bands) == {"cladding", "gap"}
    assert ax.get_xlabel() == "radius (in)" and ax.get_ylabel() == "temperature (F)"
    assert "UO2 melting (5144 F)" not in lines  # 1986 F at most: out of range


def test_profile_of_a_closed_gap_in_si_with_the_melting_line():
    result = quiet(rodheat.solve, QLIN=75, PCON=1000, units="si")  # 3104 C at the centre
    ax = rodheat.plot.profile(result).axes[0]
    lines = lines_by_label(ax)
    assert set(lines) == {"Dean", "Ross/Stoute", "UO2 melting (2840 C)"}
    assert list(lines["UO2 melting (2840 C)"].get_ydata()) == pytest.approx([2840, 2840])
    assert ax.get_xlabel() == "radius (mm)" and ax.get_ylabel() == "temperature (C)"


def test_sweep_plot_has_a_line_per_model_and_draws_on_a_given_axes():
    frame = quiet(rodheat.sweep, QLIN=np.linspace(2, 16, 8), PCON=[0, 1000])
    figure, ax = plt.subplots()
    assert rodheat.plot.sweep(frame[frame["PCON"] == 0], ax=ax) is figure
    lines = lines_by_label(ax)
    assert set(lines) == {"Dean", "Ross/Stoute", "Weisman/McDonald", "UO2 melting (5144 F)"}
    x, y = lines["Ross/Stoute"].get_data()
    rows = frame[(frame["model"] == "ross_stoute") & (frame["PCON"] == 0)]
    assert list(x) == list(rows["QLIN"]) and list(y) == list(rows["TO"])
    assert ax.get_xlabel() == "local linear heat rate QLIN (kW/ft)"
    assert ax.get_ylabel() == "centre temperature TO (F)"


def test_sweep_plot_lines_per_value_of_another_quantity():
    frame = quiet(rodheat.sweep, PCON=[0, 1000], heat_rate=[4, 8])
    ax = rodheat.plot.sweep(frame, x="heat_rate", y="TCO", by="PCON").axes[0]
    assert set(lines_by_label(ax)) == {"Dean, PCON = 0", "Dean, PCON = 1000",
                                       "Ross/Stoute, PCON = 0", "Ross/Stoute, PCON = 1000",
                                       "Weisman/McDonald, PCON = 0"}


def test_melting_line_can_be_asked_for_or_left_out():
    result = rodheat.solve()
    figure = rodheat.plot.profile(result, melting=True)
    assert "UO2 melting (5144 F)" in lines_by_label(figure.axes[0])
    hot = quiet(rodheat.solve, QLIN=16)
    assert "UO2 melting (5144 F)" not in lines_by_label(
        rodheat.plot.profile(hot, melting=False).axes[0])
