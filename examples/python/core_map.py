"""A quarter of a four-loop core, pin by pin: the synthetic power map of
examples/map (make_maps.py), each pin a rod of 12 nodes under a chopped
cosine at 5.6 kW/ft on average and 30 GWd/tU, entered as built with the
best-estimate physics: the case of examples/map/quarter-core.toml, whose
comments say why (the cold gap that fits the pellet in the cladding, a PWR's
coolant pressure, 5 % of fission gas in the gap). Prints the hottest pin of
each gap model and draws
gapcon's peak centre temperature of every pin; then gives the effective fuel
temperature in kelvin, pin by pin and node by node, as a neutronics code
takes it for its Doppler feedback.

With the reference rod's 0.006 in given as the gap at power instead, and
the modern physics, the hottest centres lie 680 to 1120 F higher, by gap
model: entered as built, the hottest nodes' gaps nearly close at power
(GAP_HOT).

    /usr/bin/python3 examples/python/core_map.py [PICTURE] [NODES]
"""

import sys
from pathlib import Path

import rodheat

MAPS = Path(__file__).resolve().parents[1] / "map"
sys.path.insert(0, str(MAPS))
import make_maps  # noqa: E402  (the synthetic maps, beside the command's example)

picture = sys.argv[1] if len(sys.argv) > 1 else Path(__file__).with_name("core_map.png")
nodes = int(sys.argv[2]) if len(sys.argv) > 2 else 12
power = make_maps.quarter_core()
case = rodheat.read_cases(MAPS / "quarter-core.toml")[0]  # BURNUP 30, as built, best-estimate
result = rodheat.map(case, QAVG=5.6 * power, SLICES=nodes, burnup_follows_power=True)
for model in result.model.values:
    TO = result.TO.sel(model=model).max("node")
    hottest = TO.argmax(...)
    print(f"{model:17} hottest pin: row {int(hottest['row']) + 1}, column "
          f"{int(hottest['column']) + 1}, TO {float(TO.max()):.0f} F")

figure = rodheat.plot.map(result, "TO", model="gapcon", node="max")
figure.savefig(picture, dpi=90)

# For the neutronics: TEFF in K, one per pin and node (NaN where no fuel is).
TEFF = rodheat.properties.kelvin(result.TEFF.sel(model="gapcon"), units="us")
print(TEFF.dims, TEFF.shape)
