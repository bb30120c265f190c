"""ventaro.risk and ventaro.steam_field against ventaro-calc --risk and --steam-field."""
import csv
import io

import numpy as np
import pytest

import ventaro
from conftest import write_project


@pytest.mark.parametrize("settings, options", [
    ([], {}),
    (["capacityMW=70"], {"seed": 7, "hurdle": 0.12}),
    (["steamField.useSchedule=true"], {"seed": 3}),
    (["finance.debt=share", "finance.debtShare=0.5"], {"seed": 5}),
], ids=["defaults", "seed and hurdle", "steam-field schedule", "finance view"])
def test_risk_equals_calculator(calc, same, settings, options):
    args = ["--risk", "300"]
    for setting in settings:
        args += ["--set", setting]
    if "seed" in options:
        args += ["--seed", str(options["seed"])]
    if "hurdle" in options:
        args += ["--hurdle", str(options["hurdle"])]
    expected = calc(*args)
    assert expected.status == 0, expected.err
    project = ventaro.Project()
    for setting in settings:
        project.set(*setting.split("=", 1))
    same(ventaro.risk(project, 300, threads=3, **options), expected.json())


def test_risk_refuses_as_calculator(tmp_path, calc):
    row = {"min": "4", "max": "many", "position": 0, "value": "4"}
    path = write_project(tmp_path / "p.ventaro", {"investmentMUSDPerMW": row})
    project = ventaro.Project.load(path)
    expected = calc("--risk", "300", str(path))
    assert expected.status == 1
    with pytest.raises(ventaro.InputError) as raised:
        ventaro.risk(project, 300)
    assert str(raised.value) == expected.message()
    for draws in (99, 1_000_001):
        with pytest.raises(ventaro.InputError, match="100 to 1000000"):
            ventaro.risk(ventaro.Project(), draws)


@pytest.mark.parametrize("settings", [[], ["steamField.decline=harmonic", "capacityMW=80"]],
                         ids=["defaults", "harmonic decline"])
def test_steam_field_equals_calculator(calc, same, settings):
    args = ["--steam-field"]
    project = ventaro.Project()
    for setting in settings:
        args += ["--set", setting]
        project.set(*setting.split("=", 1))
    field = ventaro.steam_field(project)
    summary = calc(*args, "--format", "json").json()
    same({key: field[key] for key in ("totals", "bestCampaign")},
         {key: summary[key] for key in ("totals", "bestCampaign")})
    rows = list(csv.reader(io.StringIO(calc(*args, "--format", "csv").out, newline="")))
    years = field["years"]
    assert list(years.columns) == rows[0]
    for i, name in enumerate(rows[0]):
        texts = [row[i] for row in rows[1:]]
        if name == "Short of demand":
            assert list(years[name]) == texts
        else:
            assert years[name].to_numpy().tobytes() == np.array([float(t) for t in texts]).tobytes(), name


def test_steam_field_refuses_as_calculator(calc):
    expected = calc("--steam-field", "--set", "steamField.declineRate=fast")
    assert expected.status == 1
    project = ventaro.Project()
    project.set("steamField.declineRate", "fast")
    with pytest.raises(ventaro.InputError) as raised:
        ventaro.steam_field(project)
    assert str(raised.value) == expected.message()


@pytest.mark.parametrize("settings", [[], ["finance.debt=dscr", "finance.credit=itc", "finance.inflationRate=0.025"]],
                         ids=["neutral view", "debt and credit"])
def test_pro_forma_equals_calculator(calc, same, settings):
    args = ["--finance"]
    project = ventaro.Project()
    for setting in settings:
        args += ["--set", setting]
        project.set(*setting.split("=", 1))
    pro_forma = ventaro.pro_forma(project)
    same(pro_forma["finance"], calc(*args, "--format", "json").json()["finance"])
    rows = list(csv.reader(io.StringIO(calc(*args, "--format", "csv").out, newline="")))
    years = pro_forma["years"]
    assert list(years.columns) == rows[0] and len(years) == len(rows) - 1
    for i, name in enumerate(rows[0]):
        want = np.array([float(row[i]) if row[i] else np.nan for row in rows[1:]])
        assert years[name].to_numpy().tobytes() == want.tobytes(), name
    if settings:
        same(ventaro.run(project)["finance"], pro_forma["finance"])


def test_pro_forma_refuses_as_calculator(calc):
    expected = calc("--finance", "--set", "finance.debt=share", "--set", "finance.debtShare=1.5")
    assert expected.status == 2
    project = ventaro.Project()
    project.set("finance.debt", "share")
    project.set("finance.debtShare", 1.5)
    with pytest.raises(ventaro.InputError) as raised:
        ventaro.pro_forma(project)
    assert str(raised.value) == expected.message()
