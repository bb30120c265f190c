#pragma once
// A finished run's results as the dict of `ventaro-calc --format json`, built member by member
// from the same lister as that JSON (ResultsExport.h's WriteResults), without a text between them:
// every float is the double the JSON's shortest text reads back to. The GIL must be held.
#include <pybind11/pybind11.h>

#include "Scenario.h"

namespace ventaro::python {

pybind11::dict ResultsDict(const ScenarioResult& result);

}  // namespace ventaro::python
