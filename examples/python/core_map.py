"""A quarter of a four-loop core, pin by pin: the synthetic power map of
examples/map (make_maps.py), each pin a rod of 12 nodes under a chopped
cosine at 5.6 kW/ft on average and 30 GWd/tU, with the modern physics. Prints
the hottest pin and draws the peak centre temperature of every pin; then
gives the effective fuel temperature in kelvin, pin by pin and node by node,
as a neutronics code takes it for its Doppler feedback.

    /usr/bin/python3 examples/python/core_map.py [PICTURE] [NODES]
"""

import sys
from pathlib import Path

import rodheat

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "map"))
import make_maps  # noqa: E402  (the synthetic maps, beside the command's example)

picture = sys.argv[1] if len(sys.argv) > 1 else Path(__file__).with_name("core_map.png")
nodes = int(sys.argv[2]) if len(sys.argv) > 2 else 12
power = make_maps.quarter_core()
result = rodheat.map(QAVG=5.6 * power, SLICES=nodes, BURNUP=30, burnup_follows_power=True,
                     physics="modern")
TO = result.TO.sel(model="ross_stoute").max("node")
hottest = TO.argmax(...)
print(f"hottest pin: row {int(hottest['row']) + 1}, column {int(hottest['column']) + 1}, "
      f"TO {float(TO.max()):.0f} F")

figure = rodheat.plot.map(result, "TO", model="ross_stoute", node="max")
figure.savefig(picture, dpi=90)

# For the neutronics: TEFF in K, one per pin and node (NaN where no fuel is).
TEFF = rodheat.properties.kelvin(result.TEFF.sel(model="ross_stoute"), units="us")
print(TEFF.dims, TEFF.shape)
