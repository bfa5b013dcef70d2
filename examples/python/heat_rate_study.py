"""Centre temperature against heat rate under the three gap models, with the
UO2 melting line: the reference rod (the README's first case) from 2 to
16 kW/ft.

    python3 heat_rate_study.py [PICTURE]

writes PICTURE (heat_rate_study.png beside this script when not given).
"""

from pathlib import Path
import sys
import warnings

import matplotlib

matplotlib.use("Agg")

import numpy as np  # noqa: E402
import rodheat  # noqa: E402

picture = sys.argv[1] if len(sys.argv) > 1 else Path(__file__).with_suffix(".png")

with warnings.catch_warnings():
    warnings.simplefilter("ignore", rodheat.MeltingWarning)  # finding melting is the point here
    frame = rodheat.sweep(rodheat.Case(title="Reference rod"), QLIN=np.linspace(2, 16, 29))

figure = rodheat.plot.sweep(frame, x="QLIN", y="TO", melting=True)
figure.savefig(picture, dpi=100)

melting = frame[frame["TO"] >= rodheat.FUEL_MELTING_TEMPERATURE]
print("lowest heat rate of this sweep with the centre at or above melting (kW/ft):")
print(melting.groupby("model", sort=False)["QLIN"].min().to_string())
