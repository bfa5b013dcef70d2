"""Where the tests find the source tree and the rodheat binary: the test
command of the build sets RODHEAT_SOURCE_DIR and RODHEAT_BINARY."""

import os
from pathlib import Path
import shutil

import matplotlib
import pytest

matplotlib.use("Agg")

SOURCE_DIR = Path(os.environ.get("RODHEAT_SOURCE_DIR", Path(__file__).resolve().parents[2]))


@pytest.fixture(scope="session")
def source_dir():
    return SOURCE_DIR


@pytest.fixture(scope="session")
def rodheat_binary():
    binary = os.environ.get("RODHEAT_BINARY") or shutil.which("rodheat")
    if not binary:
        pytest.skip("no rodheat binary: run the tests from ctest, which names the built one")
    return binary
