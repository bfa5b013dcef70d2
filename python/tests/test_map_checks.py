"""rodheat.map under attack: DataArrays taken by label or refused, every
argument checked by name before anything is allocated or solved, a failed
pin keeping its error, a cluster whose scheduler is lost mid-map saying
so, and the README's LocalCluster script running as a first script does.
(Ctrl-C in a local map: test_interrupt.py.)"""

import os
from pathlib import Path
import re
import subprocess
import sys
import textwrap
import threading
import time
from concurrent.futures import CancelledError

import numpy as np
import pytest
import xarray as xr

import rodheat
from rodheat._cluster import run_chunks


def bits(array):
    return np.asarray(array, dtype=np.float32).view(np.uint32)


def columns(values, labels):
    """One row of pins along labelled columns."""
    return xr.DataArray([values], dims=("row", "column"), coords={"column": labels})


def test_data_arrays_are_taken_by_label():
    result = rodheat.map(QLIN=columns([5.0, 12.0], [10, 20]),
                         GAP=columns([0.008, 0.003], [20, 10]), outputs="TO")
    assert list(result.column.values) == [10, 20]
    for column, qlin, gap in [(10, 5.0, 0.003), (20, 12.0, 0.008)]:
        own = rodheat.solve(QLIN=qlin, GAP=gap)
        assert bits(result.TO.sel(model="dean", column=column)) == bits(own.dean.TO), column


@pytest.mark.parametrize("labels", [[30, 40], [10, 30], [10, 10], [10, 20, 30]])
def test_other_labels_are_refused(labels):
    gap = columns([0.005] * len(labels), labels)
    with pytest.raises(ValueError, match="the map of GAP has other column labels"):
        rodheat.map(QLIN=columns([5.0, 12.0], [10, 20]), GAP=gap)


POWER = np.full((2, 3), 6.0)


@pytest.mark.parametrize("arguments, error, words", [
    (dict(QAVG=POWER, SLICES=-3), rodheat.InputError, "SLICES must be a whole number from 1"),
    (dict(QAVG=POWER, SLICES=0), rodheat.InputError, "SLICES must be a whole number from 1"),
    (dict(QAVG=POWER, SLICES=np.nan), rodheat.InputError, "SLICES must be a whole number"),
    (dict(QAVG=POWER, SLICES=np.inf), rodheat.InputError, "SLICES must be a whole number"),
    (dict(QAVG=POWER, SLICES=2.5), rodheat.InputError, "SLICES must be a whole number"),
    (dict(QAVG=POWER, SLICES="4"), TypeError, "SLICES must be a real number"),
    (dict(QLIN=POWER, chunk=np.nan), rodheat.InputError, "chunk must be a whole number"),
    (dict(QLIN=POWER, chunk=np.inf), rodheat.InputError, "chunk must be a whole number"),
    (dict(QLIN=POWER, chunk=0), rodheat.InputError, "chunk must be a whole number"),
    (dict(QLIN=POWER, chunk=True), TypeError, "chunk must be a real number"),
    (dict(QLIN=POWER, client=object(), jobs=0), rodheat.InputError, "jobs must be"),
    (dict(QLIN=xr.DataArray(POWER, dims=("model", "column"))), ValueError,
     "dimension 'model' takes a name the map's Dataset uses itself"),
    (dict(QLIN=xr.DataArray(POWER[:, :, None], dims=("row", "column", "z"))), ValueError,
     "dimension 'z' takes a name"),
    (dict(QLIN=xr.DataArray(POWER[:, :, None], dims=("row", "column", "node"),
                            coords={"z": ("node", [72.0])})), ValueError,
     "coordinate 'z' takes a name"),
    (dict(QLIN=xr.DataArray(POWER, dims=("row", "column"), coords={"TO": 1})), ValueError,
     "coordinate 'TO' takes a name"),
    (dict(QLIN=np.zeros((0, 5)), HFILM=-5), rodheat.InputError, "map has no pins"),
    (dict(QLIN=POWER, HFILM=-5), rodheat.InputError, "HFILM"),
    # Refused before arrays of 112 GiB are allocated.
    (dict(QAVG=np.full((1000, 1000), 6.0), SLICES=10001), rodheat.InputError,
     "SLICES must be a whole number from 1 to 10000"),
    (dict(QAVG=np.full((1000, 1000), 6.0), SLICES=10000, HFILM=-5), rodheat.InputError, "HFILM"),
])
def test_arguments_are_checked_by_name_before_anything_is_solved(arguments, error, words):
    with pytest.raises(error, match=words):
        rodheat.map(**arguments)


def test_a_failed_pin_keeps_its_error():
    flow = np.full((2, 3), 2400.0)
    flow[1, 2] = -1
    with pytest.warns(rodheat.CaseErrorWarning, match="failed .first: row 2, column 3: FLOW"):
        result = rodheat.map(FLOW=flow, SLICES=3, outputs="TO")
    assert result.error.dims == ("row", "column", "node")
    assert bool(result.fuel[1, 2]) and np.isnan(result.TO[:, 1, 2]).all()
    failed = result.error.values != ""
    assert failed[1, 2].all() and failed.sum() == 3
    assert "FLOW must be greater than 0" in result.error.values[1, 2, 0]


# Debian's tornado warns of its own event loop under distributed.
CLUSTER_WARNINGS = pytest.mark.filterwarnings("ignore:make_current is deprecated")


@pytest.fixture
def cluster():
    """A cluster of its own, whose scheduler a test may end: its worker then
    gives up reaching it after seconds, not the default half minute."""
    distributed = pytest.importorskip("distributed")
    import dask

    with dask.config.set({"distributed.comm.timeouts.connect": "5s"}), \
            distributed.LocalCluster(n_workers=1, threads_per_worker=1, processes=True,
                                     host="127.0.0.1", dashboard_address=None,
                                     silence_logs=50) as local, \
            distributed.Client(local) as client:
        yield local, client


def not_a_number(_shared, piece):
    return 1 / piece


@CLUSTER_WARNINGS
def test_a_failed_task_raises_its_own_error(cluster):
    _local, client = cluster
    with pytest.raises(ZeroDivisionError):
        run_chunks(client, not_a_number, None, [1, 0, 2], lambda index, result: None)


@CLUSTER_WARNINGS
def test_a_scheduler_lost_mid_map_says_so(cluster):
    local, client = cluster
    power = np.full((30, 30), 5.5)  # 900 rods of 24 nodes in 225 tasks: many seconds
    outcome = {}

    def run():
        try:
            rodheat.map(QAVG=power, client=client, chunk=4)
        except Exception as error:  # noqa: BLE001 (what the map raised is the test's)
            outcome["error"] = error

    mapping = threading.Thread(target=run)
    mapping.start()
    while not any(client.processing().values()):
        time.sleep(0.01)
    local.sync(local.scheduler.close)
    mapping.join(timeout=120)
    assert not mapping.is_alive(), "the map did not end when its scheduler was lost"
    assert isinstance(outcome.get("error"), CancelledError), repr(outcome.get("error"))
    assert "was cancelled before its result came: the client lost its scheduler" in str(
        outcome["error"])


def test_the_readme_local_cluster_script_runs(source_dir, tmp_path):
    readme = (source_dir / "README.md").read_text()
    script = next(block for block in re.findall(r"```python\n(.*?)\n *```", readme, re.S)
                  if "LocalCluster" in block)
    path = tmp_path / "cluster_map.py"
    path.write_text(textwrap.dedent(script))
    package_dir = Path(rodheat.__file__).parents[1]  # the package these tests import
    run = subprocess.run([sys.executable, path], cwd=tmp_path, capture_output=True, text=True,
                         env={**os.environ, "PYTHONPATH": str(package_dir)}, timeout=120)
    assert run.returncode == 0, run.stderr
    assert 2000 < float(run.stdout) < 5144  # a centre temperature below melting, F
