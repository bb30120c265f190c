"""What the module's tests share: ventaro-calc run beside it, and figures compared bit for bit."""
import json
import math
import os
import struct
import subprocess

import pytest

CALC = os.environ.get("VENTARO_CALC", "ventaro-calc")


class Calc:
    """One run of ventaro-calc: its status and both output streams as text."""

    def __init__(self, *args, stdin=None):
        done = subprocess.run([CALC, *args], input=stdin, capture_output=True, text=True, check=False)
        self.status, self.out, self.err = done.returncode, done.stdout, done.stderr

    def json(self):
        # Every number as a float, "-0" included, so the comparison sees each figure's bits.
        return json.loads(self.out, parse_int=float)

    def message(self):
        """The message of a failed run, without the program's name that a usage error carries."""
        return self.err.rstrip("\n").removeprefix("ventaro-calc: ")


@pytest.fixture
def calc():
    return Calc


def bits(value):
    return struct.pack("<d", value)


def assert_same(module, calculator, where="result"):
    """The module's value equals the calculator's, each float with the same bits."""
    if isinstance(calculator, dict):
        assert isinstance(module, dict) and list(module) == list(calculator), where
        for key in calculator:
            assert_same(module[key], calculator[key], f"{where}.{key}")
    elif isinstance(calculator, list):
        assert isinstance(module, list) and len(module) == len(calculator), where
        for i, (a, b) in enumerate(zip(module, calculator)):
            assert_same(a, b, f"{where}[{i}]")
    elif isinstance(calculator, float):
        assert isinstance(module, (int, float)) and not isinstance(module, bool), where
        assert bits(float(module)) == bits(calculator) or (math.isnan(module) and math.isnan(calculator)), \
            f"{where}: {module!r} != {calculator!r}"
    else:
        assert module == calculator, where


@pytest.fixture
def same():
    return assert_same


def write_project(path, inputs, version=4):
    """A project file of `version` with `inputs` over whatever that version leaves to its defaults."""
    path.write_text(json.dumps({"format": "ventaro-project", "version": version, **inputs}))
    return path
