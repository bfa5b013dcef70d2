"""Plots the reference rod's centre temperature under the Dean model against
burnup at 6 and 10 kW/ft, classic physics next to the modern preset, from the
CSV that `rodheat_verification burnup` writes.

    build/verification/rodheat_verification burnup |
        /usr/bin/python3 verification/plot_burnup.py verification/centre_vs_burnup.png
"""
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import pandas as pd  # noqa: E402


def main(output: str) -> None:
    rows = pd.read_csv(sys.stdin)
    figure, axes = plt.subplots(figsize=(7, 4.5), dpi=100)
    for (QLIN, group), color in zip(rows.groupby("QLIN"), ("tab:blue", "tab:red")):
        axes.plot(group.BURNUP, group.modern_F, "o-", color=color,
                  label=f"{QLIN:g} kW/ft, modern (NFI, MATPRO, Brokaw, integral, grey-body)")
        axes.plot(group.BURNUP, group.classic_integral_F, "--", color=color,
                  label=f"{QLIN:g} kW/ft, classic correlations, integral interior")
        axes.plot(group.BURNUP, group.classic_F, ":", color=color,
                  label=f"{QLIN:g} kW/ft, classic")
    axes.set_xlabel("burnup (GWd/tU)")
    axes.set_ylabel("centre temperature TO (F)")
    axes.set_title("Reference rod, Dean gap model: centre temperature against burnup")
    axes.set_xlim(0, 60)
    axes.grid(True, alpha=0.3)
    axes.legend(loc="upper left", fontsize=7)
    figure.tight_layout()
    figure.savefig(output, metadata={"Software": None})


if __name__ == "__main__":
    main(sys.argv[1])
