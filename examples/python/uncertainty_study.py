"""The uncertainty study of examples/uncertainty/rod.toml from Python: the
same case, spread, seed and numbers as `rodheat uncertainty` gives, with the
distribution of the centre temperature TO and its Sobol indices drawn one
above the other.

    python3 uncertainty_study.py [PICTURE]

writes PICTURE (uncertainty_study.png beside this script when not given) and
prints the summary of TO for each gap model.
"""

from pathlib import Path
import sys

import matplotlib

matplotlib.use("Agg")

import matplotlib.pyplot as plt  # noqa: E402
import rodheat  # noqa: E402
import rodheat.plot  # noqa: E402

here = Path(__file__).resolve().parent
picture = sys.argv[1] if len(sys.argv) > 1 else here / "uncertainty_study.png"

study = rodheat.uncertainty(here.parent / "uncertainty" / "rod.toml")
print(study.summary.round(1).to_string(index=False))

figure, (top, bottom) = plt.subplots(2, 1, figsize=(10, 9), layout="constrained")
rodheat.plot.uncertainty(study, ax=top)
rodheat.plot.sensitivity(study, ax=bottom)
figure.savefig(picture, dpi=90)
