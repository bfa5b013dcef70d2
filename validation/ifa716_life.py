"""Halden IFA-716.1 rod 1 over days 3 to 160 as one life: the readings' power
history stepped through rodheat.life, with its fission gas release, the rod's
gas pressure and the cladding's creep carried from reading to reading, beside
the measured centre temperature and the single case of each reading
(validation/ifa716.py).

    PYTHONPATH=build/python /usr/bin/python3 validation/ifa716_life.py          # write
    PYTHONPATH=build/python /usr/bin/python3 validation/ifa716_life.py --check  # compare

writes validation/ifa716_life_results.csv (one row per reading at power),
the plot validation/ifa716_life.png and prints the Markdown table of
validation/README.md; --check only regenerates the CSV and fails when it
differs from the one kept. The rod, the cladding's surface temperature and
the burnup convention are ifa716.py's. Nothing here is tuned: the models run
at their published defaults; the grain of 70 um is the doped fuel's stated
size, run once as a sensitivity beside the default 10 um, not fitted.
"""
import sys
from pathlib import Path

import matplotlib
matplotlib.use("Agg")
import pandas as pd  # noqa: E402
import rodheat  # noqa: E402
import rodheat.plot  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent))
import ifa716  # noqa: E402

HERE = ifa716.HERE
RESULTS = HERE / "ifa716_life_results.csv"
PLOT = HERE / "ifa716_life.png"
# The per-reading single case compared: best-estimate, densification at its
# default, the gas at its pressure at power (ifa716.py's BEST_ON), gapcon.
SINGLE_CASE = ifa716.BEST_ON
# The doped fuel's grain: radius about 35 um, so a diameter of about 70 um.
DOPED_GRAIN = 70.0  # um
KELVIN = 273.15


def readings():
    """The readings at power: day, rod-average heat rate (kW/m), measured
    centre (K)."""
    history = pd.read_csv(ifa716.READINGS, comment="#")
    return history[history.at_power == 1].reset_index(drop=True)


def run_life(history, **life_quantities):
    """The life over the readings' days: each step's QLIN the reading's
    rod-average heat rate, held since the reading before (since day 0 for
    the first), TWALL the FUMEX-II Halden surface at it; the rod's gas as
    built. SI units."""
    heat_rates = history.lhr_rod_avg_kW_per_m.to_numpy()
    base = rodheat.Case(physics="best-estimate", units="si", **ifa716.ROD,
                        **ifa716.HALDEN_COOLANT)
    return rodheat.life(base, units="si", times=history.time_days.to_numpy(),
                        QLIN=heat_rates, TWALL=ifa716.cladding_surface(heat_rates),
                        FILL_PRESSURE=ifa716.FILL_PRESSURE, FREE_VOLUME=ifa716.FREE_VOLUME,
                        STACK_LENGTH=ifa716.STACK_LENGTH, **life_quantities)


def single_cases():
    """The per-reading single case's gapcon centre (K) by day, from the
    results ifa716.py keeps."""
    frame = pd.read_csv(ifa716.RESULTS)
    chosen = frame[(frame.physics == SINGLE_CASE) & (frame.model == "gapcon")]
    return chosen.set_index("day").calculated_K


def table(history, default, doped):
    gapcon, gapcon_doped = (life.TO.sel(model="gapcon").to_numpy() + KELVIN
                            for life in (default, doped))
    frame = pd.DataFrame({
        "day": history.time_days,
        "heat_rate_kW_per_m": history.lhr_rod_avg_kW_per_m,
        "BURNUP": default.BURNUP.to_numpy().round(4),
        "measured_K": history.T_centre_measured_K,
        "life_gapcon_K": gapcon.round(1),
        "FGR": default.FGR.to_numpy().round(7),
        "ROD_PRESSURE_MPa": default.ROD_PRESSURE.to_numpy().round(4),
        "ITERATIONS": default.ITERATIONS.to_numpy(),
        "life_gapcon_grain70_K": gapcon_doped.round(1),
        "FGR_grain70": doped.FGR.to_numpy().round(7),
        "ROD_PRESSURE_grain70_MPa": doped.ROD_PRESSURE.to_numpy().round(4),
    })
    frame["single_case_gapcon_K"] = frame.day.map(single_cases())
    for name in ("life_gapcon", "life_gapcon_grain70", "single_case_gapcon"):
        frame[f"{name}_difference_K"] = (frame[f"{name}_K"] - frame.measured_K).round(1)
    return frame


def summary_markdown(frame):
    """Mean and largest |calculated - measured| of each, over days 3-160 and
    over days 7-160 (without the readings whose pairing is in doubt); FGR and
    pressure at day 160."""
    later = frame[frame.day >= ifa716.PERIODS[0][1]]
    lines = ["| gapcon centre | mean, days 3-160 (K) | largest, days 3-160 (K) "
             "| mean, days 7-160 (K) | largest, days 7-160 (K) | FGR at day 160 "
             "| ROD_PRESSURE at day 160 (MPa) |",
             "|---|---:|---:|---:|---:|---:|---:|"]
    rows = (("life, GRAIN_SIZE 10 um (default)", "life_gapcon", "FGR", "ROD_PRESSURE_MPa"),
            (f"life, GRAIN_SIZE {DOPED_GRAIN:g} um (sensitivity)", "life_gapcon_grain70",
             "FGR_grain70", "ROD_PRESSURE_grain70_MPa"),
            ("single case per reading (ifa716.py, 1.87 MPa)", "single_case_gapcon", None, None))
    last = frame.iloc[-1]
    for label, name, fgr, pressure in rows:
        cells = []
        for part in (frame, later):
            difference = part[f"{name}_difference_K"]
            largest = difference.loc[difference.abs().idxmax()]
            cells += [f"{difference.mean():+.0f}", f"{largest:+.0f}"]
        cells.append(f"{100 * last[fgr]:.3f} %" if fgr else "not modelled")
        cells.append(f"{last[pressure]:.2f}" if pressure else f"{ifa716.GAS_AT_POWER:.2f} (given)")
        lines.append(f"| {label} | " + " | ".join(cells) + " |")
    return "\n".join(lines) + "\n"


def main(argv):
    history = readings()
    default = run_life(history)
    doped = run_life(history, GRAIN_SIZE=DOPED_GRAIN)
    frame = table(history, default, doped)
    text = ifa716.csv_text(frame)
    if "--check" in argv:
        if not RESULTS.exists() or RESULTS.read_text() != text:
            print(f"validation/{RESULTS.name} differs: regenerate it with "
                  "validation/ifa716_life.py", file=sys.stderr)
            return 1
        return 0
    RESULTS.write_text(text)
    measured = (history.time_days.to_numpy(), history.T_centre_measured_K.to_numpy() - KELVIN)
    figure = rodheat.plot.life(default, measured=measured)
    figure.suptitle("Halden IFA-716.1 rod 1, days 3-160, as one life (GRAIN_SIZE 10 um)")
    figure.savefig(PLOT, dpi=100)
    print(summary_markdown(frame))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
