"""ventaro.run and Project.set against ventaro-calc --format json, and the project files."""
import pickle

import pytest

import ventaro
from conftest import write_project

# name, file inputs and version (None: no file), settings (key, value as Python gives it)
CASES = [
    ("defaults", None, []),
    ("set as texts", None, [("capacityMW", "80"), ("investmentMUSDPerMW.max", "6"), ("constructionYears", "7")]),
    ("set as numbers", None, [("capacityMW", 80.5), ("taxRate", 0.1 + 0.2), ("commercialPeriodYears", 25)]),
    ("slider moved", None, [("investmentMUSDPerMW.position", 10)]),
    ("first year undiscounted", None, [("discounting", "first-year-undiscounted"), ("discountRate", 0.1)]),
    ("steam-field schedule", None, [("steamField.useSchedule", "true"), ("steamField.declineRate", 0.05)]),
    ("version 1", ({"capacityMW": "60", "taxRate": "0.3"}, 1), []),
    ("version 2", ({"discountRate": "0.12", "discounting": "first-year-undiscounted"}, 2), []),
    ("version 3", ({"steamField": {"declineRate": "0.06", "useSchedule": True}}, 3), []),
    ("version 4", ({"capacityMW": "70", "scenarios": [{"name": "big", "inputs": {"capacityMW": "90"}}]}, 4),
     [("taxRate", "0.25")]),
    ("no rate of return", None, [("electricityPriceUSDPerKWh", "0.01")]),
    ("text that is no number", None, [("capacityMW", "80 MW")]),
    ("unknown key", None, [("capacity", "80")]),
    ("bad construction years", None, [("constructionYears", 9)]),
    ("no number in a file", ({"capacityMW": "lots"}, 1), []),
    ("finance view, debt by share", None, [("finance.debt", "share"), ("finance.debtShare", 0.6),
                                          ("finance.inflationRate", 0.02)]),
    ("finance view, credits and depreciation", None, [("finance.credit", "ptc"), ("finance.depreciation", "macrs5"),
                                                     ("finance.lossTreatment", "carriedForward")]),
    ("finance view in a file", ({"finance": {"debt": "dscr", "targetDSCR": "1.4"}}, 5), []),
    ("unread finance field", None, [("finance.debtShare", "most")]),
    ("finance field out of range", None, [("finance.debt", "share"), ("finance.debtShare", 1.5)]),
]


def as_text(value):
    """The text --set is given for a value: what the module promises a float stands for."""
    return repr(value).removesuffix(".0") if isinstance(value, float) else str(value)


@pytest.mark.parametrize("name, file, settings", CASES, ids=[case[0] for case in CASES])
def test_run_equals_calculator(tmp_path, calc, same, name, file, settings):
    args = ["--format", "json"]
    project = ventaro.Project()
    if file:
        path = write_project(tmp_path / "case.ventaro", *file)
        args.append(str(path))
        project = ventaro.Project.load(path)
    for key, value in settings:
        args += ["--set", f"{key}={as_text(value)}"]
    expected = calc(*args)
    try:
        for key, value in settings:
            project.set(key, value)
        result = ventaro.run(project)
    except ventaro.InputError as error:
        assert expected.status in (1, 2), expected.out
        assert str(error) == expected.message()
        return
    assert expected.status == 0, expected.err
    same(result, expected.json())


def test_settings_refuse_what_is_no_text():
    project = ventaro.Project()
    for value in (True, None, [80]):
        with pytest.raises(TypeError):
            project.set("capacityMW", value)
    assert project == ventaro.Project()


def test_refused_setting_leaves_project_as_it_was():
    project = ventaro.Project()
    project.set("capacityMW", 70)
    with pytest.raises(ventaro.InputError, match="did you mean capacityMW"):
        project.set("capacity", 80)
    assert project.to_dict()["capacityMW"] == "70"


def test_save_then_load_round_trips(tmp_path):
    project = ventaro.Project()
    project.set("capacityMW", 0.1 + 0.2)
    project.set("steamField.declineRate", "0.050")
    project.save(tmp_path / "p.ventaro")
    loaded = ventaro.Project.load(tmp_path / "p.ventaro")
    assert loaded == project and loaded != ventaro.Project()
    assert loaded.to_dict()["capacityMW"] == "0.30000000000000004"
    assert loaded.to_dict()["steamField"]["declineRate"] == "0.050"
    assert pickle.loads(pickle.dumps(loaded)) == loaded
    copied = loaded.copy()
    copied.set("taxRate", 0.2)
    assert copied != loaded


def test_to_dict_is_the_saved_file(tmp_path):
    import json

    project = ventaro.Project()
    project.set("capacityMW", 75)
    project.save(tmp_path / "p.ventaro")
    assert project.to_dict() == json.loads((tmp_path / "p.ventaro").read_text())


@pytest.mark.parametrize("content", [None, "{not json", '{"format": "ventaro-project", "version": 99}'],
                         ids=["missing", "not json", "newer version"])
def test_load_refuses_as_calculator(tmp_path, calc, content):
    path = tmp_path / "p.ventaro"
    if content is not None:
        path.write_text(content)
    expected = calc(str(path))
    assert expected.status == 2
    with pytest.raises(ventaro.FileError) as raised:
        ventaro.Project.load(path)
    assert str(raised.value) == expected.message()
    assert isinstance(raised.value, OSError) and isinstance(raised.value, ventaro.Error)


@pytest.mark.parametrize("target", ["no such folder/p.ventaro", "a folder"])
def test_failed_save_raises_and_leaves_nothing(tmp_path, target):
    (tmp_path / "a folder").mkdir()
    with pytest.raises(ventaro.FileError, match="cannot be saved"):
        ventaro.Project().save(tmp_path / target)
    assert sorted(p.name for p in tmp_path.iterdir()) == ["a folder"]
    assert not any((tmp_path / "a folder").iterdir())
