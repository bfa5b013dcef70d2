"""The examples under examples/python run and write their pictures."""

import os
from pathlib import Path
import subprocess
import sys

import pytest
import rodheat

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


@pytest.mark.parametrize("script, arguments, printed", [
    ("heat_rate_study.py", [], "weisman_mcdonald    15.0"),
    ("uncertainty.py", ["2000"], "centre temperature TO (F) of 2000 rods"),
    ("axial_rod.py", [], "TO_PEAK"),
    ("uncertainty_study.py", [], "weisman_mcdonald     TO   1000"),
    ("core_map.py", ["2"], "hottest pin: row"),
])
def test_example_writes_its_picture(source_dir, tmp_path, script, arguments, printed):
    picture = tmp_path / Path(script).with_suffix(".png")
    package_dir = Path(rodheat.__file__).parents[1]  # the package these tests import
    run = subprocess.run([sys.executable, source_dir / "examples" / "python" / script, picture,
                          *arguments], cwd=tmp_path, capture_output=True, text=True,
                         env={**os.environ, "PYTHONPATH": str(package_dir)}, timeout=120)
    assert run.returncode == 0, run.stderr
    assert printed in run.stdout
    assert picture.read_bytes().startswith(PNG_SIGNATURE)
    assert list(tmp_path.iterdir()) == [picture]
