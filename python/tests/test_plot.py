"""The plots draw their lines, bands and labels (read from the figure's
artists) and take an axes to draw on."""

import subprocess
import sys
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
    assert set(bands_by_label(ax)) == {"cladding"}  # no gap band: the gap is closed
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


def test_sweep_plot_draws_a_line_per_combination_of_the_other_varied_inputs():
    frame = quiet(rodheat.sweep, QLIN=[4, 8, 12], GAP=[0.1, 0.15], units="si")
    ax = rodheat.plot.sweep(frame).axes[0]
    lines = lines_by_label(ax)
    assert set(lines) == {f"{model}, GAP = {gap} mm" for gap in (0.1, 0.15)
                          for model in ("Dean", "Ross/Stoute", "Weisman/McDonald")}
    for gap in (0.1, 0.15):
        drawn = [lines[f"{model}, GAP = {gap} mm"] for model in ("Dean", "Ross/Stoute")]
        assert drawn[0].get_color() == drawn[1].get_color()  # a colour per gap,
        assert drawn[0].get_linestyle() != drawn[1].get_linestyle()  # a style per model
        rows = frame[(frame["model"] == "dean") & (frame["GAP"] == gap)]
        assert list(drawn[0].get_xdata()) == [4, 8, 12]
        assert list(drawn[0].get_ydata()) == list(rows["TO"])
    assert (lines["Dean, GAP = 0.1 mm"].get_color() != lines["Dean, GAP = 0.15 mm"].get_color())


def test_sweep_plot_asks_for_every_other_varied_input_in_by():
    frame = quiet(rodheat.sweep, QLIN=[4, 8], GAP=[0.004, 0.006], HFILM=[5000, 6000])
    with pytest.raises(ValueError, match="varies HFILM besides QLIN and GAP: name it in by="):
        rodheat.plot.sweep(frame, by="GAP")
    ax = rodheat.plot.sweep(frame, by=["GAP", "film_coefficient"]).axes[0]
    assert "Dean, GAP = 0.004 in, HFILM = 5000 BTU/hr-ft2-F" in lines_by_label(ax)


@pytest.mark.parametrize("draw, title", [
    (lambda: rodheat.plot.profile(rodheat.solve(title="hot rod", interior="integral")),
     "hot rod\nintegral interior, classic radiation"),
    (lambda: rodheat.plot.sweep(rodheat.sweep(QLIN=[4, 8], radiation="grey-body")),
     "TO against QLIN\nclassic interior, grey-body radiation"),
])
def test_titles_name_the_case_and_the_physics_and_legends_stand_off_the_data(draw, title):
    figure = draw()
    ax = figure.axes[0]
    assert ax.get_title() == title
    figure.canvas.draw()
    legend = ax.get_legend().get_window_extent()
    assert legend.x0 >= ax.get_window_extent().x1


def test_matplotlib_loads_with_the_first_use_of_rodheat_plot():
    probe = ("import sys, rodheat; loaded = 'matplotlib' in sys.modules; rodheat.plot.profile; "
             "print(loaded, 'matplotlib' in sys.modules)")
    run = subprocess.run([sys.executable, "-c", probe], capture_output=True, text=True, check=True)
    assert run.stdout.split() == ["False", "True"]


def test_a_sweep_of_the_fuel_inputs_draws_a_line_per_value_with_its_own_melting_line():
    frame = quiet(rodheat.sweep, QLIN=[4, 8, 12], BURNUP=[0, 60], physics="modern")
    ax = rodheat.plot.sweep(frame, melting=True).axes[0]
    lines = lines_by_label(ax)
    for burnup in (0, 60):
        dean = lines[f"Dean, BURNUP = {burnup} GWd/tU"]
        assert list(dean.get_xdata()) == [4, 8, 12]  # one value of BURNUP, no zig-zag
        melting = lines[f"melting TMELT, BURNUP = {burnup} GWd/tU"]
        rows = frame[(frame["model"] == "dean") & (frame["BURNUP"] == burnup)]
        assert list(melting.get_ydata()) == list(rows["TMELT"])
        assert melting.get_color() == dean.get_color()
    # Fuel melts lower with burnup.
    assert (lines["melting TMELT, BURNUP = 60 GWd/tU"].get_ydata()
            < lines["melting TMELT, BURNUP = 0 GWd/tU"].get_ydata()).all()
    assert ax.get_title() == ("TO against QLIN\nintegral interior, grey-body radiation; "
                              "BURNUP 0 to 60 GWd/tU\n"
                              "conductivity: fuel nfi, cladding matpro, gas brokaw")
    factors = quiet(rodheat.sweep, QLIN=[4, 8], FUEL_K_FACTOR=[0.9, 1.1], physics="modern")
    assert "Dean, FUEL_K_FACTOR = 0.9" in lines_by_label(rodheat.plot.sweep(factors).axes[0])


def test_titles_name_the_fuel_physics_and_the_burnup_of_a_case():
    result = quiet(rodheat.solve, physics="modern", BURNUP=40, units="si")
    ax = rodheat.plot.profile(result).axes[0]
    assert ax.get_title() == ("radial temperature profile\nintegral interior, grey-body "
                              "radiation; BURNUP = 40 GWd/tU\n"
                              "conductivity: fuel nfi, cladding matpro, gas brokaw")
    figure = ax.figure
    figure.canvas.draw()
    # The title stays within the figure.
    title = ax.title.get_window_extent()
    assert 0 <= title.x0 and title.x1 <= figure.bbox.x1


def test_the_axial_plot_has_the_power_on_a_second_axis_and_the_saturation_line():
    rod = quiet(rodheat.rod, SLICES=10, TSAT=650, physics="modern", BURNUP=30)
    figure = rodheat.plot.axial(rod)
    ax, power = figure.axes
    assert power.get_shared_x_axes().joined(ax, power)
    shared = rod.slices.drop_duplicates("slice")
    (heat,) = power.get_lines()
    assert list(heat.get_xdata()) == list(shared["z"])
    assert list(heat.get_ydata()) == list(shared["QLIN"])
    assert power.get_ylabel() == "local linear heat rate QLIN (kW/ft)"
    saturation = lines_by_label(ax)["saturation TSAT (650 F)"]
    assert list(saturation.get_ydata()) == [650, 650]
    assert "BURNUP = 30 GWd/tU" in ax.get_title()
    # One legend for both axes, beyond the power axis' labels.
    legend = ax.get_legend()
    assert "heat rate QLIN" in [text.get_text() for text in legend.get_texts()]
    figure.canvas.draw()
    assert legend.get_window_extent().x0 > power.get_tightbbox().x1
    title = ax.title.get_window_extent()
    assert 0 <= title.x0 and title.x1 <= figure.bbox.x1


def test_sensitivity_labels_stand_apart():
    names = ["FUEL_K_FACTOR", "CLAD_K_FACTOR", "GAP_H_FACTOR", "GADOLINIA", "DENSITY", "HFILM",
             "TBULK", "QLIN", "GAP", "RPEL", "HMEYER", "DPEL"]
    case = rodheat.Case(physics="modern")
    spread = {name: ("normal", "1%") for name in names}
    study = quiet(rodheat.uncertainty, case, spread=spread, samples=60, outputs="TO")
    for draw in (rodheat.plot.sensitivity(study), rodheat.plot.sensitivity(
            rodheat.uncertainty(spread=SPREAD_OF_THREE, samples=60))):
        ax = draw.axes[0]
        draw.canvas.draw()
        boxes = [label.get_window_extent() for label in ax.get_xticklabels()]
        assert all(left.x1 < right.x0 for left, right in zip(boxes, boxes[1:]))
        assert ax.get_legend().get_window_extent().x0 >= ax.get_window_extent().x1
    assert ax.get_title() == "sensitivity of TO\nclassic interior, classic radiation"
    modern = rodheat.plot.sensitivity(study).axes[0]
    assert modern.get_title() == ("sensitivity of TO\nintegral interior, grey-body radiation; "
                                  "BURNUP = 0 GWd/tU\n"
                                  "conductivity: fuel nfi, cladding matpro, gas brokaw")


SPREAD_OF_THREE = {"QLIN": ("normal", 0.3), "HFILM": ("normal", "10%"), "GAP": ("normal", 1e-4)}


@pytest.mark.parametrize("units, given", [
    ("si", {}),
    ("si", {"TWALL": 245}),  # the wall below the unused coolant at 304 C
    ("us", {"TWALL": 473, "interior": "integral"}),
])
def test_the_profile_starts_at_the_coolant_or_at_a_given_wall(units, given):
    result = quiet(rodheat.solve, units=units, **given)
    ax = rodheat.plot.profile(result).axes[0]
    inputs = result.case.inputs(units)
    wall = inputs["DROD"] / 2
    for model in result.models():
        radii, temperatures = lines_by_label(ax)[rodheat.plot.MODEL_LABELS[model]].get_data()
        if "TWALL" in given:  # no film: the line starts at the wall
            assert radii[0] == pytest.approx(wall)
            assert temperatures[0] == result.cladding.TCO == pytest.approx(given["TWALL"])
        else:
            assert radii[0] > wall and temperatures[0] == inputs["TBULK"]
        # The heat flows outwards: the temperature falls from the centre out.
        assert (np.diff(temperatures) >= 0).all()
    assert ax.get_xlim()[1] == pytest.approx(1.02 * radii[0])


def tick_labels(axis):
    """The drawn ticks of an axis by position, with their labels."""
    return {tick: label.get_text() for tick, label in
            zip(axis.get_majorticklocs(), axis.get_majorticklabels())}


HOT_PIN = (3, 4)  # row 4, column 5 counted from 1


def assembly_power(coordinates):
    power = np.full((17, 17), 5.0)
    power[HOT_PIN] = 8.0
    power[2, 2] = np.nan  # a guide tube
    if coordinates:
        import xarray as xr
        return xr.DataArray(power, dims=("row", "column"),
                            coords={"row": list("ABCDEFGHIJKLMNOPQ"), "column": np.arange(1, 18)})
    return power


@pytest.mark.parametrize("coordinates, physics, hottest, title", [
    (False, "classic", ("4", "5"), "TO, Dean\nclassic interior, classic radiation"),
    (True, "modern", ("D", "5"),
     "TO, Dean\nintegral interior, grey-body radiation\n"
     "conductivity: fuel nfi, cladding matpro, gas brokaw"),
], ids=["positions", "coordinates"])
def test_the_map_labels_its_pins_as_its_caption_does(coordinates, physics, hottest, title):
    result = rodheat.map(QLIN=assembly_power(coordinates), physics=physics)
    figure = rodheat.plot.map(result, "TO")
    ax = figure.axes[0]
    figure.canvas.draw()
    rows, columns = tick_labels(ax.yaxis), tick_labels(ax.xaxis)
    (ring,) = ax.get_lines()
    assert (ring.get_ydata()[0], ring.get_xdata()[0]) == HOT_PIN
    # The ring sits at the ticks the caption names; every pin has its tick.
    assert (rows[HOT_PIN[0]], columns[HOT_PIN[1]]) == hottest
    assert ring.get_label().endswith(f"at row {hottest[0]}, column {hottest[1]}")
    assert [rows[position] for position in range(17)][:5] == (
        list("ABCDE") if coordinates else ["1", "2", "3", "4", "5"])
    assert ax.get_title() == title


def test_a_large_map_labels_every_tenth_pin_or_so():
    result = rodheat.map(QLIN=np.full((3, 120), 5.0))
    ax = rodheat.plot.map(result, "TO").axes[0]
    ax.figure.canvas.draw()
    columns = {tick: text for tick, text in tick_labels(ax.xaxis).items() if text}
    assert columns == {tick: str(int(tick) + 1) for tick in range(0, 120, 10)}


AS_BUILT = dict(physics="best-estimate", units="si")
GAP_LINE = "gap: conductance classic, state as-fabricated, models all"


@pytest.mark.parametrize("draw", [
    lambda: rodheat.plot.profile(quiet(rodheat.solve, **AS_BUILT)),
    lambda: rodheat.plot.sweep(quiet(rodheat.sweep, QLIN=[20, 30], **AS_BUILT)),
    lambda: rodheat.plot.axial(quiet(rodheat.rod, SLICES=4, **AS_BUILT)),
    lambda: rodheat.plot.uncertainty(quiet(rodheat.uncertainty, spread=SPREAD_OF_THREE, samples=20,
                                           **AS_BUILT)),
    lambda: rodheat.plot.sensitivity(quiet(rodheat.uncertainty, spread=SPREAD_OF_THREE, samples=20,
                                           **AS_BUILT)),
], ids=["profile", "sweep", "axial", "uncertainty", "sensitivity"])
def test_every_title_names_the_physics_the_rod_as_built_included(draw):
    title = draw().axes[0].get_title().split("\n")
    assert title[1].startswith("integral interior, grey-body radiation; BURNUP = 0 GWd/tU")
    assert title[2:] == ["conductivity: fuel nfi, cladding matpro, gas brokaw", GAP_LINE]
