"""Ventaro's geothermal project economics, in-process: the engine of ventaro-calc as Python.

    import ventaro
    project = ventaro.Project()               # the start-up defaults
    project.set("capacityMW", 80)
    ventaro.run(project)["projectIRR"]        # a fraction per year
    grid = ventaro.sweep(project, {"capacityMW": (40, 80, 41), "taxRate": (0.2, 0.4, 21)})

Every function gives what the calculator prints for the same project, figure for figure; tables
are pandas DataFrames when pandas can be imported, else dicts of NumPy arrays.
"""
import functools as _functools

from . import _ventaro
from ._ventaro import Error, FileError, InputError, Project, __version__

__all__ = ["Error", "FileError", "InputError", "Project", "batch", "keys", "pro_forma", "risk", "run",
           "steam_field", "sweep"]


def _by_name(function):
    """The engine's function under this package's name, so that it pickles by name: Dask and
    multiprocessing send it to their workers that way."""
    @_functools.wraps(function)
    def call(*args, **kwargs):
        return function(*args, **kwargs)
    call.__module__ = __name__
    call.__qualname__ = function.__name__
    return call


keys = _by_name(_ventaro.keys)
run = _by_name(_ventaro.run)
batch = _by_name(_ventaro.batch)
sweep = _by_name(_ventaro.sweep)
risk = _by_name(_ventaro.risk)
steam_field = _by_name(_ventaro.steam_field)
pro_forma = _by_name(_ventaro.pro_forma)
