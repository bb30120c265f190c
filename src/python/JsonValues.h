#pragma once
// JSON text as Python values, as the json module would read it: objects as dicts (keys in order),
// arrays as lists, a number with a fraction or an exponent as a float (read exactly, so the float
// is the double whose shortest text the engine wrote), any other number as an int, null as None.
// Much faster than json.loads on the engine's results, which is what keeps a batch's results from
// costing more than their calculation. The GIL must be held.
#include <pybind11/pybind11.h>

#include <QByteArray>

namespace ventaro::python {

// Throws std::invalid_argument where the text is no JSON.
pybind11::object JsonValue(const QByteArray& json);

}  // namespace ventaro::python
