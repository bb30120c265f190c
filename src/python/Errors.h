#pragma once
// The module's exceptions: ventaro.Error, and beneath it ventaro.InputError (also a ValueError: a
// refused input, with the message the calculator prints) and ventaro.FileError (also an OSError:
// a project file that cannot be read or saved).
#include <pybind11/pybind11.h>

#include <string>

namespace ventaro::python {

void AddErrors(pybind11::module_& module);

[[noreturn]] void RaiseInputError(const std::string& message);
[[noreturn]] void RaiseFileError(const std::string& message);

}  // namespace ventaro::python
