"""ventaro.batch against ventaro-calc --batch, line for line."""
import json

import pytest

import ventaro
from conftest import write_project

LINES = [
    {"capacityMW": 80},
    {"capacityMW": "40", "taxRate": 0.3},
    {"investmentMUSDPerMW": {"position": 10}},
    {"capacityMW": "80 MW"},
    {"capacity": 80},
    {"constructionYears": 9},
    {},
    {"discounting": "first-year-undiscounted", "discountRate": 0.1},
    {"finance": {"debt": "share", "debtShare": "0.5"}},
    {"finance": {"debt": "share", "debtShare": "2"}},
]


@pytest.mark.parametrize("threads", [1, 3, None])
def test_batch_equals_calculator_line_for_line(tmp_path, calc, same, threads):
    base = write_project(tmp_path / "base.ventaro", {"capacityMW": "60", "commercialPeriodYears": "25"})
    lines = LINES * 5
    expected = calc("--batch", str(base), stdin="".join(json.dumps(line) + "\n" for line in lines))
    assert expected.status == 0
    rows = [json.loads(row, parse_int=float) for row in expected.out.splitlines()]
    results = ventaro.batch(lines, threads=threads, base=ventaro.Project.load(base))
    assert len(results) == len(rows)
    for i, (result, row) in enumerate(zip(results, rows)):
        same(result, row, f"line {i + 1}")
    assert {"error" in row for row in rows} == {True, False}


def test_projects_give_what_run_gives(same):
    projects = []
    for mw in (40, 55, 70):
        project = ventaro.Project()
        project.set("capacityMW", mw)
        projects.append(project)
    failing = ventaro.Project()
    failing.set("taxRate", "lots")
    results = ventaro.batch([*projects, failing, {"capacityMW": 70}])
    for project, result in zip(projects, results):
        same(result, ventaro.run(project))
    with pytest.raises(ventaro.InputError) as raised:
        ventaro.run(failing)
    assert results[3] == {"error": str(raised.value)}
    same(results[4], results[2])


def test_batch_refuses_what_is_no_case():
    with pytest.raises(TypeError):
        ventaro.batch([ventaro.Project(), "capacityMW=80"])
    assert ventaro.batch([]) == []
