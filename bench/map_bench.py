"""Map benchmark: a full four-loop core, 193 assemblies of 17x17 pins (50,952
rods) of 24 nodes each, 1,222,848 slices, solved by rodheat.map locally and
on a two-worker dask LocalCluster on 127.0.0.1, and by the rodheat map
command with the summary alone at three chunk sizes.

The core is the synthetic one of examples/map/make_maps.py (its power map
times 5.6 kW/ft, a chopped cosine of peaking 1.4, 30 GWd/tU following the
power) with the modern physics preset. Each run is a fresh process; the
figures are the wall and CPU time of the call (imports and the making of the
maps excluded; the command's whole process; on the cluster the client's and
the workers' CPU together), slices per wall and per CPU second (the machine
may be shared), and peak resident memory: the process's own, and on the
cluster each worker's.

Usage: /usr/bin/python3 bench/map_bench.py [build-dir]   (default build-bench)
Environment: NODES=24, RUNS=1 (best of), PHYSICS=modern
"""

import os
from pathlib import Path
import subprocess
import sys
import tempfile
import time

SOURCE_DIR = Path(__file__).resolve().parents[1]
NODES = int(os.environ.get("NODES", 24))
RUNS = int(os.environ.get("RUNS", 1))
PHYSICS = os.environ.get("PHYSICS", "modern")

# Run in a fresh interpreter: the core on every local core, or on a
# LocalCluster of two one-thread workers; prints seconds, slices, and the
# peak memory (KB) of the process and of each worker.
CHILD = """
import os, resource, sys, time, warnings
sys.path.insert(0, sys.argv[3])
import make_maps, rodheat
mode, nodes, physics = sys.argv[1], int(sys.argv[2]), sys.argv[4]
power = make_maps.core()
warnings.simplefilter("ignore")
arguments = dict(QAVG=5.6 * power, SLICES=nodes, BURNUP=30, burnup_follows_power=True,
                 PEAKING=1.4, physics=physics, outputs=["TO", "TEFF", "MARGIN"])

def usage():
    used = resource.getrusage(resource.RUSAGE_SELF)
    return used.ru_utime + used.ru_stime, used.ru_maxrss

workers = []
worker_cpu = 0
if mode == "local":
    start, cpu = time.perf_counter(), usage()[0]
    result = rodheat.map(**arguments)
    seconds, cpu = time.perf_counter() - start, usage()[0] - cpu
else:
    import distributed
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, host="127.0.0.1",
                                  dashboard_address=None, silence_logs=40) as cluster, \\
            distributed.Client(cluster) as client:
        before = sum(cpu for cpu, _peak in client.run(usage).values())
        start, cpu = time.perf_counter(), usage()[0]
        result = rodheat.map(**arguments, client=client)
        seconds, cpu = time.perf_counter() - start, usage()[0] - cpu
        after = client.run(usage).values()
        worker_cpu = sum(cpu for cpu, _peak in after) - before
        workers = [peak for _cpu, peak in after]
slices = int(result.fuel.sum()) * nodes
print(seconds, cpu, worker_cpu, slices, usage()[1], *workers)
"""

MAP_FILE = """\
[[case]]
title = "four-loop core (synthetic)"
physics = "{physics}"
BURNUP = 30

[rod]
SLICES = {nodes}
PEAKING = 1.4
burnup_follows_power = true

[map]
QAVG = {{ file = "core-power.csv", times = 5.6 }}
"""


def python_run(mode, package_dir):
    env = {**os.environ, "PYTHONPATH": str(package_dir)}
    output = subprocess.run([sys.executable, "-c", CHILD, mode, str(NODES),
                             str(SOURCE_DIR / "examples" / "map"), PHYSICS],
                            env=env, capture_output=True, text=True, check=True).stdout
    seconds, cpu, worker_cpu, slices, peak, *workers = output.split()
    return (float(seconds), float(cpu) + float(worker_cpu), int(slices), int(peak),
            [int(w) for w in workers])


# Runs a command with its output thrown away and prints its peak memory (KB).
WRAPPER = """
import resource, subprocess, sys
status = subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL).returncode
used = resource.getrusage(resource.RUSAGE_CHILDREN)
print(status, used.ru_utime + used.ru_stime, used.ru_maxrss)
"""


def command_run(binary, path, chunk):
    arguments = [binary, "map", str(path), "--summary", "--format", "csv", "-q"]
    if chunk:
        arguments += ["--chunk", str(chunk)]
    start = time.perf_counter()
    output = subprocess.run([sys.executable, "-c", WRAPPER, *map(str, arguments)],
                            capture_output=True, text=True, check=True).stdout
    seconds = time.perf_counter() - start
    status, cpu, peak = output.split()
    if int(status) not in (0, 1):
        raise RuntimeError(f"rodheat map ended with status {status}")
    return seconds, float(cpu), int(peak)


def best(runs):
    return min(runs, key=lambda run: run[0])


def main(build_dir):
    build_dir = Path(build_dir).resolve()
    package_dir = build_dir / "python"
    print(f"core: 193 assemblies of 17x17, {NODES} nodes, physics {PHYSICS}; "
          f"{os.cpu_count()} cores, load average {os.getloadavg()[0]:.1f}")
    local = best([python_run("local", package_dir) for _ in range(RUNS)])
    cluster = best([python_run("cluster", package_dir) for _ in range(RUNS)])
    slices = local[2]
    print(f"{'run':36} {'wall s':>7} {'CPU s':>7} {'slices/s':>9} {'per CPU s':>9} "
          f"{'peak MB':>8} {'workers MB':>11}")

    def row(name, seconds, cpu, peak, workers=()):
        worker_text = ", ".join(f"{w / 1024:.0f}" for w in workers) or "-"
        print(f"{name:36} {seconds:7.1f} {cpu:7.1f} {slices / seconds:9.0f} {slices / cpu:9.0f} "
              f"{peak / 1024:8.0f} {worker_text:>11}")

    for name, (seconds, cpu, count, peak, workers) in [
            ("rodheat.map, local", local), ("rodheat.map, LocalCluster 2 x 1", cluster)]:
        assert count == slices
        row(name, seconds, cpu, peak, workers)
    print(f"cluster over local: wall {cluster[0] / local[0]:.2f}, CPU {cluster[1] / local[1]:.2f}")
    sys.path.insert(0, str(SOURCE_DIR / "examples" / "map"))
    import make_maps

    with tempfile.TemporaryDirectory() as folder:
        make_maps.write_grid(Path(folder) / "core-power.csv", make_maps.core())
        path = Path(folder) / "core.toml"
        path.write_text(MAP_FILE.format(physics=PHYSICS, nodes=NODES))
        for chunk in (64, None, 4096):
            seconds, cpu, peak = command_run(build_dir / "rodheat", path, chunk)
            row(f"rodheat map --summary, chunk {chunk or 'default'}", seconds, cpu, peak)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else SOURCE_DIR / "build-bench")
