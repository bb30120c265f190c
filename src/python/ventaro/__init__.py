"""Ventaro's geothermal project economics, in-process: the engine of ventaro-calc as Python.

    import ventaro
    project = ventaro.Project()               # the start-up defaults
    project.set("capacityMW", 80)
    ventaro.run(project)["projectIRR"]        # a fraction per year
    grid = ventaro.sweep(project, {"capacityMW": (40, 80, 41), "taxRate": (0.2, 0.4, 21)})

Every function gives what the calculator prints for the same project, figure for figure; tables
are pandas DataFrames when pandas can be imported, else dicts of NumPy arrays.
"""
from ._ventaro import (Error, FileError, InputError, Project, __version__, batch, keys, risk, run,
                       steam_field, sweep)

__all__ = ["Error", "FileError", "InputError", "Project", "batch", "keys", "risk", "run", "steam_field",
           "sweep"]
