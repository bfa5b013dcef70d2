"""A rod's life: the wall time of rodheat.life, measured with
time.perf_counter around the call alone (imports and the history's arrays
made before).

(a) one slice, 2,000 one-day steps of a PWR rod at 18 kW/m, 1 job;
(b) a rod of 24 slices under the cosine shape, 500 one-day steps, 1 and 2 jobs.

Each is also run with release=False, creep=False, the rod's state frozen but
the same solves, to show how much of the time the release and the creep take.
Every figure is the best of RUNS calls in this process (the first call's
start-up is in none of them when RUNS > 1); the mean passes a step
(ITERATIONS) are the Dataset's own.

Usage: PYTHONPATH=build/python /usr/bin/python3 bench/life_bench.py
Environment: RUNS=3 (best of)
"""

import os
import time
import warnings

import numpy as np
import rodheat

RUNS = int(os.environ.get("RUNS", "3"))
# The PWR rod in US units: pellet, rod, cladding, gap (in), film (BTU/hr-ft2-F),
# coolant (F), fill (psia), free volume (in3), stack (in).
ROD_CASE = dict(DPEL=0.3225, DROD=0.374, CLTHK=0.0225, GAP=0.0065, HFILM=6000, TBULK=580)
LIFE = dict(FILL_PRESSURE=290, FREE_VOLUME=1.5, STACK_LENGTH=144)
QLIN_KW_PER_M = 18
KW_PER_M_IN_KW_PER_FT = 0.3048


def history(steps):
    times = np.arange(1, steps + 1, dtype=float)
    return times, np.full(steps, QLIN_KW_PER_M * KW_PER_M_IN_KW_PER_FT)


def timed(steps, jobs, rod=None, frozen=False):
    """The best wall time (s) of RUNS lives and the last one's Dataset."""
    times, qlin = history(steps)
    base = rodheat.Case(physics="best-estimate", **ROD_CASE)
    switches = dict(release=False, creep=False) if frozen else {}
    best, dataset = float("inf"), None
    for _ in range(RUNS):
        with warnings.catch_warnings():
            warnings.simplefilter("ignore")
            start = time.perf_counter()
            dataset = rodheat.life(base, times=times, QLIN=qlin, rod=rod, jobs=jobs,
                                   **LIFE, **switches)
            best = min(best, time.perf_counter() - start)
    return best, dataset


def report(label, steps, slices, jobs, rod=None):
    seconds, dataset = timed(steps, jobs, rod)
    frozen, frozen_dataset = timed(steps, jobs, rod, frozen=True)
    passes = float(dataset["ITERATIONS"].mean())
    frozen_passes = float(frozen_dataset["ITERATIONS"].mean())
    solves = steps * slices * passes
    print(f"| {label} | {jobs} | {seconds:.3f} | {passes:.2f} | "
          f"{1E6 * seconds / solves:.1f} | {frozen:.3f} | {frozen_passes:.2f} | "
          f"{1E6 * frozen / (steps * slices * frozen_passes):.1f} |", flush=True)


def main():
    print(f"best of {RUNS}")
    print("| life | jobs | wall (s) | passes a step | µs a slice's pass | wall, release and "
          "creep off (s) | passes a step, off | µs a slice's pass, off |")
    print("|---|---:|---:|---:|---:|---:|---:|---:|")
    report("one slice, 2,000 steps", 2000, 1, 1)
    for jobs in (1, 2):
        report("24 slices, 500 steps", 500, 24, jobs, rod={"SLICES": 24})


if __name__ == "__main__":
    main()
