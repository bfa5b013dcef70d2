"""Plots T(r) in the pellet at 14 kW/ft under the Dean model, classic against
integral interior, from the CSV that `rodheat_verification profile` writes.

    build/verification/rodheat_verification profile |
        /usr/bin/python3 verification/plot_profile.py verification/dean_profile_14.png
"""
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import pandas as pd  # noqa: E402


def main(output: str) -> None:
    profile = pd.read_csv(sys.stdin)
    classic = profile.dropna(subset=["classic_F"])
    figure, axes = plt.subplots(figsize=(7, 4.5), dpi=100)
    axes.plot(profile.radius_fraction, profile.integral_F, color="tab:blue",
              label="integral: exact conductivity integral of KFUEL")
    axes.plot(classic.radius_fraction, classic.classic_F, "o--", color="tab:red",
              label="classic: conductivity at the mean temperature")
    for _, point in classic.iterrows():
        excess = point.classic_F - profile.integral_F[profile.radius_fraction ==
                                                      point.radius_fraction].iloc[0]
        if abs(excess) >= 1:
            axes.annotate(f"{excess:+.0f} F", (point.radius_fraction, point.classic_F),
                          textcoords="offset points", xytext=(6, 6), fontsize=8)
    axes.set_xlabel("r/R")
    axes.set_ylabel("temperature (F)")
    axes.set_title("Reference rod at 14 kW/ft, Dean gap model: pellet temperature")
    axes.set_xlim(0, 1)
    axes.grid(True, alpha=0.3)
    axes.legend(loc="lower left")
    figure.tight_layout()
    figure.savefig(output, metadata={"Software": None})


if __name__ == "__main__":
    main(sys.argv[1])
