"""The module's face: every public name typed in the stub and described by its docstring."""
import ast
import os
import pathlib
import subprocess
import sys

import pytest

import ventaro


def test_every_public_name_is_typed_and_described():
    stub = pathlib.Path(ventaro.__file__).with_name("__init__.pyi")
    typed = {node.name for node in ast.parse(stub.read_text()).body
             if isinstance(node, (ast.FunctionDef, ast.ClassDef))}
    assert set(ventaro.__all__) == typed
    for name in ventaro.__all__:
        assert getattr(ventaro, name).__doc__, name


def test_sweep_help_names_units_and_conventions():
    text = ventaro.sweep.__doc__
    for words in ("M USD", "USD per kWh", "fractions per year", "discount rate", "slowest", "shard"):
        assert words in text, words


@pytest.mark.skipif("VENTARO_BUILD" not in os.environ, reason="needs the build tree")
@pytest.mark.parametrize("prefix", ["/usr", "/usr/local"])
def test_installed_where_debian_python_finds_it(tmp_path, prefix):
    installing = {name: value for name, value in os.environ.items() if name != "LD_PRELOAD"}  # no sanitizer for cmake
    subprocess.run(["cmake", "--install", os.environ["VENTARO_BUILD"], "--prefix", prefix], check=True,
                   capture_output=True, env=dict(installing, DESTDIR=str(tmp_path)))
    found = [path for path in sys.path if (tmp_path / path.lstrip("/") / "ventaro" / "__init__.pyi").is_file()]
    assert found, f"no ventaro under {prefix} on {sys.path}"
    code = "import ventaro; print(ventaro.run(ventaro.Project())['projectIRR'])"
    shown = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, check=True,
                           env=dict(os.environ, PYTHONPATH=str(tmp_path / found[0].lstrip("/"))), cwd=tmp_path)
    assert float(shown.stdout) == ventaro.run(ventaro.Project())["projectIRR"]
