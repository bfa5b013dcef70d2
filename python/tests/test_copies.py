"""Results, cases and errors cross pickle, deepcopy and the processes of a
process pool unchanged."""

from concurrent.futures import ProcessPoolExecutor
import copy
import multiprocessing
import pickle

import pytest
import rodheat


def solved_objects():
    result = rodheat.solve(rodheat.Case(PCON=1000, title="closed"), QLIN=9)
    errors = []
    for inputs in ({"DPEL": 0.5}, {"PCON": 0, "HMEYER": 0}):
        try:
            rodheat.solve(**inputs)
        except rodheat.RodheatError as error:
            errors.append(error)
    return [result, result.dean, result.case, *errors, rodheat.CaseFileError("bad.toml: line 2")]


def same(a, b):
    if isinstance(a, Exception):
        return type(a) is type(b) and str(a) == str(b) and vars(a) == vars(b)
    return type(a) is type(b) and a == b


@pytest.mark.parametrize("copied", [lambda x: pickle.loads(pickle.dumps(x)), copy.deepcopy,
                                    copy.copy])
def test_pickle_and_copies_give_equal_objects(copied):
    for original in solved_objects():
        assert same(copied(original), original), original


def test_a_process_pool_takes_cases_and_returns_results_and_errors():
    case = rodheat.Case(QLIN=8, interior="integral")
    with ProcessPoolExecutor(1, mp_context=multiprocessing.get_context("spawn")) as pool:
        result = pool.submit(rodheat.solve, case).result()
        refused = pool.submit(rodheat.solve, case.replace(DPEL=0.5)).exception()
    assert result == rodheat.solve(case)
    assert result.dean.TO == rodheat.solve(case).dean.TO
    assert isinstance(refused, rodheat.InputError) and refused.quantity == "DPEL"
