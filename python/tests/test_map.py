"""rodheat.map: every pin against solve or rod of its own inputs, bit for bit;
the cells that are not fuel; dimensions and coordinates carried; the same
numbers for any chunk, on a LocalCluster of two workers on 127.0.0.1, and
after a worker is ended in the middle of a run; TEFF in kelvin; the plot's
hottest pin; the shipped assembly entered as built against solve of each
pin, and the outputs of the hot gap. And rodheat.uncertainty on the same
cluster."""

import os
import signal
import threading
import time

import numpy as np
import pytest
import xarray as xr

import rodheat

MODELS = ["dean", "ross_stoute", "weisman_mcdonald"]
# The gap conductance of each model's own block.
OWN_GAP = {"dean": "HGAPM1", "ross_stoute": "HGAPM2", "weisman_mcdonald": "HGAPM3"}


def bits(array):
    """The float32 bits of an array, NaN included, for exact comparison."""
    return np.asarray(array, dtype=np.float32).view(np.uint32)


def power_map(rows=5, columns=6, seed=3):
    power = 4 + 5 * np.random.default_rng(seed).random((rows, columns))
    power[1, 2] = np.nan  # a guide tube
    power[-1, 0] = np.nan  # outside the core
    return power


def test_every_pin_is_the_solve_of_its_own_inputs():
    power = power_map()
    burnup = np.arange(30, dtype=float).reshape(5, 6)
    result = rodheat.map(QLIN=power, BURNUP=burnup, physics="modern", GAP=0.005,
                         outputs=["TO", "TSD", "HGAP", "TEFF", "MARGIN"])
    assert result.TO.dims == ("model", "row", "column")
    assert list(result.model.values) == MODELS
    for r in range(5):
        for c in range(6):
            if np.isnan(power[r, c]):
                continue
            own = rodheat.solve(QLIN=power[r, c], BURNUP=burnup[r, c], physics="modern",
                                GAP=0.005)
            for m, model in enumerate(MODELS):
                block = getattr(own, model)
                for name, own_name in [("TO", "TO"), ("HGAP", OWN_GAP[model]), ("TEFF", "TEFF"),
                                       ("MARGIN", "MARGIN")]:
                    assert bits(result[name][m, r, c]) == bits(getattr(block, own_name)), (
                        r, c, model, name)
            assert bits(result.TSD[0, r, c]) == bits(own.dean.TSD)
            assert np.isnan(result.TSD[1, r, c])  # Dean's own column


def test_cells_that_are_not_fuel_stay_missing():
    power = power_map()
    result = rodheat.map(QLIN=power)
    missing = np.isnan(power)
    assert (result.fuel.values == ~missing).all()
    for name in rodheat.DEFAULT_MAP_OUTPUTS:
        values = result[name].values
        assert np.isnan(values[:, missing]).all()
        assert not np.isnan(values[:2, ~missing]).any()  # Dean and Ross/Stoute everywhere


def test_every_pin_of_an_axial_map_is_the_rod_of_its_own_inputs():
    power = power_map(3, 3)
    flow = 2400 + 100 * np.arange(9.0).reshape(3, 3)
    result = rodheat.map(QAVG=power, FLOW=flow, SLICES=5, TINLET=555, PEAKING=1.3,
                         outputs=["TO", "TCI", "MARGIN"])
    assert result.TO.dims == ("model", "row", "column", "node")
    for r in range(3):
        for c in range(3):
            if np.isnan(power[r, c]):
                assert np.isnan(result.TOUTLET[r, c]) and np.isnan(result.TO[:, r, c]).all()
                continue
            own = rodheat.rod(QAVG=power[r, c], FLOW=flow[r, c], SLICES=5, TINLET=555,
                              PEAKING=1.3)
            assert bits(result.TOUTLET[r, c]) == bits(own.summary.TOUTLET[0])
            for m, model in enumerate(MODELS):
                rows = own.slices[own.slices.model == model]
                for name in ("TO", "TCI", "MARGIN"):
                    assert (bits(result[name][m, r, c]) == bits(rows[name].to_numpy())).all()
                for name in ("QLIN", "TBULK", "z"):
                    assert (bits(result[name][r, c]) == bits(rows[name].to_numpy())).all()


def test_a_power_per_node_heats_each_channel_by_its_own_flow():
    shape = np.array([0.7, 1.1, 1.3, 1.0, 0.6])
    nodes = power_map(3, 3)[:, :, None] * shape
    flow = 2400 + 100 * np.arange(9.0).reshape(3, 3)
    result = rodheat.map(QLIN=nodes, FLOW=flow)
    assert result.QLIN.values == pytest.approx(nodes, rel=1e-6, nan_ok=True)
    # 144 in at 3414 BTU/hr per kW into FLOW at 1.3 BTU/lbm-F
    rise = nodes.mean(axis=2) * 12 * 3414 / (flow * 1.3)
    assert result.TOUTLET.values - 550 == pytest.approx(rise, rel=1e-5, nan_ok=True)


def test_data_arrays_keep_their_dimensions_and_coordinates():
    power = xr.DataArray(power_map(), dims=("y", "x"),
                         coords={"y": np.arange(5) * 1.26, "x": list("ABCDEF")})
    burnup = power.transpose("x", "y") * 5
    result = rodheat.map(QLIN=power, BURNUP=burnup, physics="modern")
    assert result.TO.dims == ("model", "y", "x")
    assert list(result.x.values) == list("ABCDEF")
    assert (result.y.values == power.y.values).all()
    single = rodheat.map(QLIN=power.values, BURNUP=burnup.transpose("y", "x").values,
                         physics="modern")
    assert (bits(result.TO) == bits(single.TO)).all()


def test_the_chunks_change_no_bit():
    power = power_map()
    whole = rodheat.map(QLIN=power, jobs=1)
    for chunk in (1, 7):
        assert (bits(rodheat.map(QLIN=power, chunk=chunk, jobs=2).TO) == bits(whole.TO)).all()


def test_teff_in_kelvin_for_feedback():
    result = rodheat.map(QLIN=power_map(), units="us")
    kelvin = rodheat.properties.kelvin(result.TEFF.sel(model="dean"), units="us")
    assert kelvin.dims == ("row", "column")
    # (F + 459.67) / 1.8, the definition of the kelvin
    assert float(kelvin[0, 0]) == pytest.approx((float(result.TEFF[0, 0, 0]) + 459.67) / 1.8,
                                                rel=1e-12)
    assert np.isnan(kelvin[1, 2])


def test_maps_no_map_can_have_are_refused():
    with pytest.raises(ValueError, match="5 x 6"):
        rodheat.map(QLIN=power_map(), BURNUP=np.zeros((6, 5)))
    with pytest.raises(rodheat.InputError, match="QAVG"):
        rodheat.map(QLIN=power_map(), SLICES=4)
    with pytest.raises(ValueError, match="grid"):
        rodheat.map(QLIN=6)


def shipped_assembly(source_dir):
    """The example's case, as built, and its grids: (case, QLIN, BURNUP)."""
    folder = source_dir / "examples" / "map"
    case = rodheat.read_cases(folder / "assembly.toml")[0]
    power, burnup = (np.genfromtxt(folder / name, delimiter=",")
                     for name in ("assembly-power.csv", "assembly-burnup.csv"))
    return case, 5.6 * power, burnup


def test_the_shipped_assembly_as_built_is_the_solve_of_each_pin(source_dir, recwarn):
    case, power, burnup = shipped_assembly(source_dir)
    result = rodheat.map(case, QLIN=power, BURNUP=burnup)
    assert list(result.model.values) == [*MODELS, "gapcon"]
    assert list(result.data_vars)[:10] == [*rodheat.DEFAULT_MAP_OUTPUTS,
                                           *rodheat.AS_FABRICATED_MAP_OUTPUTS]
    assert result.attrs == {"units": "us", **case.physics()}
    assert result.attrs["gap_state"] == "as-fabricated" and result.attrs["gap_models"] == "all"
    assert not recwarn.list  # the example warns of nothing
    solved = {}
    for r, c in zip(*np.nonzero(~np.isnan(power))):
        pin = (power[r, c], burnup[r, c])
        if pin not in solved:
            solved[pin] = rodheat.solve(case, QLIN=pin[0], BURNUP=pin[1])
        for m, model in enumerate(result.model.values):
            block = getattr(solved[pin], model)
            for name in ("TO", "GAP_HOT", "GAP_CLOSED"):
                assert bits(result[name][m, r, c]) == bits(getattr(block, name)), (r, c, model)


def test_a_classic_or_modern_map_keeps_its_dataset():
    # Its variables and models as they were; its attrs name its physics, the
    # gap's options only for pins of the rod as built.
    for physics, interior in (("classic", "classic"), ("modern", "integral")):
        result = rodheat.map(QLIN=power_map(), physics=physics)
        assert list(result.model.values) == MODELS
        assert list(result.data_vars) == [*rodheat.DEFAULT_MAP_OUTPUTS, "fuel", "error"]
        assert result.attrs["units"] == "us" and result.attrs["interior"] == interior
        assert "gap_state" not in result.attrs


def test_the_hot_gap_is_an_output_of_pins_entered_as_fabricated():
    built = rodheat.map(QLIN=power_map(), physics="best-estimate", GAP=0.012,
                        outputs=["GAP_HOT", "P_CONTACT", "HSOLID"])
    assert (built.GAP_HOT.values[:, ~np.isnan(power_map())] > 0).all()
    assert built.P_CONTACT.attrs["units"] == "psia"
    assert not np.isnan(built.HSOLID.sel(model="gapcon").values[~np.isnan(power_map())]).any()
    for physics in ("classic", "modern"):
        with pytest.raises(ValueError, match="entered as fabricated"):
            rodheat.map(QLIN=power_map(), physics=physics, outputs=["GAP_HOT"])
    with pytest.raises(ValueError, match="'GAP_HOTT' is not an output"):
        rodheat.map(QLIN=power_map(), outputs=["GAP_HOTT"])


# Debian's tornado warns of its own event loop under distributed.
CLUSTER_WARNINGS = pytest.mark.filterwarnings("ignore:make_current is deprecated")


@pytest.fixture(scope="module")
def cluster():
    distributed = pytest.importorskip("distributed")
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  host="127.0.0.1", dashboard_address=None,
                                  silence_logs=40) as local, distributed.Client(local) as client:
        yield client


def assembly_rods(rows=34, columns=34, nodes=24):
    power = 5 + 2 * np.random.default_rng(7).random((rows, columns))
    power[::5, ::7] = np.nan
    return power[:, :, None] * np.sin(np.linspace(0.3, np.pi - 0.3, nodes)) * 1.3


@CLUSTER_WARNINGS
def test_a_cluster_gives_the_local_numbers_and_warnings(cluster):
    nodes = assembly_rods(10, 10, 6)
    nodes[8, 2] = nodes[3, 4] = 26  # unusual heat rates, warned about
    with pytest.warns(rodheat.UnusualInputWarning) as local_warnings:
        local = rodheat.map(QLIN=nodes, physics="modern")
    with pytest.warns(rodheat.UnusualInputWarning) as remote_warnings:
        remote = rodheat.map(QLIN=nodes, physics="modern", client=cluster, chunk=7)
    assert local.identical(remote)
    assert [str(w.message) for w in local_warnings] == [str(w.message) for w in remote_warnings]
    assert "12 nodes (first: row 4, column 5, node 1: " in str(local_warnings[0].message)


@CLUSTER_WARNINGS
def test_a_map_as_built_on_a_cluster_is_the_local_one(cluster):
    as_built = dict(QLIN=power_map(), physics="best-estimate", GAP=0.012)
    local = rodheat.map(**as_built)
    assert local.identical(rodheat.map(**as_built, client=cluster, chunk=7))


@CLUSTER_WARNINGS
def test_an_uncertainty_study_on_the_cluster_is_the_local_one(cluster):
    study = dict(spread={"QLIN": ("normal", "5%"), "GAP": ("uniform", 0.004, 0.007)},
                 samples=300, sobol=40, seed=5, method="lhs")
    local = rodheat.uncertainty(**study)
    remote = rodheat.uncertainty(**study, client=cluster, chunk=45)
    for name in ("samples", "summary", "sensitivity"):
        assert getattr(local, name).equals(getattr(remote, name)), name
    assert (local.redrawn, local.failed, local.sobol_runs) == (remote.redrawn, remote.failed,
                                                               remote.sobol_runs)


@CLUSTER_WARNINGS
def test_a_worker_ended_mid_run_loses_and_doubles_nothing(cluster):
    nodes = assembly_rods(48, 48)  # 55,000 slices in 288 tasks: long enough to end a worker
    local = rodheat.map(QLIN=nodes, physics="modern", chunk=8)
    pids = cluster.run(os.getpid)
    outcome = {}
    run = threading.Thread(target=lambda: outcome.update(
        result=rodheat.map(QLIN=nodes, physics="modern", client=cluster, chunk=8)))
    run.start()
    while not any(cluster.processing().values()):
        time.sleep(0.01)
    victim = sorted(pids.values())[0]
    assert run.is_alive(), "the run ended before a worker could be ended"
    os.kill(victim, signal.SIGKILL)
    run.join(timeout=600)
    assert local.identical(outcome["result"])
    assert victim not in cluster.run(os.getpid).values()


@pytest.mark.filterwarnings("ignore:All-NaN slice")
@pytest.mark.parametrize("output, node", [("TO", "max"), ("MARGIN", "min"), ("TEFF", 2)])
def test_the_plot_marks_the_pin_a_search_by_hand_finds(output, node):
    import matplotlib.pyplot as plt

    nodes = assembly_rods(6, 7, 4)
    result = rodheat.map(QLIN=nodes, physics="modern")
    figure, ax = plt.subplots()
    assert rodheat.plot.map(result, output, model="weisman_mcdonald", node=node, ax=ax) is figure
    values = result[output].sel(model="weisman_mcdonald").values
    grid = values[:, :, node] if isinstance(node, int) else getattr(np, "nan" + node)(values, 2)
    best, where = None, None
    for r in range(grid.shape[0]):
        for c in range(grid.shape[1]):
            value = grid[r, c]
            if np.isnan(value):
                continue
            if best is None or (value < best if output == "MARGIN" else value > best):
                best, where = value, (c, r)
    marker = ax.lines[0]
    assert (marker.get_xdata()[0], marker.get_ydata()[0]) == where
    image = ax.images[0].get_array()
    assert (image.mask == np.isnan(grid)).all()  # greyed where no fuel is
    assert figure.axes[1].get_ylabel().endswith(f"{output} (F)")
    plt.close(figure)
