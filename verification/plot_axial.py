"""Plots the axial temperatures of the reference rod of `rodheat rod` (144 in,
24 slices, 5.5 kW/ft under a chopped cosine of peaking 1.4, coolant from
550 F) with the Python package's rodheat.plot.axial.

    PYTHONPATH=build/python /usr/bin/python3 verification/plot_axial.py \\
        verification/reference_rod_axial.png
"""
import sys

import matplotlib

matplotlib.use("Agg")
import rodheat  # noqa: E402
import rodheat.plot  # noqa: E402


def main(output: str) -> None:
    rod = rodheat.rod()
    figure = rodheat.plot.axial(rod)
    figure.set_size_inches(8, 5.5)
    figure.axes[0].set_title("Reference rod: axial temperatures, the centre peaks marked")
    figure.axes[0].grid(True, alpha=0.3)
    figure.savefig(output, dpi=100, metadata={"Software": None})


if __name__ == "__main__":
    main(sys.argv[1])
