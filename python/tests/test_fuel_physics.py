"""The opt-in fuel physics in the Python package: keywords and the preset,
the pellet temperatures every result carries, the profile, and the columns a
table adds when its cases use it."""

import json
import subprocess

import numpy as np
import pytest
import rodheat

PRESET = {"interior": "integral", "radiation": "grey-body", "fuel_conductivity": "nfi",
          "cladding_conductivity": "matpro", "gas_conductivity": "brokaw"}


def test_preset_and_single_options_as_keywords():
    modern = rodheat.solve(physics="modern", BURNUP=40)
    assert modern.case.physics() == PRESET and modern.case.BURNUP == 40
    mixed = rodheat.solve(physics="modern", fuel_conductivity="classic")
    assert mixed.case.fuel_conductivity == "classic" and mixed.case.gas_conductivity == "brokaw"
    assert rodheat.solve(physics="modern", ISS=1).case.cladding_conductivity == "classic"
    with pytest.raises(ValueError):
        rodheat.solve(physics="future")
    with pytest.raises(ValueError):
        rodheat.solve(gas_conductivity="ideal")


def test_every_result_has_the_pellet_temperatures():
    for result in (rodheat.solve(), rodheat.solve(physics="modern", BURNUP=30, GADOLINIA=2)):
        case = result.case
        assert result.TMELT == pytest.approx(
            (3113.15 - 5.0 * case.BURNUP / 10 - 4.8 * case.GADOLINIA) * 1.8 - 459.67, abs=1e-3)
        for name, block in result.models().items():
            surface = block[{"dean": "TSD", "ross_stoute": "TSR", "weisman_mcdonald": "TSW"}[name]]
            assert block.MARGIN == pytest.approx(result.TMELT - block.TO, abs=1e-3)
            assert block.TEFF == pytest.approx(4 / 9 * surface + 5 / 9 * block.TO, abs=1e-3)
            assert surface < block.TAVG < block.TO
    # The classic interior has no profile; the blocks' mappings stay those of the report.
    classic = rodheat.solve()
    assert classic.dean.profile is None and "TAVG" not in dict(classic.dean)


def test_profile_is_a_frame_of_radius_fraction_and_temperature():
    result = rodheat.solve(interior="integral", KAPPA=3.048, profile_points=11)
    profile = result.dean.profile
    assert list(profile.columns) == ["r_over_R", "T"] and len(profile) == 11
    assert profile["T"].iloc[0] == result.dean.TO
    assert np.all(np.diff(profile["T"]) < 0)


def test_si_values_of_the_opt_in_quantities():
    us = rodheat.solve(physics="modern", KAPPA=3.048)
    si = rodheat.solve(physics="modern", KAPPA=0.12, units="si")
    assert si.case.KAPPA == pytest.approx(3.048)
    assert si.dean.MARGIN == pytest.approx(us.dean.MARGIN / 1.8, rel=1e-5)
    assert si.TMELT == pytest.approx((us.TMELT - 32) / 1.8, rel=1e-6)
    assert rodheat.unit_of("KAPPA", "si") == "1/mm" and rodheat.unit_of("BURNUP") == "GWd/tU"


def test_tables_add_the_opt_in_columns_when_their_cases_use_them():
    frame = rodheat.sweep(BURNUP=[0, 40], physics="modern")
    assert list(frame.columns) == list(rodheat.FUEL_COLUMNS)
    dean = frame[frame["model"] == "dean"]
    assert list(dean["BURNUP"]) == [0, 40] and set(frame["gas_conductivity"]) == {"brokaw"}
    assert dean["TO"].iloc[1] == rodheat.solve(physics="modern", BURNUP=40).dean.TO
    assert dean["TAVG"].iloc[1] == rodheat.solve(physics="modern", BURNUP=40).dean.TAVG
    many = rodheat.solve_many({"FUEL_K_FACTOR": [0.9, 1.1]})
    assert list(many.columns) == list(rodheat.FUEL_COLUMNS)
    assert many["TO"].iloc[0] > many["TO"].iloc[3]


def test_to_dict_is_the_json_of_the_solve_command(rodheat_binary):
    run = subprocess.run([rodheat_binary, "solve", "--physics", "modern", "--BURNUP", "40",
                          "--format", "json"], capture_output=True, text=True, check=True)
    written = json.loads(run.stdout)["cases"][0]
    ours = rodheat.solve(physics="modern", BURNUP=40).to_dict()
    assert ours["physics"] == written["physics"]
    assert ours["inputs"] == pytest.approx(written["inputs"])
    assert ours["TMELT"] == pytest.approx(written["TMELT"])
    for name in ("TAVG", "TEFF", "MARGIN", "TO"):
        assert ours["dean"][name] == pytest.approx(written["dean"][name], rel=1e-7)
    assert ours["dean"]["profile"]["T"] == pytest.approx(written["dean"]["profile"]["T"], rel=1e-7)


def test_unqualified_values_warn_with_their_category():
    with pytest.warns(rodheat.ValidityWarning, match="BURNUP above 62"):
        rodheat.solve(BURNUP=70)
    with pytest.raises(rodheat.InputError) as refused:
        rodheat.solve(KAPPA=1)
    assert refused.value.quantity == "KAPPA"


def test_plot_profile_draws_the_integral_profile_and_the_melting_point_at_burnup():
    import matplotlib.pyplot as plt
    import rodheat.plot
    with pytest.warns(rodheat.MeltingWarning):
        result = rodheat.solve(physics="modern", BURNUP=60, GADOLINIA=8, QLIN=21, profile_points=9)
    ax = rodheat.plot.profile(result).axes[0]
    lines = {line.get_label(): line for line in ax.get_lines()}
    # Coolant, cladding, pellet surface, then the profile's eight inner radii.
    assert len(lines["Dean"].get_xdata()) == 4 + 8
    assert lines["Dean"].get_ydata()[-1] == result.dean.TO
    melting = next(label for label in lines if label.startswith("UO2 melting"))
    assert f"{result.TMELT:.0f}" in melting
    plt.close("all")


def test_properties_are_vectorised_in_both_unit_systems():
    from rodheat import properties
    T_K = np.array([600.0, 1000.0])
    zircaloy = properties.cladding_conductivity(T_K - 273.15, model="matpro", units="si")
    assert zircaloy == pytest.approx([16.475, 21.559], abs=0.0005)
    fuel = properties.fuel_conductivity(1000 - 273.15, model="nfi", burnup=[0, 20, 40, 60],
                                        units="si")
    assert fuel == pytest.approx([3.435, 2.779, 2.391, 2.132], abs=0.0005)
    assert properties.fuel_conductivity(1000, units="us") == pytest.approx(2.369, abs=0.0005)
    us = properties.fuel_conductivity(1340.33, model="nfi")
    assert us == pytest.approx(3.435 * 0.5777893, abs=0.0005 * 0.58)
    assert properties.melting_temperature(units="si") == pytest.approx(2840, abs=1e-9)
    assert properties.melting_temperature(burnup=40) == pytest.approx(5144 - 36, abs=1e-9)
    helium = properties.gas_conductivity(np.array([600.0, 800.0]), model="brokaw")
    assert helium.shape == (2,) and np.all(np.diff(helium) > 0)
    with pytest.raises(ValueError):
        properties.gas_conductivity(600, model="ideal")
