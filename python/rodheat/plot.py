"""Plots of results, tables and uncertainty studies with matplotlib. Each
function draws on `ax` (a new figure when not given) and returns the Figure.
Titles name the case and the physics used; legends stand beside the axes, off
the data."""

import numbers

import matplotlib.pyplot as plt
from matplotlib.ticker import FuncFormatter, MaxNLocator
from matplotlib.transforms import ScaledTranslation

from ._quantities import (INPUT_NAMES, MODEL_NAMES, MODEL_TITLES, OPT_IN_NAMES, PHYSICS_NAMES,
                          RESULT_NAMES, input_index, is_temperature, label_of, measured_unit,
                          melting_temperature, unit_of)

MODEL_LABELS = MODEL_TITLES

# The pellet surface temperature of each gap model's block.
_SURFACE = {"dean": "TSD", "ross_stoute": "TSR", "weisman_mcdonald": "TSW", "gapcon": "TSG"}

# The line style of each gap model where colours tell other lines apart.
_MODEL_STYLES = {"dean": "-", "ross_stoute": "--", "weisman_mcdonald": ":", "gapcon": "-."}

# Where the coolant is drawn, beyond the cladding's outer surface, in
# cladding thicknesses: the film has no thickness of its own in the model.
_COOLANT_OFFSET = 0.5

# Every input: the nineteen of the case record, then the opt-in ones.
_ALL_INPUTS = (*INPUT_NAMES, *OPT_IN_NAMES)

# The physics options after interior and radiation, a line of the title per
# group, each option named as the title names it: the conductivities with the
# fuel physics, and the gap's options with the rod as built.
_OPTION_LINES = {
    "conductivity": {"fuel_conductivity": "fuel", "cladding_conductivity": "cladding",
                     "gas_conductivity": "gas"},
    "gap": {"gap_conductance": "conductance", "gap_state": "state", "gap_models": "models"},
}

# Room between a twin axis' labels and the legend beyond them, in inches.
_LEGEND_GAP = 0.1


def _axes(ax):
    if ax is None:
        figure, ax = plt.subplots(figsize=(9, 4.5), layout="constrained")
    return ax.figure, ax


def _axis_label(name, units):
    unit = unit_of(name, units)
    return f"{label_of(name)} {name}" + (f" ({unit})" if unit else "")


def _legend(ax, beyond=None):
    """The legend to the right of the axes, where it covers no data, and
    beyond the labels of the twin axes `beyond` when given, with the lines of
    both."""
    handles, labels = ax.get_legend_handles_labels()
    offset = 0.0
    if beyond is not None:
        more_handles, more_labels = beyond.get_legend_handles_labels()
        handles, labels = handles + more_handles, labels + more_labels
        figure = ax.figure
        outer = beyond.get_tightbbox().x1
        offset = (outer - beyond.get_window_extent().x1) / figure.dpi + _LEGEND_GAP
    ax.legend(handles, labels, loc="upper left", bbox_to_anchor=(1.02, 1),
              bbox_transform=ax.transAxes + ScaledTranslation(offset, 0,
                                                              ax.figure.dpi_scale_trans),
              borderaxespad=0, fontsize="small")


def _choices(values):
    return " / ".join(sorted(set(values)))


def _burnup_text(burnups, units):
    burnups = sorted(set(burnups))
    if len(burnups) == 1:
        return _value_text("BURNUP", burnups[0], units)
    return f"BURNUP {burnups[0]:g} to {burnups[-1]:g} {measured_unit('BURNUP', units)}"


def _physics_text(columns, units):
    """The physics used, from the cases' columns by name: interior and
    radiation, with the fuel physics the burnup and the conductivities, and
    with the rod as built the gap's options."""
    lines = [f"{_choices(columns['interior'])} interior, "
             f"{_choices(columns['radiation'])} radiation"]
    if "BURNUP" in columns:
        lines[0] += f"; {_burnup_text(columns['BURNUP'], units)}"
    for heading, options in _OPTION_LINES.items():
        chosen = [f"{what} {_choices(columns[name])}" for name, what in options.items()
                  if name in columns]
        if chosen:
            lines.append(f"{heading}: {', '.join(chosen)}")
    return "\n".join(lines)


def _title(ax, case_titles, columns, units, otherwise):
    """The title: the case's title (`otherwise` when it has none) over the
    physics used (see _physics_text)."""
    titles = sorted({title for title in case_titles if title})
    name = "; ".join(titles) if 0 < len(titles) <= 3 else otherwise
    ax.set_title(f"{name}\n{_physics_text(columns, units)}", fontsize="medium")


def _case_columns(case, units):
    """The columns of _title for one case: its physics, and with the fuel
    physics its burnup in `units`."""
    columns = {name: [value] for name, value in case.physics().items()}
    if case.uses_fuel_physics():
        columns["BURNUP"] = [case.inputs(units)["BURNUP"]]
    return columns


def _mark_melting(ax, units, melting, temperature=None):
    """The UO2 melting temperature (fresh fuel's unless `temperature` is
    given) as a horizontal line: always when `melting` is true, never when
    false, and when None only if it lies within the temperatures the axes
    show."""
    if temperature is None:
        temperature = melting_temperature(units)
    low, high = ax.get_ylim()
    if melting or (melting is None and low <= temperature <= high):
        ax.axhline(temperature, color="tab:red", linestyle="--", linewidth=1,
                   label=f"UO2 melting ({temperature:.0f} {unit_of('TO', units)})")


def profile(result, ax=None, melting=None):
    """The radial temperature profile of a Result from the coolant to the
    centre: coolant, cladding outer and inner surfaces, pellet surface, then
    r/R = 3/4, 1/2, 1/4 and 0 (or, with the integral interior, every radius
    of the block's profile), one line per gap model. A case given the
    cladding's outer surface temperature TWALL has no film: its lines start
    at that wall. The radius is on the x axis, with the cladding drawn as a
    band, and the gap too when it is open; the melting line is the case's
    TMELT."""
    figure, ax = _axes(ax)
    units = result.units
    case = result.case
    inputs = case.inputs(units)
    clad_outer = inputs["DROD"] / 2
    clad_inner = clad_outer - inputs["CLTHK"]
    pellet = inputs["DPEL"] / 2
    coolant = clad_outer + _COOLANT_OFFSET * inputs["CLTHK"]
    # The coolant's point, left out when TWALL is given: then there is no film.
    first = 0 if case.TWALL is None else 1
    outside = [coolant, clad_outer, clad_inner, pellet][first:]
    ax.axvspan(clad_inner, clad_outer, color="0.75", alpha=0.6, label="cladding")
    if result.weisman_mcdonald is not None:  # a closed gap has no Weisman/McDonald block
        ax.axvspan(pellet, clad_inner, color="tab:cyan", alpha=0.25, label="gap")
    for model, block in result.models().items():
        temperatures = [inputs["TBULK"], result.cladding.TCO, result.cladding.TCI,
                        block[_SURFACE[model]]][first:]
        if block.profile is None:
            radii = [0.75 * pellet, 0.5 * pellet, 0.25 * pellet, 0.0]
            temperatures += [block.T34, block.T12, block.T14, block.TO]
            marker = "o"
        else:
            inside = block.profile.iloc[::-1].iloc[1:]
            radii = list(pellet * inside["r_over_R"])
            temperatures += list(inside["T"])
            marker = "."
        ax.plot(outside + radii, temperatures, marker=marker, label=MODEL_LABELS[model])
    _mark_melting(ax, units, melting, result.TMELT)
    ax.set_xlim(0, outside[0] * 1.02)
    ax.set_xlabel(f"radius ({unit_of('DROD', units)})")
    ax.set_ylabel(f"temperature ({unit_of('TO', units)})")
    _title(ax, [case.title], _case_columns(case, units), units, "radial temperature profile")
    _legend(ax)
    return figure


def _column(frame, name):
    """A column named by report name or, for an input, by alias."""
    if name in frame.columns or name in PHYSICS_NAMES:
        return name
    if name in RESULT_NAMES:
        raise KeyError(f"the table has no column {name}")
    return _ALL_INPUTS[input_index(name)]


def _line_groups(frame, x, by):
    """The columns whose values make one line each: `by` (a name or a list),
    or when None every input and physics option that varies in the table
    besides `x`, the opt-in inputs and factors of the fuel physics included.
    A varied input left out of `by` is refused, as its values would zig-zag
    along one line."""
    varied = [name for name in (*INPUT_NAMES, *PHYSICS_NAMES, *OPT_IN_NAMES)
              if name != x and name in frame.columns and frame[name].nunique() > 1]
    if by is None:
        return varied
    by = [_column(frame, name) for name in ([by] if isinstance(by, str) else by)]
    left_out = [name for name in varied if name not in by]
    if left_out:
        raise ValueError(f"the table varies {', '.join(left_out)} besides {x} and "
                         f"{', '.join(by)}: name it in by= too, or plot rows with one value of it")
    return by


def _value_text(name, value, units):
    if isinstance(value, str):
        return f"{name} {value}"
    unit = measured_unit(name, units)
    return f"{name} = {value:g}" + (f" {unit}" if unit else "")


def _melting_lines(ax, lines, melting):
    """Each line's melting temperature TMELT against x, as (x, TMELT, colour,
    label): always when `melting` is true, never when false, and when None
    only the lines that reach into the temperatures the axes show."""
    low, high = ax.get_ylim()
    for x, tmelt, colour, label in lines:
        if melting or (melting is None and ((low <= tmelt) & (tmelt <= high)).any()):
            ax.plot(x, tmelt, color=colour, linestyle="-.", linewidth=1, label=label)


def sweep(frame, x="QLIN", y="TO", ax=None, by=None, melting=None):
    """`y` against `x` from a table of ``rodheat.sweep`` or ``solve_many``,
    one line per gap model and per combination of the values of the other
    inputs and physics options the table varies, the fuel inputs and factors
    included (or of the columns named in `by`), each such combination in a
    colour of its own and each gap model in a line style of its own. A
    temperature on the y axis has the melting line when it is in range (see
    `melting` of ``profile``): with the fuel physics each combination's
    TMELT (which falls with burnup and gadolinia) against `x`, in its colour;
    otherwise fresh fuel's melting temperature."""
    figure, ax = _axes(ax)
    units = frame.attrs.get("units", "us")
    x, y = _column(frame, x), _column(frame, y)
    by = _line_groups(frame, x, by)
    melting_lines = []
    # A single name, not a list of one, to have the groups keyed by its values.
    groups = frame.groupby(by if len(by) > 1 else by[0], sort=True) if by else [((), frame)]
    for number, (values, rows) in enumerate(groups):
        values = values if isinstance(values, tuple) else (values,)
        combination = "".join(f", {_value_text(name, value, units)}"
                              for name, value in zip(by, values))
        for model in MODEL_NAMES:
            line = rows[(rows["model"] == model) & rows[y].notna()].sort_values(x)
            if line.empty:
                continue
            style = {"color": f"C{number % 10}", "linestyle": _MODEL_STYLES[model]} if by else {}
            ax.plot(line[x].to_numpy(), line[y].to_numpy(), marker=".",
                    label=MODEL_LABELS[model] + combination, **style)
        if "TMELT" in rows.columns:
            # TMELT is the pellet's, the same under every gap model.
            cases = rows[rows["TMELT"].notna()].drop_duplicates("case").sort_values(x)
            melting_lines.append((cases[x].to_numpy(), cases["TMELT"].to_numpy(),
                                  f"C{number % 10}" if by else "tab:red",
                                  f"melting TMELT{combination}"))
    if is_temperature(y):
        if "TMELT" in frame.columns:
            _melting_lines(ax, melting_lines, melting)
        else:
            _mark_melting(ax, units, melting)
    ax.set_xlabel(_axis_label(x, units))
    ax.set_ylabel(_axis_label(y, units))
    physics = {name: frame[name] for name in (*PHYSICS_NAMES, "BURNUP") if name in frame.columns}
    _title(ax, frame["title"], physics, units, f"{y} against {x}")
    _legend(ax)
    return figure


def axial(rod, ax=None):
    """The temperatures of a Rod against height: the coolant and the cladding
    outer surface (the same under every gap model), the saturation
    temperature TSAT when the rod has one, and the pellet surface and centre
    under each gap model, one line style per model, with each model's peak
    centre temperature marked; the slices' linear heat rate QLIN on a second
    axis at the right."""
    figure, ax = _axes(ax)
    units = rod.units
    slices = rod.slices
    shared = slices.drop_duplicates("slice")
    # The heat rate shaded behind the temperatures, on an axis of its own.
    power = ax.twinx()
    power.plot(shared["z"], shared["QLIN"], color="tab:green", linewidth=1, drawstyle="steps-mid",
               label="heat rate QLIN")
    power.fill_between(shared["z"], shared["QLIN"], step="mid", color="tab:green", alpha=0.12)
    power.set_ylabel(_axis_label("QLIN", units))
    power.set_ylim(bottom=0)
    ax.set_zorder(power.get_zorder() + 1)
    ax.patch.set_visible(False)
    ax.plot(shared["z"], shared["TBULK"], color="tab:blue", label="coolant TBULK")
    if rod.inputs.get("TSAT") is not None:
        ax.axhline(rod.inputs["TSAT"], color="tab:blue", linestyle=":", linewidth=1,
                   label=f"saturation TSAT ({rod.inputs['TSAT']:.0f} {unit_of('TO', units)})")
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
    _title(ax, [rod.case.title], _case_columns(rod.case, units), units, "axial temperatures")
    _legend(ax, beyond=power)
    return figure



def uncertainty(result, output="TO", ax=None, bins=50):
    """The distribution of `output` in a ``rodheat.uncertainty`` result: a
    histogram per gap model, its 5th, 50th and 95th percentiles as dotted
    lines and the 95/95 tolerance limit that matters for the output (where
    there are 59 samples or more: the upper for a temperature, the lower for
    MARGIN, TMELT, a conductance or a ratio) as a dashed line, in the model's
    colour."""
    figure, ax = _axes(ax)
    summary = result.summary.set_index(["model", "output"])
    side = "upper"
    for model in MODEL_NAMES:
        values = result.samples.loc[result.samples["model"] == model, output].dropna()
        if values.empty:
            continue
        stats = summary.loc[(model, output)]
        side = stats["side"]
        limit = stats[f"{side}_95_95"]
        label = f"{MODEL_LABELS[model]}: 5-95 % {stats['p05']:.4g}-{stats['p95']:.4g}"
        if limit == limit:  # not NaN
            label += f", {side} 95/95 {limit:.4g}"
        _counts, _edges, patches = ax.hist(values.to_numpy(), bins=bins, histtype="step",
                                           label=label)
        colour = patches[0].get_edgecolor()
        for quantile in ("p05", "p50", "p95"):
            ax.axvline(stats[quantile], color=colour, linestyle=":", linewidth=1)
        if limit == limit:
            ax.axvline(limit, color=colour, linestyle="--", linewidth=1.5)
    ax.set_xlabel(_axis_label(output, result.units))
    ax.set_ylabel("samples")
    _title(ax, [], _case_columns(result.case, result.units), result.units,
           f"{result.samples['sample'].max()} samples: dotted 5th, 50th, 95th "
           f"percentiles, dashed {side} 95/95 limit")
    _legend(ax)
    return figure


def sensitivity(result, output="TO", ax=None):
    """The sensitivity of `output` to each uncertain input, bars grouped by
    input with one bar per gap model: the total Sobol index ST (light) with
    the first-order index S1 (dark) inside it and their 95 % bootstrap
    intervals when the study has Sobol indices, else Spearman's rank
    correlation."""
    figure, ax = _axes(ax)
    table = result.sensitivity[result.sensitivity["output"] == output]
    inputs = list(dict.fromkeys(table["input"]))
    models = [model for model in MODEL_NAMES if model in set(table["model"])]
    width = 0.8 / max(len(models), 1)
    sobol = "ST" in table.columns
    for k, model in enumerate(models):
        rows = table[table["model"] == model].set_index("input").loc[inputs]
        x = [i + (k - (len(models) - 1) / 2) * width for i in range(len(inputs))]
        if sobol:
            bars = ax.bar(x, rows["ST"], width, alpha=0.35, label=f"{MODEL_LABELS[model]} ST",
                          yerr=[rows["ST"] - rows["ST_low"], rows["ST_high"] - rows["ST"]],
                          capsize=2)
            ax.bar(x, rows["S1"], width * 0.5, color=bars.patches[0].get_facecolor()[:3],
                   label=f"{MODEL_LABELS[model]} S1",
                   yerr=[rows["S1"] - rows["S1_low"], rows["S1_high"] - rows["S1"]], capsize=2)
        else:
            ax.bar(x, rows["spearman"], width, label=MODEL_LABELS[model])
    ax.axhline(0, color="0.3", linewidth=0.8)
    ax.set_xticks(range(len(inputs)), inputs)
    ax.set_xlabel("uncertain input")
    ax.set_ylabel("Sobol index" if sobol else "Spearman rank correlation")
    _title(ax, [], _case_columns(result.case, result.units), result.units,
           f"sensitivity of {output}")
    _legend(ax)
    _upright_if_crowded(ax)
    return figure


def _crowded(ax):
    """Whether the x axis' labels, side by side, cover one another."""
    ax.figure.draw_without_rendering()
    boxes = [label.get_window_extent() for label in ax.get_xticklabels() if label.get_text()]
    return any(left.x1 > right.x0 for left, right in zip(boxes, boxes[1:]))


def _upright_if_crowded(ax):
    """Turns the x axis' labels upright when, side by side, one would cover
    the next."""
    if _crowded(ax):
        ax.tick_params(axis="x", labelrotation=90)


def _map_values(result, output, model, node):
    """The 2-D grid of a map's output under a model, at a node or its
    largest ("max") or least ("min") value along each pin."""
    values = result[output]
    if "model" in values.dims:
        values = values.sel(model=model)
    if values.ndim == 3:
        axis = values.dims[2]
        if node in ("max", "min"):
            # A pin that is not fuel is NaN at every node: it stays NaN.
            values = getattr(values, node)(axis, skipna=True)
        else:
            values = values.isel({axis: node})
    return values


# The most ticks a map's axis has: every pin of an assembly of 17 x 17.
_MAP_TICKS = 17


def _pin_labels(values):
    """The labels of each of the grid's dimensions, position by position:
    its coordinate's values where the grid has them, else the positions
    counted from 1."""
    return [[_coordinate_text(value) for value in values[dim].values] if dim in values.coords
            else [str(position + 1) for position in range(size)]
            for dim, size in zip(values.dims, values.shape)]


def _coordinate_text(value):
    """A coordinate's value as its tick names it: a fraction to six figures
    (1.26, not 1.2600000000000002), anything else as it prints."""
    fraction = isinstance(value, numbers.Real) and not isinstance(value, numbers.Integral)
    return f"{value:g}" if fraction else str(value)


def _label_ticks(axis, labels, ticks=_MAP_TICKS):
    """Ticks on whole positions, every one up to `ticks` and fewer beyond
    ("auto": as many as the axis has room for), each labelled as `labels`
    names its position."""
    axis.set_major_locator(MaxNLocator(nbins=ticks, integer=True, steps=[1, 2, 5, 10]))
    axis.set_major_formatter(FuncFormatter(
        lambda x, _pos: labels[int(x)] if x == int(x) and 0 <= x < len(labels) else ""))


def map(result, output="TO", model="dean", node="max", ax=None, cmap="inferno"):
    """A heat map of a map's output over its pins (``rodheat.map``'s
    Dataset): a colour bar in the output's units, the cells that are not fuel
    greyed, and the pin of the largest value marked, the hottest for a
    temperature (the least for MARGIN, the one closest to melting). `model`
    names the gap model; with nodes, `node` is a node's position, or "max" /
    "min" for the largest / least value along each pin. The axes and the
    marked pin are labelled with the grid's coordinates where it has them,
    else with positions counted from 1; the title names the physics. Returns
    the Figure; the image is ``ax.images[0]``."""
    if ax is None:
        figure, ax = plt.subplots(figsize=(7, 6), layout="constrained")
    figure = ax.figure
    values = _map_values(result, output, model, node)
    grid = values.to_masked_array()
    colours = plt.get_cmap(cmap).copy()
    colours.set_bad("0.82")
    image = ax.imshow(grid, cmap=colours, interpolation="nearest")
    units = result.attrs.get("units", "us")
    unit = unit_of(output, units)
    bar = figure.colorbar(image, ax=ax)
    bar.set_label(f"{label_of(output)} {output}" + (f" ({unit})" if unit else ""))
    least = output == "MARGIN"
    pick = grid.argmin() if least else grid.argmax()
    row, column = divmod(int(pick), grid.shape[1])
    extreme = grid[row, column]
    in_degrees = least or is_temperature(output)
    word = "least" if least else "hottest" if in_degrees else "largest"
    rows, columns = _pin_labels(values)
    ax.plot([column], [row], marker="o", markersize=12, markerfacecolor="none",
            markeredgecolor="cyan", markeredgewidth=2, linestyle="",
            label=f"{word}: {extreme:{'.0f' if in_degrees else '.4g'}} {unit} at "
                  f"{values.dims[0]} {rows[row]}, {values.dims[1]} {columns[column]}")
    _label_ticks(ax.yaxis, rows)
    _label_ticks(ax.xaxis, columns)
    ax.set_xlabel(values.dims[1])
    ax.set_ylabel(values.dims[0])
    at = f"node {node + 1}" if isinstance(node, int) else f"{node} along each pin"
    name = (f"{output}, {MODEL_LABELS.get(model, model)}"
            + (f", {at}" if result[output].ndim == 4 else ""))
    # The physics a map was solved with; none in a Dataset made otherwise.
    physics = {key: [value] for key, value in result.attrs.items() if key in PHYSICS_NAMES}
    if physics:
        _title(ax, [], physics, units, name)
    else:
        ax.set_title(name)
    ax.legend(loc="upper left", bbox_to_anchor=(0, -0.08), fontsize="small", frameon=False)
    if _crowded(ax):
        _label_ticks(ax.xaxis, columns, "auto")
    return figure


__all__ = ["MODEL_LABELS", "axial", "map", "profile", "sensitivity", "sweep", "uncertainty"]


def life(dataset, measured=None, axes=None):
    """A life from rodheat.life against time: the centre temperature TO under
    each gap model (the hottest slice's for a rod), with `measured` readings
    overlaid (a pair of sequences, days and temperatures in the life's
    units); the fraction of the fission gas released, FGR; and the rod's gas
    pressure, ROD_PRESSURE. `axes` are three axes to draw on, top to bottom;
    a figure of its own when not given. Returns the figure."""
    if axes is None:
        figure, axes = plt.subplots(3, 1, figsize=(9, 8), sharex=True, layout="constrained")
    else:
        figure = axes[0].figure
    units = dataset.attrs["units"]
    days = dataset["time"]
    centre = dataset["TO"].max("z") if "z" in dataset["TO"].dims else dataset["TO"]
    for model in dataset["model"].values:
        axes[0].plot(days, centre.sel(model=model), linestyle=_MODEL_STYLES[model],
                     label=f"centre TO, {MODEL_LABELS[model]}")
    if measured is not None:
        axes[0].plot(measured[0], measured[1], "k.", markersize=3, label="measured")
    axes[0].set_ylabel(f"temperature ({unit_of('TO', units)})")
    _legend(axes[0])
    fraction = dataset["FGR_ROD"] if "FGR_ROD" in dataset else dataset["FGR"]
    axes[1].plot(days, 100 * fraction, color="tab:purple")
    axes[1].set_ylabel("fission gas released FGR (%)")
    axes[2].plot(days, dataset["ROD_PRESSURE"], color="tab:blue")
    axes[2].set_ylabel(f"rod gas pressure ({unit_of('GAS_PRESSURE', units)})")
    axes[2].set_xlabel("time (days)")
    closure = dataset.attrs.get("gap_closure_days")
    for ax in axes:
        if closure is not None:
            ax.axvline(closure, color="0.5", linestyle=":", linewidth=1)
    axes[0].set_title("a rod's life" + (f": the gap closes at day {closure:g}"
                                         if closure is not None else ": the gap stays open"))
    return figure
