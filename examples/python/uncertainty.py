"""A Monte Carlo study around the README's first case (the reference rod at
6 kW/ft): 100,000 rods whose diametral gap, pellet and cladding roughnesses
and film coefficient scatter about their nominal values, and the spread of
the centre temperature under each gap model.

    python3 uncertainty.py [PICTURE] [SAMPLES]

writes PICTURE (uncertainty.png beside this script when not given) and
prints the 5th, 50th and 95th percentiles of TO for each model.
"""

from pathlib import Path
import sys

import matplotlib

matplotlib.use("Agg")

import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402
import rodheat  # noqa: E402
import rodheat.plot  # noqa: E402

picture = sys.argv[1] if len(sys.argv) > 1 else Path(__file__).with_suffix(".png")
samples = int(sys.argv[2]) if len(sys.argv) > 2 else 100_000

nominal = rodheat.Case()
rng = np.random.default_rng(20240611)
scatter = {
    "GAP": rng.normal(nominal.GAP, 0.0005, samples),                   # in, tolerance 1 sigma
    "RPEL": nominal.RPEL * rng.lognormal(0, 0.25, samples),            # micro-inch
    "RCLAD": nominal.RCLAD * rng.lognormal(0, 0.25, samples),          # micro-inch
    "HFILM": rng.normal(nominal.HFILM, 0.1 * nominal.HFILM, samples),  # BTU/hr-ft2-F
}
frame = rodheat.solve_many(scatter, nominal)

percentiles = frame.groupby("model", sort=False)["TO"].quantile([0.05, 0.5, 0.95]).unstack()
percentiles.columns = ["5%", "50%", "95%"]
print(f"centre temperature TO (F) of {samples} rods:")
print(percentiles.round(0).to_string())

figure, ax = plt.subplots(figsize=(7, 4.5), layout="constrained")
for model, row in percentiles.iterrows():
    values = frame.loc[frame["model"] == model, "TO"]
    label = f"{rodheat.plot.MODEL_LABELS[model]}: 5-95% {row['5%']:.0f}-{row['95%']:.0f} F"
    counts, edges, patches = ax.hist(values, bins=100, histtype="step", label=label)
    ax.axvline(row["50%"], color=patches[0].get_edgecolor(), linestyle=":", linewidth=1)
ax.set_xlabel("centre temperature TO (F)")
ax.set_ylabel("rods")
ax.set_title(f"{samples} rods: GAP, RPEL, RCLAD and HFILM scattered (dotted: medians)")
ax.legend(loc="upper left")
figure.savefig(picture, dpi=100)
