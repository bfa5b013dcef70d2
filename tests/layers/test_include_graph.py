"""The include graph runs one way: the model at the bottom, the library and
its public face include/rodheat/ on it, the faces on top, each through the
public face only, and the program's entry above them (ARCHITECTURE.md)."""

import os
from pathlib import Path
import re
import sys

import pytest

SOURCE_DIR = Path(os.environ.get("RODHEAT_SOURCE_DIR", Path(__file__).resolve().parents[2]))

# What each folder's files may include besides the standard library; a file
# may always include a header of its own folder by its bare name.
ALLOWED = {
    "include/rodheat": {"rodheat"},
    "texts": set(),
    "errors": {"errors", "texts"},
    "model": {"model", "errors", "texts", "rodheat"},
    "records": {"records", "errors", "texts", "rodheat"},
    "library": {"library", "model", "records", "errors", "texts", "rodheat"},
    "life": {"life", "library", "model", "errors", "texts", "rodheat"},
    "console": {"console", "records", "errors", "texts", "rodheat"},
    "cli": {"cli", "rodheat"},
    "python/src": {"rodheat"},
    "web": {"rodheat"},
    "verification": {"verification", "rodheat"},
    "app": {"console", "cli"},
}

# Tests, benchmarks, fuzzing harnesses and examples may reach any layer.
NOT_LAYERED = {"tests", "bench", "fuzz", "examples"}
FACES = {"console", "cli", "python", "web", "app"}
QUOTED = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def sources(folder):
    root = SOURCE_DIR / folder
    return sorted(p for p in root.rglob("*") if p.suffix in {".cpp", ".hpp", ".in"}
                  and p.is_file())


def quoted_includes(path):
    return QUOTED.findall(path.read_text(encoding="utf-8"))


def violations(folder):
    found = []
    for path in sources(folder):
        own = path.parent
        for header in quoted_includes(path):
            if "/" not in header and (own / header).exists():
                continue
            if header.split("/")[0] not in ALLOWED[folder]:
                found.append(f"{path.relative_to(SOURCE_DIR)} includes {header}")
    return found


@pytest.mark.parametrize("folder", sorted(ALLOWED))
def test_folder_includes_only_what_lies_below_it(folder):
    assert violations(folder) == []


def test_every_source_folder_has_a_place_in_the_layers():
    for path in SOURCE_DIR.rglob("*.[ch]pp"):
        relative = path.relative_to(SOURCE_DIR)
        top = relative.parts[0]
        if top in NOT_LAYERED or top.startswith(("build", ".")) or "node_modules" in relative.parts:
            continue
        assert any(relative.as_posix().startswith(folder + "/") for folder in ALLOWED), relative


def test_nothing_below_the_faces_includes_a_face():
    for folder in ("model", "records", "errors", "texts", "library", "life", "include/rodheat"):
        assert not ALLOWED[folder] & FACES, folder


def test_no_face_includes_the_model():
    for folder in ("console", "cli", "python/src", "web", "app"):
        assert "model" not in ALLOWED[folder] and "library" not in ALLOWED[folder], folder


def test_the_check_sees_a_forbidden_include(tmp_path, monkeypatch):
    bad = tmp_path / "cli"
    bad.mkdir()
    (bad / "x.cpp").write_text('#include "model/working_store.hpp"\n#include <vector>\n')
    monkeypatch.setattr(sys.modules[__name__], "SOURCE_DIR", tmp_path)
    assert violations("cli") == ["cli/x.cpp includes model/working_store.hpp"]
