"""The rodheat commands run end to end: the real binary (RODHEAT_BINARY, set by
the test command of the build) in a temporary directory, its output read back
with Python's csv and json readers."""

import csv
import io
import json
import os
from pathlib import Path
import subprocess

import pytest

SOURCE_DIR = Path(os.environ.get("RODHEAT_SOURCE_DIR", Path(__file__).resolve().parents[2]))


class Run:
    """One finished command: exit status, standard output and error."""

    def __init__(self, completed):
        self.status = completed.returncode
        self.stdout = completed.stdout
        self.stderr = completed.stderr

    def json(self):
        return json.loads(self.stdout)

    def csv(self):
        return list(csv.DictReader(io.StringIO(self.stdout, newline="")))


@pytest.fixture
def rodheat(tmp_path):
    """rodheat(*args) runs the binary in an empty directory, standard input
    closed, and returns its Run."""
    binary = os.environ.get("RODHEAT_BINARY")
    if not binary:
        pytest.skip("RODHEAT_BINARY is not set: run these tests from ctest")

    def run(*args):
        completed = subprocess.run([binary, *map(str, args)], cwd=tmp_path, capture_output=True,
                                   text=True, stdin=subprocess.DEVNULL, timeout=120)
        return Run(completed)

    return run


@pytest.fixture
def write_file(tmp_path):
    """write_file(name, text) puts a file in the command's directory."""

    def write(name, text):
        path = tmp_path / name
        path.write_text(text)
        return path

    return write
