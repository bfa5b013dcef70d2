"""Plots of results and tables with matplotlib. Each function draws on `ax`
(a new figure when not given) and returns the Figure."""

import matplotlib.pyplot as plt

from ._quantities import (INPUT_NAMES, MODEL_NAMES, MODEL_TITLES, RESULT_NAMES, input_index,
                          is_temperature, label_of, melting_temperature, unit_of)

MODEL_LABELS = MODEL_TITLES

# The pellet surface temperature of each gap model's block.
_SURFACE = {"dean": "TSD", "ross_stoute": "TSR", "weisman_mcdonald": "TSW"}

# Where the coolant is drawn, beyond the cladding's outer surface, in
# cladding thicknesses: the film has no thickness of its own in the model.
_COOLANT_OFFSET = 0.5


def _axes(ax):
    if ax is None:
        figure, ax = plt.subplots(figsize=(7, 4.5), layout="constrained")
    return ax.figure, ax


def _axis_label(name, units):
    unit = unit_of(name, units)
    return f"{label_of(name)} {name}" + (f" ({unit})" if unit else "")


def _mark_melting(ax, units, melting):
    """The UO2 melting temperature as a horizontal line: always when
    `melting` is true, never when false, and when None only if it lies within
    the temperatures the axes show."""
    temperature = melting_temperature(units)
    low, high = ax.get_ylim()
    if melting or (melting is None and low <= temperature <= high):
        ax.axhline(temperature, color="tab:red", linestyle="--", linewidth=1,
                   label=f"UO2 melting ({temperature:.0f} {unit_of('TO', units)})")


def profile(result, ax=None, melting=None):
    """The radial temperature profile of a Result from the coolant to the
    centre: coolant, cladding outer and inner surfaces, pellet surface, then
    r/R = 3/4, 1/2, 1/4 and 0, one line per gap model. The radius is on the x
    axis, with the cladding and the gap drawn as bands."""
    figure, ax = _axes(ax)
    units = result.units
    inputs = result.case.inputs(units)
    clad_outer = inputs["DROD"] / 2
    clad_inner = clad_outer - inputs["CLTHK"]
    pellet = inputs["DPEL"] / 2
    coolant = clad_outer + _COOLANT_OFFSET * inputs["CLTHK"]
    radii = [coolant, clad_outer, clad_inner, pellet, 0.75 * pellet, 0.5 * pellet,
             0.25 * pellet, 0.0]
    ax.axvspan(clad_inner, clad_outer, color="0.75", alpha=0.6, label="cladding")
    ax.axvspan(pellet, clad_inner, color="tab:cyan", alpha=0.25, label="gap")
    for model, block in result.models().items():
        temperatures = [inputs["TBULK"], result.cladding.TCO, result.cladding.TCI,
                        block[_SURFACE[model]], block.T34, block.T12, block.T14, block.TO]
        ax.plot(radii, temperatures, marker="o", label=MODEL_LABELS[model])
    _mark_melting(ax, units, melting)
    ax.set_xlim(0, coolant * 1.02)
    ax.set_xlabel(f"radius ({unit_of('DROD', units)})")
    ax.set_ylabel(f"temperature ({unit_of('TO', units)})")
    ax.set_title(result.case.title or "radial temperature profile")
    ax.legend()
    return figure


def _column(frame, name):
    """A column named by report name or, for an input, by alias."""
    if name in frame.columns:
        return name
    if name in RESULT_NAMES:
        raise KeyError(f"the table has no column {name}")
    return INPUT_NAMES[input_index(name)]


def sweep(frame, x="QLIN", y="TO", ax=None, by=None, melting=None):
    """`y` against `x` from a table of ``rodheat.sweep`` or ``solve_many``,
    one line per gap model (and per value of the column `by`, when given,
    for a table that varies another quantity too). A temperature on the y
    axis has the melting line when it is in range (see `melting` of
    ``profile``)."""
    figure, ax = _axes(ax)
    units = frame.attrs.get("units", "us")
    x, y = _column(frame, x), _column(frame, y)
    for model in MODEL_NAMES:
        rows = frame[(frame["model"] == model) & frame[y].notna()]
        groups = [(None, rows)] if by is None else rows.groupby(by, sort=True)
        for value, group in groups:
            if group.empty:
                continue
            group = group.sort_values(x)
            label = MODEL_LABELS[model] + ("" if by is None else f", {by} = {value:g}")
            ax.plot(group[x].to_numpy(), group[y].to_numpy(), marker=".", label=label)
    if is_temperature(y):
        _mark_melting(ax, units, melting)
    ax.set_xlabel(_axis_label(x, units))
    ax.set_ylabel(_axis_label(y, units))
    ax.legend()
    return figure


# The line style of each gap model's pellet temperatures on the axial plot.
_MODEL_STYLES = {"dean": "-", "ross_stoute": "--", "weisman_mcdonald": ":"}


def axial(rod, ax=None):
    """The temperatures of a Rod against height: the coolant and the cladding
    outer surface (the same under every gap model), and the pellet surface
    and centre under each gap model, one line style per model, with each
    model's peak centre temperature marked."""
    figure, ax = _axes(ax)
    units = rod.units
    slices = rod.slices
    shared = slices.drop_duplicates("slice")
    ax.plot(shared["z"], shared["TBULK"], color="tab:blue", label="coolant TBULK")
    ax.plot(shared["z"], shared["TCO"], color="0.4", label="cladding outer TCO")
    for model in MODEL_NAMES:
        rows = slices[slices["model"] == model]
        if rows.empty:
            continue
        style, title = _MODEL_STYLES[model], MODEL_LABELS[model]
        ax.plot(rows["z"], rows["TS"], color="tab:orange", linestyle=style,
                label=f"pellet surface, {title}")
        ax.plot(rows["z"], rows["TO"], color="tab:red", linestyle=style,
                label=f"centre TO, {title}")
    temperature, height = unit_of("TO", units), unit_of("DROD", units)
    for peak in rod.summary.itertuples():
        if peak.TO_PEAK == peak.TO_PEAK:  # not NaN: the model has a peak
            ax.plot([peak.Z_TO_PEAK], [peak.TO_PEAK], marker="v", color="black", linestyle="",
                    label=f"peak TO, {MODEL_LABELS[peak.model]}: {peak.TO_PEAK:.0f} {temperature}"
                          f" at {peak.Z_TO_PEAK:g} {height}")
    ax.set_xlabel(f"height z ({height})")
    ax.set_ylabel(f"temperature ({temperature})")
    ax.set_title(rod.case.title or "axial temperatures")
    ax.legend(fontsize=8)
    return figure


__all__ = ["MODEL_LABELS", "axial", "profile", "sweep"]
