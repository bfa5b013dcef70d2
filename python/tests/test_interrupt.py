"""Ctrl-C stops a long sweep or solve_many while the library solves it: a real
SIGINT to a real Python process."""

import os
import re
import signal
import subprocess
import sys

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
