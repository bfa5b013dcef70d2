"""Halden IFA-716.1 rod 1 over days 3 to 160: the measured centre
temperature against the calculator's, for each gap model and physics set;
and IFA-677.1 rod 1 at its one published power, over the burnups its
reading may have had.

    PYTHONPATH=build/python /usr/bin/python3 validation/ifa716.py          # write
    PYTHONPATH=build/python /usr/bin/python3 validation/ifa716.py --check  # compare

writes validation/ifa716_rod1_results.csv (one row per reading at power,
physics set and gap model), validation/ifa716_rod1_by_period.csv (the median
and the largest |difference| of each period), validation/ifa677_rod1_results.csv,
the Markdown tables of validation/README.md (printed) and the plot
validation/ifa716_rod1.png; --check only regenerates the CSVs and fails when
one differs from the one kept, so that the document shows the numbers the
calculator gives now. Nothing here is tuned: the models are used as
published, at their published defaults, and the agreement is a reported
result, not a test.
"""
import io
import math
import sys
import warnings
from pathlib import Path

import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import pandas as pd  # noqa: E402
import rodheat  # noqa: E402

HERE = Path(__file__).resolve().parent
READINGS = HERE / "ifa716_rod1_days3_160.csv"
RESULTS = HERE / "ifa716_rod1_results.csv"
BY_PERIOD = HERE / "ifa716_rod1_by_period.csv"
RESULTS_677 = HERE / "ifa677_rod1_results.csv"
PLOT = HERE / "ifa716_rod1.png"

# The rod as built (CASL-U-2019-1870-000, as the open benchmark models it),
# in SI units: pellet 9.12 mm with a 1.8 mm hole for the thermocouple,
# cladding 9.30/10.75 mm, cold diametral gap 180 um, 95.8 % dense, helium.
ROD = dict(DPEL=9.12, HOLE=1.8, DROD=10.75, CLTHK=(10.75 - 9.30) / 2, GAP=0.18,
           DENSITY=0.958, XHE=1, XXE=0)
# Halden's boiling heavy water, about 3.4 MPa, outside every rod here.
HALDEN_COOLANT = dict(COOLANT_PRESSURE=3.4)
# IFA-677.1 rod 1 as built, and its power and thermocouple readings: 42.8
# kW/m with the cladding surface at about 247 C, about 1635 K (upper) and
# 1660 K (lower thermocouple); the burnup of the readings is not given.
ROD_677 = dict(DPEL=9.13, HOLE=1.8, DROD=10.75, CLTHK=(10.75 - 9.30) / 2, GAP=0.17,
               DENSITY=0.975, XHE=1, XXE=0, QLIN=42.8, TWALL=247)
BURNUPS_677 = (0, 0.5, 1)
# UO2 theoretical density (kg/m3) and the uranium mass fraction of UO2.
THEORETICAL_DENSITY = 10960
URANIUM_FRACTION = 0.8815

# The gas: 1 MPa of helium filled cold (taken at 20 C, which the data does
# not give) into the rod's 5.8 cm3 of free volume. At power each part of the
# volume is at its own temperature (K), round values for the rod at about
# 28 kW/m: the gap's 180 um over the 0.3995 m stack at 640 K, between the
# pellet surface (about 670 to 750 K) and the cladding's inner surface
# (about 560 K) as the best-estimate gapcon block gives them; the 1.8 mm hole over
# its 0.115 m drilled length at 1300 K, about the measured centre (the
# thermocouple's own volume in it is not given and counted as gas); the rest,
# the plenum and whatever else the data does not detail, at the coolant's
# 240 C. The volumes are those as built, cold.
FILL_PRESSURE = 1.0  # MPa
FILL_TEMPERATURE = 293.15
FREE_VOLUME = 5.8  # cm3
STACK_LENGTH = 399.5  # mm
DRILLED_LENGTH = 115.0  # mm
GAP_GAS_TEMPERATURE = 640.0
HOLE_GAS_TEMPERATURE = 1300.0
PLENUM_TEMPERATURE = 240 + 273.15

# The periods of the comparison: (first day, last day, label).
PERIODS = ((3, 6.5, "3-6"), (6.5, 18, "7-17"), (18, 60, "19-60"),
           (60, 110, "60-110"), (110, 161, "110-160"))
MODELS = ("dean", "ross_stoute", "weisman_mcdonald", "gapcon")


def gas_volumes():
    """The free volume's parts (cm3) and their temperatures at power (K)."""
    cladding_inner = ROD["DPEL"] + ROD["GAP"]
    gap = math.pi / 4 * (cladding_inner ** 2 - ROD["DPEL"] ** 2) * STACK_LENGTH / 1000
    hole = math.pi / 4 * ROD["HOLE"] ** 2 * DRILLED_LENGTH / 1000
    return {"gap": (gap, GAP_GAS_TEMPERATURE), "hole": (hole, HOLE_GAS_TEMPERATURE),
            "plenum and the rest": (FREE_VOLUME - gap - hole, PLENUM_TEMPERATURE)}


def gas_pressure_at_power():
    """The fill's pressure at power (MPa), ideal gas: the moles of the cold
    fill spread over the parts of the volume at their temperatures."""
    moles_times_r = FILL_PRESSURE * FREE_VOLUME / FILL_TEMPERATURE
    return moles_times_r / sum(volume / temperature for volume, temperature
                               in gas_volumes().values())


GAS_AT_POWER = round(gas_pressure_at_power(), 2)

# The physics sets compared, each by its options.
DENSIFICATION_ON = "densification at its default (RESINTERING 100)"
DENSIFICATION_OFF = "densification off (RESINTERING 0)"
AS_FILLED = f"gas {FILL_PRESSURE:g} MPa (cold fill)"
AT_POWER = f"gas {GAS_AT_POWER:.2f} MPa (at power)"
BEST_ON = f"best-estimate, {DENSIFICATION_ON}, {AT_POWER}"
BEST_OFF = f"best-estimate, {DENSIFICATION_OFF}, {AT_POWER}"
SETS = {
    "classic correlations, integral interior, cold gap as GAP": dict(interior="integral"),
    "modern, cold gap as GAP": dict(physics="modern"),
    f"modern, gap as fabricated, {DENSIFICATION_ON}, {AT_POWER}":
        dict(physics="modern", gap_state="as-fabricated", GAS_PRESSURE=GAS_AT_POWER),
    f"best-estimate, {DENSIFICATION_ON}, {AS_FILLED}":
        dict(physics="best-estimate", GAS_PRESSURE=FILL_PRESSURE),
    BEST_ON: dict(physics="best-estimate", GAS_PRESSURE=GAS_AT_POWER),
    BEST_OFF: dict(physics="best-estimate", GAS_PRESSURE=GAS_AT_POWER, RESINTERING=0),
}
# Each set's line in the plot: colour, style, width (the sets with densification
# at its default nearly coincide, so each is drawn so that the others show).
LINES = dict(zip(SETS, (("tab:gray", "-", 1.2), ("tab:red", "-", 1.2), ("tab:blue", "-", 3),
                        ("tab:orange", "--", 1.5), ("tab:purple", ":", 1.5),
                        ("tab:green", "-", 1.2))))
# The readings of about the same power either side of the day-18 shutdown.
STEP_POWER = (27.4, 28.5)  # kW/m
STEP_PERIODS = ("7-17", "19-60")


def cladding_surface(heat_rate):
    """The Halden correlation of the cladding's outer surface, C (q' in
    kW/m): FUMEX-II, IAEA-TECDOC-1687, Table 13."""
    return 240 + 0.4162 * heat_rate ** 0.75


def uranium_per_metre():
    """tU per metre of the annular pellet."""
    area = math.pi / 4 * (ROD["DPEL"] ** 2 - ROD["HOLE"] ** 2) * 1E-6  # m2
    return area * ROD["DENSITY"] * THEORETICAL_DENSITY * URANIUM_FRACTION / 1000


def burnups(history):
    """Each row's burnup (GWd/tU): the energy per metre up to its day, the
    heat rate taken as the first row's from day 0 and linear between rows,
    over the uranium per metre."""
    days = history.time_days
    rates = history.lhr_rod_avg_kW_per_m
    steps = (rates + rates.shift()) / 2 * days.diff()
    energy = steps.fillna(rates.iloc[0] * days.iloc[0]).cumsum()  # kWd/m
    return energy / uranium_per_metre() / 1E6


def period_of(day):
    return next(label for first, last, label in PERIODS if first <= day < last)


def solve(inputs, options):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        return rodheat.solve(units="si", **inputs, **HALDEN_COOLANT, **options)


def outputs(block):
    """One gap model's block: its centre (K) and, entered as fabricated, its
    gap at power and the new terms (um radial, MPa)."""
    um = {name: round(getattr(block, name, math.nan) * 1000, 2)
          for name in ("GAP_HOT", "GAP_MECH", "U_DENS", "U_SWELL", "U_ELASTIC")}
    return dict(calculated_K=round(block.TO + 273.15, 1),
                **{f"{name}_um": value for name, value in um.items()},
                P_CONTACT_MPa=round(getattr(block, "P_CONTACT", math.nan), 3))


def calculated(readings):
    rows = []
    for reading in readings.itertuples():
        heat_rate = reading.lhr_rod_avg_kW_per_m
        inputs = dict(ROD, QLIN=heat_rate, BURNUP=reading.BURNUP,
                      TWALL=cladding_surface(heat_rate))
        for name, options in SETS.items():
            for model, block in solve(inputs, options).models().items():
                result = outputs(block)
                rows.append(dict(day=reading.time_days, period=period_of(reading.time_days),
                                 heat_rate_kW_per_m=heat_rate, BURNUP=round(reading.BURNUP, 4),
                                 physics=name, model=model,
                                 measured_K=reading.T_centre_measured_K, **result,
                                 difference_K=round(result["calculated_K"]
                                                    - reading.T_centre_measured_K, 1)))
    return pd.DataFrame(rows)


def by_period(frame):
    """The median and the largest |difference| of each set, model and period."""
    keys = [frame.physics, frame.model, frame.period]
    groups = frame.difference_K.groupby(keys, sort=False)
    largest = frame.difference_K.abs().groupby(keys, sort=False).max()
    return pd.DataFrame({"readings": groups.size(),
                         "median_difference_K": groups.median().round(2),
                         "largest_abs_difference_K": largest}).reset_index()


def calculated_677():
    rows = []
    for burnup in BURNUPS_677:
        for name, options in SETS.items():
            for model, block in solve(dict(ROD_677, BURNUP=burnup), options).models().items():
                rows.append(dict(BURNUP=burnup, physics=name, model=model,
                                 calculated_K=round(block.TO + 273.15, 1)))
    return pd.DataFrame(rows)


def csv_text(frame):
    text = io.StringIO()
    frame.to_csv(text, index=False, lineterminator="\n")
    return text.getvalue()


def gas_markdown():
    lines = ["| part | volume (cm3) | temperature at power (K) |", "|---|---:|---:|"]
    lines += [f"| {part} | {volume:.2f} | {temperature:.0f} |"
              for part, (volume, temperature) in gas_volumes().items()]
    return "\n".join(lines) + f"\n\nat power: {gas_pressure_at_power():.3f} MPa\n"


def summary_markdown(periods):
    lines = ["| physics | gap model | "
             + " | ".join(f"days {label}" for _, _, label in PERIODS) + " |",
             "|---|---|" + "---:|" * len(PERIODS)]
    for (physics, model), group in periods.groupby(["physics", "model"], sort=False):
        cells = group.set_index("period")
        lines.append(f"| {physics} | {model} | " + " | ".join(
            f"{cells.median_difference_K[label]:+.0f} / {cells.largest_abs_difference_K[label]:.0f}"
            for _, _, label in PERIODS) + " |")
    return "\n".join(lines) + "\n"


def span(values, digits=0):
    low, high = (f"{value:.{digits}f}" for value in (values.min(), values.max()))
    return low if low == high else f"{low} to {high}"


def gapcon_markdown(frame):
    """What the best-estimate gapcon model sees, period by period."""
    gapcon = frame[frame.model == "gapcon"]
    on, off = gapcon[gapcon.physics == BEST_ON], gapcon[gapcon.physics == BEST_OFF]
    lines = ["| days | readings | q' (kW/m) | BURNUP (GWd/tU) | measured (K) | U_DENS (um) "
             "| U_SWELL (um) | GAP_HOT, densification on (um) | GAP_HOT, off (um) |",
             "|---|---:|---:|---:|---:|---:|---:|---:|---:|"]
    for _, _, label in PERIODS:
        a, b = on[on.period == label], off[off.period == label]
        lines.append(f"| {label} | {len(a)} | {span(a.heat_rate_kW_per_m, 1)} | "
                     f"{span(a.BURNUP, 2)} | {span(a.measured_K)} | {span(a.U_DENS_um, 1)} | "
                     f"{span(a.U_SWELL_um, 2)} | {span(a.GAP_HOT_um)} | {span(b.GAP_HOT_um)} |")
    return "\n".join(lines) + "\n"


def step_markdown(frame):
    """The median centre of the readings at about the same power either side
    of the day-18 shutdown, measured and as each best-estimate set at power
    calculates it."""
    near = frame[frame.heat_rate_kW_per_m.between(*STEP_POWER)
                 & frame.period.isin(STEP_PERIODS)]
    before, after = (f"days {label} (K)" for label in STEP_PERIODS)
    lines = [f"| centre at {STEP_POWER[0]}-{STEP_POWER[1]} kW/m | {before} | {after} | step (K) |",
             "|---|---:|---:|---:|",
             step_row("measured", near.drop_duplicates("day").groupby("period").measured_K)]
    best = near[near.physics.isin((BEST_ON, BEST_OFF))]
    for (physics, model), group in best.groupby(["physics", "model"], sort=False):
        lines.append(step_row(f"{physics}, {model}", group.groupby("period").calculated_K))
    return "\n".join(lines) + "\n"


def step_row(name, by_period):
    first, second = (by_period.median()[label] for label in STEP_PERIODS)
    return f"| {name} | {first:.0f} | {second:.0f} | {second - first:+.0f} |"


def ifa677_markdown(frame):
    lines = ["| physics | gap model | "
             + " | ".join(f"{burnup:g} GWd/tU (K)" for burnup in BURNUPS_677) + " |",
             "|---|---|" + "---:|" * len(BURNUPS_677)]
    for (physics, model), group in frame.groupby(["physics", "model"], sort=False):
        lines.append(f"| {physics} | {model} | "
                     + " | ".join(f"{t:.0f}" for t in group.calculated_K) + " |")
    return "\n".join(lines) + "\n"


def plot_model(ax, frame, model):
    """One gap model alone: the measured readings and each physics set's
    calculated centre temperature over the days. Returns the axes."""
    first, last, _ = PERIODS[0]
    ax.axvspan(first, last, color="0.9", label="days 3-6: pairing in doubt")
    readings = frame.drop_duplicates("day")
    ax.plot(readings.day, readings.measured_K, "k.", ms=4, label="measured (centre thermocouple)")
    for physics, group in frame[frame.model == model].groupby("physics", sort=False):
        color, style, width = LINES[physics]
        ax.plot(group.day, group.calculated_K, style, lw=width, color=color, label=physics)
    ax.set_title(model)
    ax.set_xlabel("day")
    ax.set_ylabel("centre temperature (K)")
    return ax


def figure(frame):
    """One panel per gap model, the legend below the panels."""
    fig, axes = plt.subplots(2, 2, figsize=(12, 9), dpi=100, sharex=True, sharey=True)
    for ax, model in zip(axes.flat, MODELS):
        plot_model(ax, frame, model).label_outer()
    legend = {}
    for ax in axes.flat:
        for handle, label in zip(*ax.get_legend_handles_labels()):
            legend.setdefault(label, handle)
    fig.legend(legend.values(), legend.keys(), loc="lower center", ncol=2, fontsize=8)
    fig.suptitle("Halden IFA-716.1 rod 1, days 3-160: centre temperature, each gap model alone")
    fig.tight_layout(rect=(0, 0.1, 1, 1))
    return fig


def main(argv):
    history = pd.read_csv(READINGS, comment="#")
    history["BURNUP"] = burnups(history)
    frame = calculated(history[history.at_power == 1])
    periods = by_period(frame)
    frame_677 = calculated_677()
    texts = {RESULTS: csv_text(frame), BY_PERIOD: csv_text(periods),
             RESULTS_677: csv_text(frame_677)}
    if "--check" in argv:
        differing = [path.name for path, text in texts.items()
                     if not path.exists() or path.read_text() != text]
        for name in differing:
            print(f"validation/{name} differs: regenerate it with validation/ifa716.py",
                  file=sys.stderr)
        return 1 if differing else 0
    for path, text in texts.items():
        path.write_text(text)
    figure(frame).savefig(PLOT)
    print(gas_markdown())
    print(summary_markdown(periods))
    print(gapcon_markdown(frame))
    print(step_markdown(frame))
    print(ifa677_markdown(frame_677))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
