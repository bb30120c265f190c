"""ventaro.sweep against ventaro-calc --sweep, cell for cell, whole and in shards."""
import csv
import io
import json
import subprocess
import sys

import numpy as np
import pandas as pd
import pytest

import ventaro

RANGES = {"electricityPriceUSDPerKWh": (0.06, "0.12", 7), "capacityMW": (40, 80, 5)}
ARGS = ["--sweep", "electricityPriceUSDPerKWh=0.06:0.12:7", "--sweep", "capacityMW=40:80:5"]


def calculator_table(calc, *args):
    """The calculator's CSV by column, each field as its text."""
    run = calc(*args)
    assert run.status == 0, run.err
    rows = list(csv.reader(io.StringIO(run.out, newline="")))
    return {name: [row[i] for row in rows[1:]] for i, name in enumerate(rows[0])}


def assert_same_table(table, expected):
    assert list(table.columns) == list(expected)
    for column, texts in expected.items():
        got = list(table[column])
        if column == "error":
            assert [text or None for text in texts] == got
            continue
        want = np.array([float(text) if text else np.nan for text in texts])
        assert np.asarray(got, dtype=float).tobytes() == want.tobytes(), column


@pytest.fixture
def project():
    project = ventaro.Project()
    project.set("commercialPeriodYears", 25)
    return project


def test_sweep_equals_calculator_cell_for_cell(calc, project):
    table = ventaro.sweep(project, RANGES)
    expected = calculator_table(calc, *ARGS, "--set", "commercialPeriodYears=25")
    assert_same_table(table, expected)
    assert table["error"].isna().all() and table["capacityMW"].tolist()[:5] == [40, 50, 60, 70, 80]


def test_finance_view_sweep_equals_calculator(calc, project):
    project.set("finance.debt", "share")
    table = ventaro.sweep(project, {"finance.debtShare": (0.2, 0.8, 4), "capacityMW": (40, 80, 3)})
    expected = calculator_table(calc, "--sweep", "finance.debtShare=0.2:0.8:4", "--sweep", "capacityMW=40:80:3",
                                "--set", "commercialPeriodYears=25", "--set", "finance.debt=share")
    assert "equityIRR" in expected
    assert_same_table(table, expected)


def test_failing_cells_carry_the_calculator_message(calc, project):
    ranges = {"capacityFactor": (-0.5, 0.5, 3)}
    table = ventaro.sweep(project, ranges)
    expected = calculator_table(calc, "--sweep", "capacityFactor=-0.5:0.5:3", "--set", "commercialPeriodYears=25")
    assert_same_table(table, expected)


def test_shards_concatenated_are_the_whole(project):
    whole = ventaro.sweep(project, RANGES, threads=2)
    shards = [ventaro.sweep(project, RANGES, shard=(i, 4)) for i in range(1, 5)]
    assert [len(shard) for shard in shards] == [8, 9, 9, 9]
    pd.testing.assert_frame_equal(pd.concat(shards, ignore_index=True), whole)


@pytest.mark.parametrize("ranges, shard", [
    ({"capacity": (40, 80, 5)}, None),
    ({"capacityMW": (40, 80, 501)}, None),
    ({"capacityMW": ("forty", 80, 5)}, None),
    ({"commercialPeriodYears": (20, 30, 4)}, None),
    ({"capacityMW": (40, 80, 5), "taxRate": (0, 1, 2), "discountRate": (0, 1, 2)}, None),
], ids=["unknown key", "too many steps", "no number", "fractions of whole years", "three inputs"])
def test_refused_ranges_raise_the_calculator_message(calc, ranges, shard):
    args = []
    for key, (start, stop, steps) in ranges.items():
        args += ["--sweep", f"{key}={start}:{stop}:{steps}"]
    expected = calc(*args)
    assert expected.status == 2
    with pytest.raises(ventaro.InputError) as raised:
        ventaro.sweep(ventaro.Project(), ranges)
    assert "ventaro-calc: --sweep " + str(raised.value) == expected.err.rstrip("\n")


def test_refused_shards_and_steps():
    with pytest.raises(ventaro.InputError, match="shard"):
        ventaro.sweep(ventaro.Project(), RANGES, shard=(5, 4))
    with pytest.raises(TypeError):
        ventaro.sweep(ventaro.Project(), {"capacityMW": (40, 80, 5.0)})


def test_without_pandas_a_dict_of_numpy_arrays(project):
    code = """
import sys
sys.modules["pandas"] = None
import json, ventaro
table = ventaro.sweep(ventaro.Project(), {"capacityMW": (40, 80, 3)})
print(json.dumps({name: [type(column).__name__, str(column.dtype), len(column)] for name, column in table.items()}))
"""
    shown = json.loads(subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, check=True).stdout)
    assert list(shown) == list(ventaro.sweep(ventaro.Project(), {"capacityMW": (40, 80, 3)}).columns)
    assert shown["projectIRR"] == ["ndarray", "float64", 3]
    assert shown["error"] == ["ndarray", "object", 3]
