"""rodheat.uncertainty: the study's tables, its spreads in either form and
unit system, the same numbers as the command for the same seed, the plots."""

import json
import subprocess

import matplotlib.pyplot as plt
import numpy as np
import pytest

import rodheat
import rodheat.plot

SPREAD = {"QLIN": ("normal", 0.3), "HFILM": ("normal", "10%"), "GAP": ("uniform", 0.005, 0.007)}

STUDY = """\
units = "si"
[defaults]
heat-rate = 25

[uncertainty]
samples = 100
seed = 5
method = "lhs"
sobol = 12

[uncertainty.spread]
QLIN = { normal = 1 }
film-coefficient = { normal = "10%", bounds = [20000, 35000] }
RPEL = { uniform = 0.2 }
"""


def test_tables_of_a_study():
    study = rodheat.uncertainty(spread=SPREAD, samples=80, seed=3, sobol=10)
    samples = study.samples
    assert list(samples.columns) == ["sample", "model", "QLIN", "HFILM", "GAP", "TO"]
    assert len(samples) == 80 * 3
    assert samples["GAP"].between(0.005, 0.007).all()
    assert list(study.summary.columns) == ["model", "output", "count", "mean", "std", "p05",
                                           "p50", "p95", "lower_95_95", "upper_95_95",
                                           "wilks_rank", "side"]
    assert list(study.summary["model"]) == list(rodheat.CLASSIC_MODEL_NAMES)
    dean = samples.loc[samples["model"] == "dean", "TO"]
    row = study.summary.iloc[0]
    assert row["mean"] == pytest.approx(dean.mean(), rel=1e-12)
    assert row["std"] == pytest.approx(dean.std(), rel=1e-12)
    # The library's percentiles interpolate as pandas does.
    assert row["p95"] == pytest.approx(dean.quantile(0.95), rel=1e-12)
    assert row["upper_95_95"] == dean.sort_values().iloc[-1]  # 80 samples: the largest
    assert row["lower_95_95"] == dean.sort_values().iloc[0]  # and the smallest
    assert set(study.sensitivity.columns) >= {"spearman", "S1", "S1_low", "ST", "ST_high"}
    assert study.sobol_runs == 10 * 5


def test_the_fuel_columns_are_outputs_and_the_default_with_the_fuel_physics():
    modern = rodheat.uncertainty(rodheat.Case(physics="modern", BURNUP=30),
                                 spread={"QLIN": ("normal", 0.3)}, samples=30)
    assert list(modern.samples.columns) == ["sample", "model", "QLIN", "TO", "TAVG", "MARGIN"]
    chosen = rodheat.uncertainty(spread={"QLIN": ("normal", 0.3)}, samples=30,
                                 outputs=["TO", "MARGIN"])
    # Fresh fuel melts at 5144 F, and MARGIN is TMELT - TO, sample by sample.
    np.testing.assert_allclose(chosen.samples["MARGIN"], 5144 - chosen.samples["TO"], rtol=1e-6)


def test_physics_keywords_and_one_output_named_alone():
    spread = {"QLIN": ("normal", 0.3)}
    keyword = rodheat.uncertainty(spread=spread, samples=20, physics="modern", outputs="TO")
    case = rodheat.uncertainty(rodheat.Case(physics="modern"), spread=spread, samples=20,
                               outputs=["TO"])
    assert keyword.case == case.case and keyword.case.fuel_conductivity == "nfi"
    assert list(keyword.summary["output"].unique()) == ["TO"]
    np.testing.assert_array_equal(keyword.samples["TO"], case.samples["TO"])
    # The modern physics gives other temperatures than the classic.
    classic = rodheat.uncertainty(spread=spread, samples=20, outputs="TO")
    assert not np.allclose(classic.samples["TO"], keyword.samples["TO"])


def test_spread_forms_and_units_give_the_same_draws():
    tuples = rodheat.uncertainty(spread={"GAP": ("uniform", 0.0005), "HFILM": ("normal", 500)},
                                 samples=20)
    # The same spread as TOML tables write it, in another order and by alias.
    tables = rodheat.uncertainty(spread={"film_coefficient": {"normal": "10%"},
                                         "GAP": {"uniform": [0.0055, 0.0065]}}, samples=20)
    np.testing.assert_allclose(tuples.samples["GAP"], tables.samples["GAP"], rtol=1e-6)
    np.testing.assert_allclose(tuples.samples["TO"], tables.samples["TO"], rtol=1e-6)
    si = rodheat.uncertainty(spread={"GAP": ("uniform", 0.0127)}, samples=20, units="si")
    assert si.samples["GAP"].between(0.1397 - 1e-6, 0.1651 + 1e-6).all()
    assert si.summary["mean"].iloc[0] < 1500  # C


def test_a_margin_is_bounded_by_its_lower_9595_limit():
    study = rodheat.uncertainty(spread={"QLIN": ("normal", 0.3)}, samples=200,
                                outputs=["TO", "MARGIN"])
    summary = study.summary.set_index(["model", "output"])
    assert (summary.xs("TO", level="output")["side"] == "upper").all()
    assert (summary.xs("MARGIN", level="output")["side"] == "lower").all()
    margins = study.samples.loc[study.samples["model"] == "dean", "MARGIN"].sort_values()
    # 200 samples: Wilks' rank 5, the fifth smallest margin.
    assert summary.loc[("dean", "MARGIN"), "lower_95_95"] == margins.iloc[4]
    limits = study.limits_95_95.set_index(["model", "output"])["limit_95_95"]
    assert limits[("dean", "MARGIN")] == summary.loc[("dean", "MARGIN"), "lower_95_95"]
    assert limits[("dean", "TO")] == summary.loc[("dean", "TO"), "upper_95_95"]


def test_a_percentage_of_a_temperature_gives_the_same_sigma_in_either_units():
    us = rodheat.uncertainty(spread={"TBULK": ("normal", "5%")}, samples=300)
    si = rodheat.uncertainty(spread={"TBULK": ("normal", "5%")}, samples=300, units="si")
    # The same draws: the SI sample is the US one converted (to float precision).
    np.testing.assert_allclose((us.samples["TBULK"] - 32) / 1.8, si.samples["TBULK"], rtol=1e-6)
    # 5 % of 580 F = 1039.67 R is 51.98 F.
    assert us.samples["TBULK"].std() == pytest.approx(51.98, rel=0.15)


def test_what_a_study_leaves_out_or_ignores_is_a_warning():
    with pytest.warns(rodheat.AbsentOutputWarning, match="HGAPM3 has no value under Dean and "
                      "Ross/Stoute"):
        study = rodheat.uncertainty(spread={"QLIN": ("normal", 0.3)}, samples=20,
                                    outputs=["TO", "HGAPM3"])
    assert set(study.summary["output"]) == {"TO", "HGAPM3"}
    with pytest.warns(rodheat.AbsentOutputWarning, match="TSW has no value in any run"):
        rodheat.uncertainty(rodheat.Case(PCON=1000), spread={"QLIN": ("normal", 0.3)},
                            samples=20, outputs=["TSW", "TO"])
    with pytest.warns(rodheat.UnusedInputWarning, match="the spread of BURNUP is ignored"):
        study = rodheat.uncertainty(spread={"BURNUP": ("uniform", 0, 40)}, samples=20)
    assert study.warnings and "BURNUP" in study.warnings[0]


def test_sobol_noise_is_marked_and_explained():
    study = rodheat.uncertainty(spread={"QLIN": ("normal", 0.3), "RPEL": ("normal", 1)},
                                samples=0, sobol=30)
    table = study.sensitivity
    noise = (table["S1"] < 0) | (table["S1"] > table["ST"])
    assert noise.any()
    assert (table["sampling_noise"] == noise).all()
    assert "0 <= S1 <= ST" in rodheat._uncertainty.SOBOL_NOISE_NOTE


def test_small_studies_have_no_9595_limit():
    study = rodheat.uncertainty(spread={"QLIN": ("normal", 0.3)}, samples=58)
    assert study.summary["upper_95_95"].isna().all()
    assert (study.summary["wilks_rank"] == 0).all()
    assert "S1" not in study.sensitivity.columns


@pytest.mark.parametrize("spread, message", [
    ({"QLEN": ("normal", 1)}, "not an input quantity"),
    ({"QLIN": ("normal", "ten")}, "number or a percentage"),
    ({"QLIN": ("triangular", 1)}, "normal"),
    ({"QLIN": {"normal": 1, "bounds": [20, 21]}}, "bounds"),
])
def test_spreads_that_cannot_be_used(spread, message):
    with pytest.raises((TypeError, ValueError), match=message):
        rodheat.uncertainty(spread=spread, samples=10)


def test_a_file_study_with_an_error_names_its_line(tmp_path):
    path = tmp_path / "bad.toml"
    path.write_text("[uncertainty.spread]\nQLEN = { normal = 1 }\n")
    with pytest.raises(rodheat.CaseFileError, match="bad.toml:2: QLEN: unknown quantity"):
        rodheat.uncertainty(path)


def test_the_same_seed_gives_the_same_summary_as_the_command(tmp_path, rodheat_binary):
    path = tmp_path / "rod.toml"
    path.write_text(STUDY)
    command = subprocess.run([rodheat_binary, "uncertainty", str(path), "--format", "json"],
                             capture_output=True, text=True, check=True)
    records = json.loads(command.stdout)["summary"]
    study = rodheat.uncertainty(path, units="si")
    assert study.redrawn == json.loads(command.stdout)["study"]["redrawn"]
    python_records = study.summary.to_dict("records")
    assert len(records) == len(python_records)
    for theirs, ours in zip(records, python_records):
        for key in ("model", "output", "count", "mean", "std", "p05", "p50", "p95",
                    "upper_95_95"):
            assert theirs[key] == ours[key], key
    sensitivity = json.loads(command.stdout)["sensitivity"]
    assert [s["ST"] for s in sensitivity] == list(study.sensitivity["ST"])


def test_plots_draw_on_the_axes_given():
    study = rodheat.uncertainty(spread=SPREAD, samples=60, sobol=8)
    figure, axes = plt.subplots(1, 2)
    assert rodheat.plot.uncertainty(study, ax=axes[0]) is figure
    assert rodheat.plot.sensitivity(study, ax=axes[1]) is figure
    assert len(axes[0].patches) == 3  # a step histogram per model
    assert [tick.get_text() for tick in axes[1].get_xticklabels()] == ["QLIN", "HFILM", "GAP"]
    plt.close(figure)
    spearman_only = rodheat.uncertainty(spread=SPREAD, samples=60)
    figure = rodheat.plot.sensitivity(spearman_only)
    assert figure.axes[0].get_ylabel() == "Spearman rank correlation"
    plt.close(figure)


def test_the_histogram_draws_the_9595_limit_that_matters():
    import matplotlib.pyplot as plt
    import rodheat.plot

    study = rodheat.uncertainty(spread={"QLIN": ("normal", 0.3)}, samples=100,
                                outputs=["TO", "MARGIN"])
    summary = study.summary.set_index(["model", "output"])
    for output, side in (("TO", "upper"), ("MARGIN", "lower")):
        figure = rodheat.plot.uncertainty(study, output=output)
        dashed = [line.get_xdata()[0] for line in figure.axes[0].get_lines()
                  if line.get_linestyle() == "--"]
        assert dashed == [summary.loc[(model, output), f"{side}_95_95"]
                          for model in rodheat.CLASSIC_MODEL_NAMES]
        assert f"dashed {side} 95/95 limit" in figure.axes[0].get_title()
        plt.close(figure)
