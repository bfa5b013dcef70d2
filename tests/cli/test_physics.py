"""--interior and --radiation choose the opt-in physics in every command: the
output names it, and the values are those of the library for that physics."""

import pytest

OPT_IN = ["--interior", "integral", "--radiation", "grey-body", "--format", "json"]


@pytest.fixture
def commands(rodheat, write_file):
    write_file("rod.toml", "[[case]]\ntitle = \"rod\"\n")
    return {
        "solve": lambda *args: rodheat("solve", *args),
        "run": lambda *args: rodheat("run", "rod.toml", *args),
        "sweep": lambda *args: rodheat("sweep", "--vary", "QLIN=6", *args),
    }


@pytest.mark.parametrize("command", ["solve", "run", "sweep"])
def test_every_command_takes_the_physics(commands, command):
    classic = commands[command]("--format", "json").json()["cases"][0]
    opted = commands[command](*OPT_IN).json()["cases"][0]
    assert classic["physics"] == {"interior": "classic", "radiation": "classic"}
    assert opted["physics"] == {"interior": "integral", "radiation": "grey-body"}
    # The cladding is the same; the Dean radiation conductance and the
    # interior temperatures are not.
    assert opted["cladding"] == classic["cladding"]
    assert opted["dean"]["HGAPR"] != classic["dean"]["HGAPR"]
    assert opted["ross_stoute"]["TO"] != classic["ross_stoute"]["TO"]
    rows = commands[command]("--interior", "integral", "--format", "csv").csv()
    assert {(row["interior"], row["radiation"]) for row in rows} == {("integral", "classic")}
