"""The opt-in fuel physics in the commands: the correlation options and the
preset, the opt-in inputs, their checks, and the columns they add (TMELT,
TAVG, TEFF, MARGIN, the radial profile) in every format."""

import pytest

PHYSICS = {"interior": "integral", "radiation": "grey-body", "fuel_conductivity": "nfi",
           "cladding_conductivity": "matpro", "gas_conductivity": "brokaw"}
FUEL_RESULTS = ["TAVG", "TEFF", "MARGIN"]


@pytest.fixture
def commands(rodheat, write_file):
    write_file("rod.toml", '[[case]]\ntitle = "rod"\nBURNUP = 40\n')
    return {
        "solve": lambda *args: rodheat("solve", "--BURNUP", 40, *args),
        "run": lambda *args: rodheat("run", "rod.toml", *args),
        "sweep": lambda *args: rodheat("sweep", "--vary", "BURNUP=40", *args),
    }


@pytest.mark.parametrize("command", ["solve", "run", "sweep"])
def test_every_command_takes_the_preset_and_names_each_option(commands, command):
    case = commands[command]("--physics", "modern", "--format", "json").json()["cases"][0]
    assert case["physics"] == PHYSICS
    assert case["inputs"]["BURNUP"] == 40 and case["inputs"]["DENSITY"] == pytest.approx(0.95)
    assert case["TMELT"] == pytest.approx((3113.15 - 20) * 1.8 - 459.67, abs=1e-3)
    for model in ("dean", "ross_stoute", "weisman_mcdonald"):
        block = case[model]
        assert block["MARGIN"] == pytest.approx(case["TMELT"] - block["TO"], abs=1e-3)
        assert block["TEFF"] == pytest.approx(4 / 9 * block[f"TS{model[0].upper()}"]
                                              + 5 / 9 * block["TO"], abs=1e-3)
        profile = block["profile"]
        assert len(profile["r_over_R"]) == len(profile["T"]) == 21
        assert profile["T"][0] == block["TO"]


def test_single_options_override_the_preset(rodheat):
    case = rodheat("solve", "--physics", "modern", "--gas-conductivity", "classic",
                   "--profile-points", 5, "--format", "json").json()["cases"][0]
    assert case["physics"] == {**PHYSICS, "gas_conductivity": "classic"}
    assert case["dean"]["profile"]["r_over_R"] == [0, 0.25, 0.5, 0.75, 1]


def test_csv_and_table_carry_the_opt_in_columns(rodheat):
    rows = rodheat("solve", "--fuel-conductivity", "nfi", "--format", "csv").csv()
    assert len(rows) == 3
    for row in rows:
        assert row["fuel_conductivity"] == "nfi" and row["cladding_conductivity"] == "classic"
        assert float(row["TMELT"]) == 5144 and all(row[name] for name in FUEL_RESULTS)
        assert float(row["FUEL_K_FACTOR"]) == 1
    table = rodheat("solve", "--fuel-conductivity", "nfi", "--format", "table").stdout
    for name in ["BURNUP", "GAP_H_FACTOR", "TMELT", *FUEL_RESULTS, "fuel conductivity nfi"]:
        assert name in table


def test_si_units_of_the_opt_in_quantities(rodheat):
    us = rodheat("solve", "--physics", "modern", "--KAPPA", 3.048, "--format", "json").json()
    si = rodheat("solve", "--physics", "modern", "--KAPPA", 0.12, "--units", "si",
                 "--format", "json").json()
    assert si["units"]["KAPPA"] == "1/mm" and us["units"]["KAPPA"] == "1/in"
    assert si["units"]["MARGIN"] == "K" and si["units"]["BURNUP"] == "GWd/tU"
    dean_us, dean_si = us["cases"][0]["dean"], si["cases"][0]["dean"]
    assert dean_si["MARGIN"] == pytest.approx(dean_us["MARGIN"] / 1.8, rel=1e-5)
    assert dean_si["TO"] == pytest.approx((dean_us["TO"] - 32) / 1.8, rel=1e-5)


def test_a_factor_of_one_changes_nothing_but_the_columns(rodheat):
    plain = rodheat("solve", "--fuel-conductivity", "nfi", "--format", "json").json()
    ones = rodheat("solve", "--fuel-conductivity", "nfi", "--FUEL_K_FACTOR", 1,
                   "--clad-conductivity-factor", 1, "--GAP_H_FACTOR", 1, "--format", "json")
    assert ones.json() == plain
    halved = rodheat("solve", "--gap-conductance-factor", 0.5, "--format", "json").json()
    classic = rodheat("solve", "--format", "json").json()
    assert halved["cases"][0]["dean"]["TSD"] > classic["cases"][0]["dean"]["TSD"]


def test_sweeps_vary_the_opt_in_inputs(rodheat):
    rows = rodheat("sweep", "--vary", "burnup=0,60", "--physics", "modern",
                   "--format", "csv").csv()
    dean = [row for row in rows if row["model"] == "dean"]
    assert [float(row["BURNUP"]) for row in dean] == [0, 60]
    assert float(dean[1]["TO"]) > float(dean[0]["TO"])
    assert float(dean[1]["TMELT"]) == pytest.approx(float(dean[0]["TMELT"]) - 30 * 1.8, abs=1e-3)


def test_labelled_files_take_the_physics_keys(rodheat, write_file):
    write_file("rods.toml", '[defaults]\nphysics = "modern"\n'
               '[[case]]\nfuel_conductivity = "classic"\nGADOLINIA = 5\n'
               '[[case]]\nISS = 1\nphysics = "modern"\n')
    first, second = rodheat("run", "rods.toml", "--format", "json").json()["cases"]
    assert first["physics"] == {**PHYSICS, "fuel_conductivity": "classic"}
    assert first["inputs"]["GADOLINIA"] == 5
    # A preset leaves stainless cladding on its classic line.
    assert second["physics"]["cladding_conductivity"] == "classic"


@pytest.mark.parametrize("args, quantity", [
    (["--BURNUP", -1], "BURNUP"),
    (["--DENSITY", 1.5], "DENSITY"),
    (["--KAPPA", 3], "KAPPA"),
    (["--GAP_H_FACTOR", 0], "GAP_H_FACTOR"),
    (["--cladding-conductivity", "matpro", "--ISS", 1], "ISS"),
])
def test_impossible_opt_in_inputs_fail_the_case(rodheat, args, quantity):
    run = rodheat("solve", *args, "--format", "json")
    assert run.status == 1
    error = run.json()["cases"][0]["error"]
    assert error["quantity"] == quantity and error["number"] is None


def test_unqualified_values_warn(rodheat):
    case = rodheat("solve", "--BURNUP", 70, "--format", "json").json()["cases"][0]
    assert any(warning.startswith("BURNUP above 62") for warning in case["warnings"])


@pytest.mark.parametrize("args", [["--physics", "future"], ["--fuel-conductivity", "nfi2"],
                                  ["--profile-points", 1]])
def test_unknown_choices_are_usage_errors(rodheat, args):
    run = rodheat("solve", *args)
    assert run.status == 2 and run.stderr.startswith("rodheat: ")


def test_properties_of_the_pellet_at_burnup_against_burnup_and_contact_pressure(rodheat):
    # Densification (FRAPCON-4's curve) at RSNTR 100 kg/m3 and 95 % TD:
    # D1 = 100 x 100 / (3 x 10412) = 0.3201 %, reached by 10 GWd/tU; solid
    # swelling 6.194E-4 per GWd/tU from 6 (a third linear); gaseous from 40.
    rows = rodheat("properties", "--temperature", 1200, "--burnups", "0,10,30,50", "--units",
                   "si", "--format", "csv").csv()
    assert list(rows[0]) == ["burnup", "densification", "solid_swelling", "gaseous_swelling"]
    assert float(rows[0]["densification"]) == 0 and float(rows[0]["solid_swelling"]) == 0
    assert float(rows[1]["densification"]) == pytest.approx(-100 * 100 / (3 * 0.95 * 10960) / 100,
                                                            rel=1e-3)
    assert float(rows[2]["solid_swelling"]) == pytest.approx(
        0.95 * 10960 * 2.974e10 * 86400 * 24 * 2.315e-23 / 3, rel=1e-6)
    assert float(rows[2]["gaseous_swelling"]) == 0 < float(rows[3]["gaseous_swelling"])
    # The solid term of a closed gap grows with the contact pressure, none at 0.
    document = rodheat("properties", "--temperature", 400, "--contact-pressures", "0,5,50",
                       "--units", "si", "--format", "json").json()
    assert document["units"] == {"P_CONTACT": "MPa", "HSOLID": "W/m2K"}
    solid = [row["HSOLID"] for row in document["properties"]]
    assert solid[0] == 0 < solid[1] < solid[2]
