"""The synthetic pin maps of examples/map: a 17x17 PWR assembly and a quarter
of a four-loop core. Neither is a real design; both are made by the formulas
below, to give maps of a realistic size and look.

- The assembly: 17x17 pin positions at a 0.496 in pitch, 24 guide tubes and
  the central instrument tube in the usual places. A fuel pin's relative
  power is 1 + 0.05 sum exp(-d^2 / 2) over the water holes (d in pitches: the
  extra moderation beside a water hole raises the power) + 0.03 on the
  outermost row (the water gap between assemblies), normalised to an average
  of 1 over the 264 fuel pins. Its burnup is 35 GWd/tU times its relative
  power.
- The core: 193 assemblies on a 15 x 15 grid, rows of 7, 11, 13, 13, 15 x 7,
  13, 13, 11, 7. A pin's relative power is the assembly pattern above times
  0.6 + 0.4 J0(2.405 rho / 8.5), rho its distance from the core's axis in
  assembly pitches: the fundamental radial mode of a bare cylinder
  (extrapolated radius 8.5 pitches), flattened as a low-leakage loading
  pattern flattens it, normalised to an average of 1 over the core's fuel
  pins. The quarter core is the 8 x 8 assemblies from the centre (the centre
  row and column included), 136 x 136 pins.

    /usr/bin/python3 examples/map/make_maps.py [folder]

writes assembly-power.csv, assembly-burnup.csv and quarter-core-power.csv.
Python reaches the same maps through assembly() and core().
"""

import sys
from pathlib import Path

import numpy as np
from scipy.special import j0

PINS = 17
# The guide tubes of a 17x17 assembly, (row, column) from 0, and the
# instrument tube at the centre.
GUIDE_TUBES = [(2, 5), (2, 8), (2, 11), (3, 3), (3, 13), (5, 2), (5, 5), (5, 8), (5, 11),
               (5, 14), (8, 2), (8, 5), (8, 11), (8, 14), (11, 2), (11, 5), (11, 8), (11, 11),
               (11, 14), (13, 3), (13, 13), (14, 5), (14, 8), (14, 11)]
INSTRUMENT_TUBE = (8, 8)
CORE_ROWS = [7, 11, 13, 13, 15, 15, 15, 15, 15, 15, 15, 13, 13, 11, 7]
EXTRAPOLATED_RADIUS = 8.5  # assembly pitches


def assembly_pattern():
    """The relative pin powers of one assembly, NaN at its 25 water holes,
    with an average of 1 over its fuel pins."""
    holes = [*GUIDE_TUBES, INSTRUMENT_TUBE]
    row, column = np.mgrid[0:PINS, 0:PINS]
    power = np.ones((PINS, PINS))
    for r, c in holes:
        power += 0.05 * np.exp(-((row - r) ** 2 + (column - c) ** 2) / 2)
    edge = (row == 0) | (row == PINS - 1) | (column == 0) | (column == PINS - 1)
    power += 0.03 * edge
    for r, c in holes:
        power[r, c] = np.nan
    return power / np.nanmean(power)


def assembly():
    """(relative power, burnup in GWd/tU) of the assembly."""
    power = assembly_pattern()
    return power, 35 * power


def core_layout():
    """A 15 x 15 array, True where the core has an assembly (193 of them)."""
    layout = np.zeros((15, 15), dtype=bool)
    for r, count in enumerate(CORE_ROWS):
        start = (15 - count) // 2
        layout[r, start:start + count] = True
    return layout


def core():
    """The relative pin powers of the whole core, 255 x 255 pins, NaN at the
    water holes and outside the core."""
    layout = core_layout()
    pattern = assembly_pattern()
    size = 15 * PINS
    centre = (size - 1) / 2
    row, column = np.mgrid[0:size, 0:size]
    rho = np.hypot(row - centre, column - centre) / PINS
    power = np.tile(pattern, (15, 15)) * (0.6 + 0.4 * j0(2.405 * rho / EXTRAPOLATED_RADIUS))
    power[~np.kron(layout, np.ones((PINS, PINS), dtype=bool))] = np.nan
    return power / np.nanmean(power)


def quarter_core():
    """The quarter of the core from its centre: 8 x 8 assemblies."""
    start = 7 * PINS
    return core()[start:, start:]


def write_grid(path, values, digits=4):
    lines = [",".join("" if np.isnan(v) else f"{v:.{digits}f}" for v in row) for row in values]
    Path(path).write_text("\n".join(lines) + "\n")


def main(folder):
    folder = Path(folder)
    power, burnup = assembly()
    write_grid(folder / "assembly-power.csv", power)
    write_grid(folder / "assembly-burnup.csv", burnup, digits=2)
    write_grid(folder / "quarter-core-power.csv", quarter_core())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent)
