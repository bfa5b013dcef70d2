"""Ctrl-C stops a long sweep, solve_many, uncertainty study, rod or map while
the library solves it: a real SIGINT to a real Python process."""

import os
import re
import signal
import subprocess
import sys
import time

import pytest

# 200,000 cases at 300 kW/ft, whose loops all run to their pass limit: minutes
# of work on any machine.
STUDY = """
import sys, warnings
import numpy as np
import rodheat
warnings.simplefilter("ignore")
gaps = np.linspace(0.001, 0.01, 200_000)
try:
    {call}
except KeyboardInterrupt:
    print("interrupted", flush=True)
    sys.exit(3)
print("finished", flush=True)
"""

# The progress bar once it has counted solved cases: its rate is a number.
SOLVING = re.compile(rb"[0-9.]+k?case/s\]")


@pytest.mark.parametrize("call", [
    "rodheat.sweep(QLIN=[300], GAP=gaps, progress=True)",
    "rodheat.solve_many({'GAP': gaps, 'QLIN': np.full(gaps.size, 300)}, progress=True)",
])
def test_ctrl_c_stops_a_long_solve_with_keyboard_interrupt(call):
    child = subprocess.Popen([sys.executable, "-c", STUDY.format(call=call)],
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=os.environ)
    try:
        seen = b""
        while not SOLVING.search(seen):
            chunk = child.stderr.read1(4096)
            assert chunk, seen.decode(errors="replace")
            seen += chunk
        child.send_signal(signal.SIGINT)
        out, err = child.communicate(timeout=60)
    finally:
        child.kill()
        child.wait()
    assert (child.returncode, out) == (3, b"interrupted\n"), err.decode(errors="replace")


# Work without a progress bar says when it starts, and a second later it is
# in the library. A study at 300 kW/ft, where every case runs its loops to
# their pass limit, takes minutes; a rod of 10,000 slices, or a map of 22,500
# rods in one chunk on one thread, seconds, so its whole run is timed first
# to tell a stop from an end.
STOPPED = """
import sys, time, warnings
import rodheat
warnings.simplefilter("ignore")
call = lambda: {call}
start = time.monotonic()
if {timed}:
    call()
whole = time.monotonic() - start if {timed} else float("inf")
print("started", flush=True)
start = time.monotonic()
try:
    call()
except KeyboardInterrupt:
    print("interrupted", time.monotonic() - start, whole, flush=True)
    sys.exit(3)
print("finished", flush=True)
"""


@pytest.mark.parametrize("call, timed", [
    ("rodheat.uncertainty(rodheat.Case(QLIN=300), spread={'GAP': ('uniform', 0.001, 0.01)}, "
     "samples=200_000)", False),
    ("rodheat.rod(QAVG=300, SLICES=10_000, physics='modern', jobs=1)", True),
    ("rodheat.map(QAVG=[[5.5] * 150] * 150, chunk=100_000, jobs=1)", True),
])
def test_ctrl_c_stops_a_study_a_rod_or_a_map_with_keyboard_interrupt(call, timed):
    child = subprocess.Popen([sys.executable, "-c", STOPPED.format(call=call, timed=timed)],
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=os.environ)
    try:
        assert child.stdout.readline() == b"started\n", child.stderr.read().decode()
        time.sleep(1)
        child.send_signal(signal.SIGINT)
        out, err = child.communicate(timeout=60)
    finally:
        child.kill()
        child.wait()
    assert child.returncode == 3, (out + err).decode(errors="replace")
    word, stopped_after, whole = out.split()
    # Stopped where it was, not at its end.
    assert word == b"interrupted" and float(stopped_after) < 0.9 * float(whole), out
