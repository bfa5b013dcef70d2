"""Python package benchmark: rodheat.solve_many (and rodheat.sweep) of
1,000,000 cases against the `rodheat sweep` command on the very same cases,
with the same number of jobs, measured side by side.

The cases are those of bench/run_sweep_bench.sh: the typical open-gap case of
rodheat_model_bench with QLIN 7.5 to 8.499 by 0.001 and HFILM 5000 to 5999 by
1 (3,000,000 rows: one per case and gap model). The command writes its CSV to
a file; the package fills a pandas DataFrame. Each run is a fresh process:
the package's figure is the time of the call itself (imports and making the
input columns excluded) and the command's the whole process; peak resident
memory is the whole process's for both.

Usage: /usr/bin/python3 bench/python_bench.py [build-dir]   (default build-bench)
Environment: RUNS=3 (best of)
"""

import os
from pathlib import Path
import subprocess
import sys
import tempfile
import time

SOURCE_DIR = Path(__file__).resolve().parents[1]

# The typical case of rodheat_model_bench, as bench/run_sweep_bench.sh gives it.
BASE = dict(QLIN=8, HFILM=5500, TBULK=580, DPEL=0.36, DROD=0.42, CLTHK=0.024, XHE=0.9, XXE=0.1,
            FDF=1, PCON=0, ISS=0, ALPHA=1, EMFUEL=0.8, EMCLAD=0.8, EMPC=0.5, HMEYER=50000,
            RPEL=40, RCLAD=20, GAP=0.006)
# Each axis as FROM, TO, STEP; the command makes FROM + k STEP, and so does numpy.
AXES = {"QLIN": (7.5, 8.499, 0.001), "HFILM": (5000, 5999, 1)}

# Run in a fresh interpreter: solve the cases with `method` on `jobs` threads
# and print the seconds the call took and the rows it gave.
CHILD = """
import sys, time, warnings
import numpy as np
import rodheat
method, jobs, base, axes = sys.argv[1], int(sys.argv[2]), eval(sys.argv[3]), eval(sys.argv[4])
values = {name: start + np.arange(round((stop - start) / step) + 1) * step
          for name, (start, stop, step) in axes.items()}
case = rodheat.Case(**base)
warnings.simplefilter("ignore", rodheat.RodheatWarning)
if method == "solve_many":
    grid = np.meshgrid(*values.values(), indexing="ij")  # the last axis fastest, as a sweep
    columns = {name: column.ravel() for name, column in zip(values, grid)}
    start = time.perf_counter()
    frame = rodheat.solve_many(columns, case, jobs=jobs)
else:
    start = time.perf_counter()
    frame = rodheat.sweep(case, jobs=jobs, **values)
print(time.perf_counter() - start, len(frame))
"""


def measured(command, env=None):
    """Wall seconds, user seconds, peak resident KB and output of one process."""
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.PIPE, env=env, text=True)
    output = process.stdout.read()
    _pid, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"failed: {' '.join(map(str, command))}")
    return wall, usage.ru_utime, usage.ru_maxrss, output


def best_of(runs, command, env=None, call_time=False):
    """The best wall (or call) time and user time, the largest peak memory,
    and the output of the last run."""
    results = [measured(command, env) for _ in range(runs)]
    times = [float(out.split()[0]) if call_time else wall for wall, _user, _rss, out in results]
    return (min(times), min(user for _w, user, _r, _o in results),
            max(rss for _w, _u, rss, _o in results), results[-1][3])


def main():
    build = Path(sys.argv[1] if len(sys.argv) > 1 else "build-bench")
    runs = int(os.environ.get("RUNS", "3"))
    os.chdir(SOURCE_DIR)
    if not (build / "CMakeCache.txt").exists():
        subprocess.run(["cmake", "-S", ".", "-B", build, "-G", "Ninja",
                        "-DCMAKE_BUILD_TYPE=Release"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build, "-j2", "--target", "rodheat",
                    "rodheat_python_core"], check=True, stdout=subprocess.DEVNULL)
    rodheat = str((build / "rodheat").resolve())
    env = {**os.environ, "PYTHONPATH": str((build / "python").resolve())}
    options = [f"--{name.lower()}={value}" for name, value in BASE.items()]
    grid = [f"--vary={name}={start}:{stop}:{step}" for name, (start, stop, step) in AXES.items()]

    print(f"machine: {os.cpu_count()} cores; load before: {open('/proc/loadavg').read()[:14]}")
    print(f"{'run':<26} {'jobs':>4} {'time_s':>8} {'user_s':>8} {'peak_KB':>9}")
    with tempfile.TemporaryDirectory() as scratch:
        csv = Path(scratch) / "sweep.csv"
        for jobs in (1, 2):
            command = [rodheat, "sweep", *options, *grid, "--format", "csv", "--jobs", str(jobs),
                       "-o", csv]
            sweep_command = best_of(runs, command)
            rows = sum(1 for _ in csv.open()) - 1
            csv.unlink()
            figures = {"rodheat sweep (CSV file)": sweep_command}
            for method in ("solve_many", "sweep"):
                child = [sys.executable, "-c", CHILD, method, str(jobs), repr(BASE), repr(AXES)]
                figures[f"rodheat.{method}"] = best_of(runs, child, env, call_time=True)
                assert int(figures[f"rodheat.{method}"][3].split()[1]) == rows, "rows differ"
            for label, (seconds, user, peak, _output) in figures.items():
                print(f"{label:<26} {jobs:>4} {seconds:>8.3f} {user:>8.2f} {peak:>9}")
            ratio = figures["rodheat.solve_many"][0] / sweep_command[0]
            print(f"{'':<26} {jobs:>4} solve_many / command: {ratio:.2f} ({rows} rows)")
    print(f"load after: {open('/proc/loadavg').read()[:14]}")


if __name__ == "__main__":
    main()
