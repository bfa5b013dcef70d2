"""Sizes, counts and seeds in Python: each refused with a clean error
(TableSizeError for what is too large to hold, InputError or TypeError for
what no count can be), never an abort of the interpreter."""

import pytest

import rodheat

SPREAD = {"QLIN": ("normal", 0.3), "HFILM": ("normal", "10%"), "GAP": ("uniform", 0.005, 0.007)}
LARGEST = 2**64 - 1


@pytest.mark.parametrize("keywords, error, text", [
    # samples x 3 inputs wraps to 2 in 64 bits.
    ({"samples": 6148914691236517206}, rodheat.TableSizeError, "the most this computer can count"),
    ({"samples": 10**9}, rodheat.TableSizeError, "1000000000 samples .* would need about"),
    ({"samples": LARGEST + 1}, rodheat.TableSizeError, "the most this computer can count"),
    # N (d + 2) wraps for d = 3.
    ({"samples": 0, "sobol": 3689348814741910324}, rodheat.TableSizeError, "can count"),
    ({"sobol": 10**9}, rodheat.TableSizeError, "fewer samples or Sobol rows"),
    ({"samples": -1}, rodheat.InputError, "samples must be a whole number from 0"),
    ({"sobol": -1}, rodheat.InputError, "sobol must be a whole number"),
    ({"seed": -1}, rodheat.InputError, "seed must be a whole number"),
    ({"seed": LARGEST + 1}, rodheat.InputError, f"seed must be a whole number from 0 to {LARGEST}"),
    ({"samples": 1.5}, rodheat.InputError, "samples must be a whole number"),
    ({"samples": True}, TypeError, "samples must be a real number, not True"),
    ({"seed": False}, TypeError, "seed must be a real number"),
    ({"sobol": None}, None, None),
    ({"client": object(), "chunk": float("nan")}, rodheat.InputError, "chunk must be a whole"),
    ({"client": object(), "chunk": 0}, rodheat.InputError, "chunk must be a whole number from 1"),
    ({"spread": {"QLIN": ("normal", True)}}, TypeError, "spread of QLIN must be a real number"),
    ({"spread": {"GAP": ("uniform", 0.005, True)}}, TypeError, "must be a real number"),
])
def test_a_study_of_any_size_or_count_is_refused_cleanly(keywords, error, text):
    keywords = {"spread": SPREAD, "samples": 10, **keywords}
    if error is None:
        assert len(rodheat.uncertainty(**keywords).summary) == 3
        return
    with pytest.raises(error, match=text):
        rodheat.uncertainty(**keywords)


def test_the_largest_seed_is_taken():
    study = rodheat.uncertainty(spread=SPREAD, samples=5, seed=LARGEST)
    assert study.seed == LARGEST


@pytest.mark.parametrize("keywords, text", [
    ({"LENGTH": 1e308}, "QAVG LENGTH, the rod's heat, is beyond the range of a float"),
    ({"FLOW": 1e-300}, "FLOW CP is too small"),
    ({"shape": [(0, 0), (0.5, 0), (0.6, 1), (1, 1)]}, r"shape leaves slice 1 \(z 0 to 6 in\)"),
    ({"QAVG": 0}, "QAVG must be greater than 0"),
])
def test_a_rod_its_slices_cannot_hold_is_refused_whole(keywords, text):
    with pytest.raises(rodheat.InputError, match=text):
        rodheat.rod(**keywords)


def test_a_table_of_huge_powers_is_normalised():
    flat = rodheat.rod(shape=[(0, 1e308), (1, 1e308)], SLICES=4)
    assert flat.slices["QLIN"].to_numpy() == pytest.approx(5.5)


@pytest.mark.parametrize("points, error", [(True, TypeError), (-1, rodheat.InputError),
                                           (10**9, rodheat.InputError)])
def test_profile_points_are_a_whole_number_within_the_limit(points, error):
    with pytest.raises(error, match="profile_points"):
        rodheat.solve(interior="integral", profile_points=points)
