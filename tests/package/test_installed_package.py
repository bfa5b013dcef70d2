"""`cmake --install` into a temporary prefix, then a program of its own built
against the installed package alone (examples/cpp, through find_package and
through pkg-config) gives the centre temperatures that `rodheat solve` gives."""

import json
import os
from pathlib import Path
import shutil
import subprocess

import pytest

SOURCE_DIR = Path(os.environ["RODHEAT_SOURCE_DIR"])
BUILD_DIR = Path(os.environ["RODHEAT_BUILD_DIR"])
CMAKE = os.environ.get("RODHEAT_CMAKE_COMMAND", "cmake")


def run(*arguments, **options):
    return subprocess.run([str(a) for a in arguments], check=True, capture_output=True,
                          text=True, **options)


@pytest.fixture(scope="module")
def prefix(tmp_path_factory):
    prefix = tmp_path_factory.mktemp("prefix")
    run(CMAKE, "--install", BUILD_DIR, "--prefix", prefix)
    return prefix


def check_output(lines, prefix):
    """The program's lines against `rodheat --version` and `rodheat solve`,
    to the 0.05 F of the program's one decimal."""
    rodheat = prefix / "bin" / "rodheat"
    assert lines[0] == run(rodheat, "--version").stdout.strip()
    solved = json.loads(run(rodheat, "solve", "--heat-rate", "10", "--format", "json").stdout)
    case = solved["cases"][0]
    titles = {"Dean": "dean", "Ross/Stoute": "ross_stoute", "Weisman/McDonald": "weisman_mcdonald"}
    assert len(lines) == 4
    for line in lines[1:]:
        title, name, value, unit = line.split()
        assert (name, unit) == ("TO", "F")
        assert float(value) == pytest.approx(case[titles[title]]["TO"], abs=0.05)


def test_installs_the_headers_libraries_and_package_files(prefix):
    for name in ("include/rodheat/rodheat.hpp", "include/rodheat/version.hpp",
                 "lib/librodheat.a", "lib/cmake/rodheat/rodheatConfig.cmake",
                 "lib/pkgconfig/rodheat.pc", "bin/rodheat", "share/man/man1/rodheat.1"):
        assert (prefix / name).is_file(), name


def test_a_cmake_project_builds_against_the_installed_package(prefix, tmp_path):
    source = tmp_path / "source"
    shutil.copytree(SOURCE_DIR / "examples" / "cpp", source)
    build = tmp_path / "build"
    run(CMAKE, "-S", source, "-B", build, f"-DCMAKE_PREFIX_PATH={prefix}")
    run(CMAKE, "--build", build)
    check_output(run(build / "centre_temperature").stdout.splitlines(), prefix)


def test_pkg_config_gives_the_flags_to_build_the_same_program(prefix, tmp_path):
    environment = dict(os.environ, PKG_CONFIG_PATH=str(prefix / "lib" / "pkgconfig"))
    flags = run("pkg-config", "--cflags", "--libs", "rodheat", env=environment).stdout.split()
    program = tmp_path / "centre_temperature"
    run("g++", SOURCE_DIR / "examples" / "cpp" / "centre_temperature.cpp", "-o", program, *flags)
    check_output(run(program).stdout.splitlines(), prefix)
