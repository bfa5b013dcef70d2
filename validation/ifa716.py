"""Halden IFA-716.1 rod 1 at the beginning of life: the measured centre
temperature against the calculator's, for each gap model and physics set;
and IFA-677.1 rod 1 at its one published power, over the burnups its
reading may have had.

    PYTHONPATH=build/python /usr/bin/python3 validation/ifa716.py          # write
    PYTHONPATH=build/python /usr/bin/python3 validation/ifa716.py --check  # compare

writes validation/ifa716_rod1_results.csv (one row per reading, physics set
and gap model) and validation/ifa677_rod1_results.csv, the Markdown tables of
validation/README.md (printed) and the plot validation/ifa716_rod1.png;
--check only regenerates the CSVs and fails when one differs from the one
kept, so that the document shows the numbers the calculator gives now.
Nothing here is tuned: the models are used as published, and the agreement
is a reported result, not a test.
"""
import io
import math
import sys
import warnings
from pathlib import Path

import pandas as pd
import rodheat

HERE = Path(__file__).resolve().parent
READINGS = HERE / "ifa716_rod1_beginning_of_life.csv"
RESULTS = HERE / "ifa716_rod1_results.csv"
RESULTS_677 = HERE / "ifa677_rod1_results.csv"
PLOT = HERE / "ifa716_rod1.png"

# The rod as built (CASL-U-2019-1870-000, as the open benchmark models it),
# in SI units: pellet 9.12 mm with a 1.8 mm hole for the thermocouple,
# cladding 9.30/10.75 mm, cold diametral gap 180 um, 95.8 % dense, helium.
ROD = dict(DPEL=9.12, HOLE=1.8, DROD=10.75, CLTHK=(10.75 - 9.30) / 2, GAP=0.18,
           DENSITY=0.958, XHE=1, XXE=0)
# IFA-677.1 rod 1 as built, and its power and thermocouple readings: 42.8
# kW/m with the cladding surface at about 247 C, about 1635 K (upper) and
# 1660 K (lower thermocouple); the burnup of the readings is not given.
ROD_677 = dict(DPEL=9.13, HOLE=1.8, DROD=10.75, CLTHK=(10.75 - 9.30) / 2, GAP=0.17,
               DENSITY=0.975, XHE=1, XXE=0, QLIN=42.8, TWALL=247)
MEASURED_677 = (1635, 1660)
BURNUPS_677 = (0, 0.5, 1)
# UO2 theoretical density (kg/m3) and the uranium mass fraction of UO2.
THEORETICAL_DENSITY = 10960
URANIUM_FRACTION = 0.8815

# The physics sets compared, each by its options.
SETS = {
    "classic correlations, integral interior, cold gap as GAP":
        dict(interior="integral"),
    "modern, cold gap as GAP": dict(physics="modern"),
    "modern, gap as fabricated": dict(physics="modern", gap_state="as-fabricated"),
    # The helium's fill pressure, the one the rod's data gives; at power the
    # gas is hotter and its pressure higher.
    "best-estimate (GAS_PRESSURE 1 MPa)": dict(physics="best-estimate", GAS_PRESSURE=1),
}
BEST_ESTIMATE = "best-estimate (GAS_PRESSURE 1 MPa)"
# The readings whose pairing of the two figures is sound (see README.md).
SETTLED_DAYS = (6.5, 17.5)


def cladding_surface(heat_rate):
    """The Halden correlation of the cladding's outer surface, C (q' in kW/m)."""
    return 240 + 0.4162 * heat_rate ** 0.75


def uranium_per_metre():
    """tU per metre of the annular pellet."""
    area = math.pi / 4 * (ROD["DPEL"] ** 2 - ROD["HOLE"] ** 2) * 1E-6  # m2
    return area * ROD["DENSITY"] * THEORETICAL_DENSITY * URANIUM_FRACTION / 1000


def burnups(readings):
    """Each reading's burnup (GWd/tU): the energy per metre up to its day,
    the heat rate taken as the first reading's from day 0 and linear between
    readings, over the uranium per metre."""
    days = list(readings.day)
    rates = list(readings.heat_rate_kW_per_m)
    energy = rates[0] * days[0]  # kWd/m
    result = [energy]
    for i in range(1, len(days)):
        energy += (rates[i - 1] + rates[i]) / 2 * (days[i] - days[i - 1])
        result.append(energy)
    return [e / uranium_per_metre() / 1E6 for e in result]


def calculated(readings):
    rows = []
    for (_, reading), burnup in zip(readings.iterrows(), burnups(readings)):
        base = dict(ROD, QLIN=reading.heat_rate_kW_per_m, BURNUP=burnup,
                    TWALL=cladding_surface(reading.heat_rate_kW_per_m))
        for name, options in SETS.items():
            with warnings.catch_warnings():
                warnings.simplefilter("ignore")
                result = rodheat.solve(units="si", **base, **options)
            for model, block in result.models().items():
                centre = block.TO + 273.15
                rows.append(dict(day=reading.day, heat_rate_kW_per_m=reading.heat_rate_kW_per_m,
                                 BURNUP=round(burnup, 4), physics=name, model=model,
                                 measured_K=reading.centre_K, calculated_K=round(centre, 1),
                                 difference_K=round(centre - reading.centre_K, 1),
                                 GAP_HOT_um=round(getattr(block, "GAP_HOT", math.nan) * 1000, 1)))
    return pd.DataFrame(rows)


def calculated_677():
    rows = []
    for burnup in BURNUPS_677:
        for name, options in SETS.items():
            with warnings.catch_warnings():
                warnings.simplefilter("ignore")
                result = rodheat.solve(units="si", **ROD_677, BURNUP=burnup, **options)
            for model, block in result.models().items():
                rows.append(dict(BURNUP=burnup, physics=name, model=model,
                                 calculated_K=round(block.TO + 273.15, 1)))
    return pd.DataFrame(rows)


def ifa677_markdown(frame):
    lines = ["| physics | gap model | "
             + " | ".join(f"{burnup:g} GWd/tU (K)" for burnup in BURNUPS_677) + " |",
             "|---|---|" + "---:|" * len(BURNUPS_677)]
    for (physics, model), group in frame.groupby(["physics", "model"], sort=False):
        lines.append(f"| {physics} | {model} | "
                     + " | ".join(f"{t:.0f}" for t in group.calculated_K) + " |")
    return "\n".join(lines) + "\n"


def results_text(frame):
    text = io.StringIO()
    frame.to_csv(text, index=False, lineterminator="\n")
    return text.getvalue()


def summary_markdown(frame):
    lines = ["| physics | gap model | days 7-17: mean difference (K) | largest |difference| (K) "
             "| days 3-6: mean difference (K) |", "|---|---|---:|---:|---:|"]
    settled = frame.day.between(*SETTLED_DAYS)
    for (physics, model), group in frame.groupby(["physics", "model"], sort=False):
        later = group[settled.loc[group.index]]
        early = group[~settled.loc[group.index]]
        lines.append(f"| {physics} | {model} | {later.difference_K.mean():+.0f} | "
                     f"{later.difference_K.abs().max():.0f} | {early.difference_K.mean():+.0f} |")
    return "\n".join(lines) + "\n"


def readings_markdown(frame):
    best = frame[frame.physics == BEST_ESTIMATE]
    models = ("dean", "ross_stoute", "weisman_mcdonald", "gapcon")
    lines = ["| day | q' (kW/m) | BURNUP (GWd/tU) | measured (K) | Dean (K) | Ross/Stoute (K) "
             "| Weisman/McDonald (K) | GAPCON (K) | GAPCON GAP_HOT (um) |",
             "|---:|---:|---:|---:|---:|---:|---:|---:|---:|"]
    for day, group in best.groupby("day"):
        by_model = group.set_index("model")
        lines.append(f"| {day:.1f} | {group.heat_rate_kW_per_m.iloc[0]:.1f} | "
                     f"{group.BURNUP.iloc[0]:.2f} | {group.measured_K.iloc[0]:.0f} | "
                     + " | ".join(f"{by_model.calculated_K[m]:.0f}" for m in models)
                     + f" | {by_model.GAP_HOT_um['gapcon']:.0f} |")
    return "\n".join(lines) + "\n"


def plot(frame):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    figure, axes = plt.subplots(figsize=(8, 5), dpi=100)
    readings = frame.drop_duplicates("day")
    axes.plot(readings.day, readings.measured_K, "ko", label="measured (centre thermocouple)")
    for (physics, group), color in zip(frame.groupby("physics", sort=False),
                                       ("tab:gray", "tab:red", "tab:blue", "tab:purple")):
        by_day = group.groupby("day").calculated_K
        axes.fill_between(by_day.min().index, by_day.min(), by_day.max(), color=color, alpha=0.25)
        axes.plot(by_day.mean().index, by_day.mean(), "-", color=color,
                  label=f"{physics} (band: its gap models)")
    axes.axvspan(*SETTLED_DAYS, color="tab:green", alpha=0.06)
    axes.set_xlabel("day")
    axes.set_ylabel("centre temperature (K)")
    axes.set_title("Halden IFA-716.1 rod 1, beginning of life")
    axes.legend(fontsize=8, loc="upper left")
    figure.tight_layout()
    figure.savefig(PLOT)


def main(argv):
    readings = pd.read_csv(READINGS, comment="#")
    frame = calculated(readings)
    frame_677 = calculated_677()
    texts = {RESULTS: results_text(frame), RESULTS_677: results_text(frame_677)}
    if "--check" in argv:
        differing = [path.name for path, text in texts.items() if path.read_text() != text]
        for name in differing:
            print(f"validation/{name} differs: regenerate it with validation/ifa716.py",
                  file=sys.stderr)
        return 1 if differing else 0
    for path, text in texts.items():
        path.write_text(text)
    plot(frame)
    print(summary_markdown(frame))
    print(readings_markdown(frame))
    print(ifa677_markdown(frame_677))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
