#pragma once
// ventaro.batch: many projects at once on every core, the GIL released while they run. Each case
// is a Project, or a dict of a --batch line's form laid over `base` as that line would be; each
// result is the dict of its --batch line, {"error": message} for a case that fails, in the order
// of the cases. The results are turned into dicts on the calling thread while the workers go on,
// so the conversion costs the run little time; on one thread the calling thread runs them itself.
#include <pybind11/pybind11.h>

#include <optional>

#include "ProjectDocument.h"

namespace ventaro::python {

pybind11::list RunBatch(const pybind11::iterable& cases, std::optional<int> threads, const ProjectDocument& base);

}  // namespace ventaro::python
