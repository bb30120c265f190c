#pragma once
// ventaro.Project: a project document as the window and the calculator hold it, every input as
// its text, read from and written to project files through the same reader and atomic writer.
#include <pybind11/pybind11.h>

#include <QString>

#include <string>

namespace ventaro::python {

void AddProject(pybind11::module_& module);

// A setting's value as the text --set would take: a str as it is, an int in decimal, a float as
// its shortest round-trip text (0.1 is "0.1", 80.0 is "80"). Throws TypeError for anything else.
std::string SettingText(pybind11::handle value);

// A str or an os.PathLike as the file name Qt opens.
QString PathOf(pybind11::handle path);

}  // namespace ventaro::python
