"""The whole reference rod slice by slice, its axial temperatures drawn and
its summary printed: where each gap model puts the hottest pellet centre.

    python3 axial_rod.py [PICTURE]

writes PICTURE (axial_rod.png beside this script when not given).
"""

from pathlib import Path
import sys

import matplotlib

matplotlib.use("Agg")

import rodheat  # noqa: E402
import rodheat.plot  # noqa: E402

picture = sys.argv[1] if len(sys.argv) > 1 else Path(__file__).with_suffix(".png")

# 144 in at 5.5 kW/ft under a chopped cosine of peaking 1.4, cooled from 550 F.
rod = rodheat.rod(LENGTH=144, SLICES=24, QAVG=5.5, PEAKING=1.4, TINLET=550, FLOW=2400, CP=1.3)
print(rod.summary.to_string(index=False))

figure = rodheat.plot.axial(rod)
figure.set_size_inches(8, 5.5)
figure.savefig(picture, dpi=100)
