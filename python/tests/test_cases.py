"""Case: defaults, copies with changes, units; read_cases for both kinds of
case file."""

import dataclasses

import pytest
import rodheat


def test_defaults_are_the_reference_rod_of_the_library():
    case = rodheat.Case()
    assert (case.QLIN, case.GAP, case.DPEL, case.ISS) == (6, 0.006, 0.36, 0)
    assert (case.interior, case.radiation, case.title) == ("classic", "classic", "")
    assert rodheat.solve(case).to_dict() == rodheat.solve().to_dict()


def test_copies_with_changes_by_name_alias_and_units():
    case = rodheat.Case(QLIN=8)
    assert case.replace(heat_rate=10).QLIN == 10
    assert dataclasses.replace(case, GAP=0.004).GAP == 0.004
    metric = case.replace(units="si", rod_diameter=10.668, coolant_temperature=300)
    assert (metric.DROD, metric.TBULK) == (0.42, 572)
    assert metric.inputs("si")["DROD"] == 10.668
    assert case.QLIN == 8  # a Case does not change
    with pytest.raises(dataclasses.FrozenInstanceError):
        case.QLIN = 9
    with pytest.raises(TypeError, match="not an input"):
        case.replace(heat=10)
    with pytest.raises(ValueError, match="interior"):
        case.replace(interior="exact")


def test_a_case_takes_its_values_in_si_and_by_alias():
    metric = rodheat.Case(units="si", heat_rate=30, TBULK=300, title="metric")
    assert metric == rodheat.Case(QLIN=9.144, TBULK=572, title="metric")
    assert metric.inputs("si")["QLIN"] == 30 and metric.DPEL == 0.36
    with pytest.raises(TypeError, match="given twice"):
        rodheat.Case(QLIN=8, heat_rate=8)


def test_solve_takes_a_case_and_changes():
    base = rodheat.Case(PCON=1000, title="closed")
    result = rodheat.solve(base, QLIN=9)
    assert result.case == base.replace(QLIN=9)
    assert result.weisman_mcdonald is None
    assert set(result.models()) == {"dean", "ross_stoute"}
    as_dict = result.to_dict()
    assert as_dict["title"] == "closed" and as_dict["weisman_mcdonald"] is None
    assert as_dict["dean"]["TO"] == result.dean.TO and as_dict["inputs"]["QLIN"] == 9


def test_physics_keywords_choose_the_opt_in_forms():
    classic = rodheat.solve()
    integral = rodheat.solve(interior="integral")
    grey = rodheat.solve(radiation="grey-body")
    assert integral.case.interior == "integral" and grey.case.radiation == "grey-body"
    assert integral.dean.TSD == classic.dean.TSD and integral.dean.TO != classic.dean.TO
    assert grey.dean.HGAPR != classic.dean.HGAPR
    frame = rodheat.sweep(QLIN=[6], interior="integral", radiation="grey_body")
    assert set(frame["interior"]) == {"integral"} and set(frame["radiation"]) == {"grey-body"}
    assert frame.loc[0, "TO"] == rodheat.solve(interior="integral", radiation="grey-body").dean.TO


def test_si_results_are_the_converted_values():
    us = rodheat.solve(QLIN=6)
    si = rodheat.solve(QLIN=6 / 0.3048, units="si")
    assert si.to_dict()["units"] == "si"
    assert si.dean.TO == pytest.approx((us.dean.TO - 32) / 1.8, rel=1e-6)
    assert si.dean.HGAPM1 == pytest.approx(us.dean.HGAPM1 * 5.678263341, rel=1e-6)


def test_read_cases_of_a_labelled_file_with_titles(tmp_path):
    path = tmp_path / "study.toml"
    path.write_text('units = "si"\n'
                    '[defaults]\n'
                    'coolant-temperature = 300\n'
                    '[[case]]\n'
                    'title = "nominal"\n'
                    '[[case]]\n'
                    'title = "hot"\n'
                    'QLIN = 40\n'
                    'interior = "integral"\n')
    nominal, hot = rodheat.read_cases(path)
    assert (nominal.title, hot.title) == ("nominal", "hot")
    assert nominal.TBULK == hot.TBULK == 572 and nominal.QLIN == 6
    assert hot.inputs("si")["QLIN"] == 40 and hot.interior == "integral"


def test_read_cases_of_a_classic_deck(source_dir):
    cases = rodheat.read_cases(source_dir / "examples" / "heat-rate-sweep" / "rodheat.in")
    assert [case.QLIN for case in cases] == [4, 6, 8, 10, 12, 14]
    assert all(case.GAP == 0.006 for case in cases)


def test_the_cases_of_a_file_solve_in_one_call(tmp_path):
    path = tmp_path / "study.toml"
    path.write_text('[[case]]\ntitle = "cold"\nQLIN = 4\n'
                    '[[case]]\ntitle = "hot"\nQLIN = 12\nradiation = "grey-body"\n')
    frame = rodheat.solve_many(rodheat.read_cases(path), units="si")
    cases = frame.drop_duplicates("case")
    assert list(cases["title"]) == ["cold", "hot"]
    assert list(cases["radiation"]) == ["classic", "grey-body"]
    hot = rodheat.solve(rodheat.Case(QLIN=12, radiation="grey-body"), units="si")
    assert list(frame.loc[frame["case"] == 2, "TO"]) == [b.TO for b in hot.models().values()]


def test_an_unreadable_case_file_names_the_problem(tmp_path):
    path = tmp_path / "bad.toml"
    path.write_text("[[case]]\nheat = 6\n")
    with pytest.raises(rodheat.CaseFileError, match="heat"):
        rodheat.read_cases(path)
