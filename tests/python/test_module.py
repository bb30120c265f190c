"""The module's face: every public name typed in the stub and described by its docstring."""
import ast
import pathlib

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
