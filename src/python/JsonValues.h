#pragma once
// JSON text as Python values, as the json module would read it: objects as dicts (keys in order),
// arrays as lists, a number with a fraction or an exponent as a float (read exactly, so the float
// is the double whose shortest text the engine wrote), any other number as an int, null as None.
// For the JSON the engine writes (a project file, a risk analysis, the steam field, the finance
// view's figures). The GIL must be held.
#include <pybind11/pybind11.h>

#include <QByteArray>

namespace ventaro::python {

// Throws std::invalid_argument where the text is no JSON.
pybind11::object JsonValue(const QByteArray& json);

}  // namespace ventaro::python
