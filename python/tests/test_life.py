"""rodheat.life: a PWR rod's life at 18 and 30 kW/m as a Dataset over time
and model; a step of it equal to rodheat.solve of the step's own inputs; a
rod's life over z; the keyword errors; and plot.life."""

import matplotlib.pyplot as plt
import numpy as np
import pytest
import rodheat
import rodheat.plot

# A PWR rod: 0.3225 in pellets in 0.374 x 0.0225 in Zircaloy, filled with
# helium at 2 MPa (290 psia) into 1.5 in3 over a 144 in stack.
PWR = dict(DPEL=0.3225, DROD=0.374, CLTHK=0.0225, GAP=0.0065, HFILM=6000, TBULK=580,
           FILL_PRESSURE=290, FREE_VOLUME=1.5, STACK_LENGTH=144)


def pwr_life(kw_per_m, days, step=20.0, **more):
    times = np.arange(step, days + step / 2, step)
    return rodheat.life(times=times, QLIN=np.full(times.size, kw_per_m * 0.3048), **PWR, **more)


@pytest.fixture(autouse=True)
def close_figures():
    yield
    plt.close("all")


@pytest.fixture(scope="module")
def lives():
    return pwr_life(18, 1461), pwr_life(30, 731)


def test_a_pwr_rod_closes_its_gap_and_releases_little_at_18_kw_per_m(lives):
    low, _high = lives
    assert list(low["model"].values) == ["dean", "ross_stoute", "weisman_mcdonald", "gapcon"]
    # About 55 MWd/kgU over four years at 18 kW/m.
    assert 50 < float(low["BURNUP"][-1]) < 60
    assert low.attrs["gap_closure_days"] is not None
    assert 200 < low.attrs["gap_closure_days"] < 1000
    assert float(low["FGR"][-1]) < 0.05
    # The cladding crept down under the coolant's pressure.
    assert float(low["CREEP_STRAIN"].min()) < 0


def test_thirty_kw_per_m_releases_more_and_presses_harder(lives):
    low, high = lives
    assert float(high["FGR"][-1]) > 2 * float(low["FGR"][-1])
    assert float(high["ROD_PRESSURE"][-1]) > float(low["ROD_PRESSURE"][-1])
    assert float(high["XHE"][-1]) < float(low["XHE"][-1])


def test_a_step_is_the_single_case_of_its_inputs():
    # Without release and creep the gap gas is the fill and the cladding
    # stays: a step is then rodheat.solve at the step's burnup and pressure.
    life = pwr_life(18, 200, release=False, creep=False)
    last = life.isel(time=-1)
    case = rodheat.Case(physics="best-estimate").replace(
        **{k: v for k, v in PWR.items() if k in rodheat.INPUT_NAMES}, QLIN=18 * 0.3048,
        BURNUP=float(np.float32(last["BURNUP"])), GAS_PRESSURE=float(last["ROD_PRESSURE"]))
    alone = rodheat.solve(case)
    assert float(last["TO"].sel(model="gapcon")) == alone.gapcon.TO


def test_a_rods_life_shares_one_pressure_over_its_slices():
    times = np.arange(50.0, 301, 50)
    life = rodheat.life(times=times, QLIN=np.full(times.size, 5.5), rod={"SLICES": 4},
                        **{k: v for k, v in PWR.items() if k != "STACK_LENGTH"})
    assert life["TO"].dims == ("time", "z", "model")
    assert life.sizes["z"] == 4
    assert life["ROD_PRESSURE"].dims == ("time",)
    # The cosine's middle slices run hotter and burn faster than its ends.
    burnup = life["BURNUP"].isel(time=-1).values
    assert burnup[1] > burnup[0] and burnup[2] > burnup[3]
    assert float(life["BURNUP_AVG"][-1]) == pytest.approx(burnup.mean(), rel=1e-6)


@pytest.mark.parametrize("keywords, error, text", [
    (dict(times=[10, 5], QLIN=[5, 5]), rodheat.InputError, "times"),
    (dict(times=[10, 20], QLIN=[5, -1]), rodheat.InputError, "QLIN"),
    (dict(times=[10, 20], QLIN=[5, 5, 5]), rodheat.InputError, "QLIN"),
    (dict(times=[10, 20], QLIN=5), rodheat.InputError, "QLIN"),
    (dict(times=[10, 20], QLIN=[5, 5], BURNUP=[1, 2]), rodheat.InputError, "BURNUP"),
    (dict(times=[10, 20], QLIN=[5, 5], GRAIN_SIZE=-1), rodheat.InputError, "GRAIN_SIZE"),
    (dict(times=[10, 20], QLIN=[5, 5], release="yes"), TypeError, "release"),
])
def test_bad_histories_are_refused_by_name(keywords, error, text):
    with pytest.raises(error, match=text):
        rodheat.life(**keywords)


def test_a_case_that_is_not_best_estimate_is_refused():
    with pytest.raises(rodheat.InputError, match="physics"):
        rodheat.life(rodheat.Case(), times=[10], QLIN=[5])


def test_si_units_convert_the_pressure():
    us = pwr_life(18, 100)
    si = rodheat.life(units="si", times=us["time"].values, QLIN=np.full(us.sizes["time"], 18.0),
                      DPEL=8.1915, DROD=9.4996, CLTHK=0.5715, GAP=0.1651, HFILM=34069.6,
                      TBULK=304.444, FILL_PRESSURE=290 * 0.006894757, FREE_VOLUME=1.5 * 16.387064,
                      STACK_LENGTH=144 * 25.4)
    assert si.attrs["units"] == "si"
    assert float(si["ROD_PRESSURE"][-1]) == pytest.approx(
        float(us["ROD_PRESSURE"][-1]) * 0.006894757, rel=1e-3)


def test_plot_life_draws_temperature_release_and_pressure(lives):
    low, _high = lives
    figure = rodheat.plot.life(low, measured=([100, 200], [1500, 1520]))
    top, middle, bottom = figure.axes
    assert len(top.get_lines()) == 6  # four models, the readings and the gap's closure
    assert "FGR" in middle.get_ylabel()
    assert "psia" in bottom.get_ylabel()
    assert "closes at day" in top.get_title()
    _, axes = plt.subplots(3, 1)
    assert rodheat.plot.life(low, axes=axes) is axes[0].figure


def test_a_study_of_a_life_spreads_its_history_and_studies_its_release():
    times = np.arange(50.0, 451, 50)
    life = dict(times=times, QLIN=np.full(times.size, 9.0), **PWR)
    study = rodheat.uncertainty(spread={"QLIN": ("normal", "5%")}, samples=40, seed=5,
                                life=life, jobs=1)
    nominal = rodheat.life(**life)
    summary = study.summary.set_index(["model", "output"])
    assert {"TO", "FGR", "ROD_PRESSURE"} <= set(summary.loc["gapcon"].index)
    for output, value in (("FGR", nominal["FGR"][-1]),
                          ("TO", nominal["TO"].sel(model="gapcon")[-1])):
        row = summary.loc[("gapcon", output)]
        assert row["p05"] < float(value) < row["p95"]
        assert row["side"] == "upper"
    # The same seed on two jobs, and a day given: the step at or before it.
    assert rodheat.uncertainty(spread={"QLIN": ("normal", "5%")}, samples=40, seed=5, life=life,
                               jobs=2).summary.equals(study.summary)
    early = rodheat.uncertainty(spread={"QLIN": ("normal", "5%")}, samples=40, seed=5,
                                life=life, at=120, jobs=1).summary.set_index(["model", "output"])
    assert early.loc[("gapcon", "ROD_PRESSURE"), "mean"] < summary.loc[
        ("gapcon", "ROD_PRESSURE"), "mean"]


@pytest.mark.parametrize("keywords, error, text", [
    (dict(at=10), TypeError, "give life= too"),
    (dict(life=dict(times=[10, 20], QLIN=[5, 5]), at=5), ValueError, "before the life's first"),
    (dict(life=dict(times=[10, 20], QLIN=[5, 5]), spread={"BURNUP": ("normal", 1)}), ValueError,
     "BURNUP is the life's own"),
    (dict(life=dict(times=[20, 10], QLIN=[5, 5])), ValueError, "times must increase"),
])
def test_a_life_study_refuses_by_name(keywords, error, text):
    keywords.setdefault("spread", {"QLIN": ("normal", "5%")})
    with pytest.raises(error, match=text):
        rodheat.uncertainty(samples=10, **keywords)
