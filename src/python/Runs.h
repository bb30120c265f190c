#pragma once
// The calculator's runs of one project, as Python values: the results of a run, a sweep's cells,
// a risk analysis, the steam field's schedule. Each calls the engine that ventaro-calc calls and
// reads back the text it prints, so a figure is the same double here and there.
#include <pybind11/pybind11.h>

#include <optional>
#include <utility>

#include "ProjectDocument.h"

namespace ventaro::python {

// The dict of `ventaro-calc --format json`. InputError with the window's message when it fails.
pybind11::object RunProject(const ProjectDocument& document);

// The table of `ventaro-calc --sweep` over `ranges` ({key: (from, to, steps)}, the first key
// varying slowest), only slice I of N when `shard` is given.
pybind11::object SweepProject(const ProjectDocument& document, const pybind11::dict& ranges,
                              std::optional<std::pair<int, int>> shard, std::optional<int> threads);

// The dict of `ventaro-calc --risk DRAWS --seed SEED --hurdle HURDLE`.
pybind11::object RiskOfProject(const ProjectDocument& document, int64_t draws, uint64_t seed,
                               std::optional<double> hurdle, std::optional<int> threads);

// The dict of `ventaro-calc --steam-field --format json`, its "years" the table of --format csv.
pybind11::object SteamFieldOfProject(const ProjectDocument& document);

// The dict of `ventaro-calc --finance --format json`, its "years" the table of --format csv.
pybind11::object ProFormaOfProject(const ProjectDocument& document);

// Every key that Project.set takes, with its unit.
pybind11::dict ProjectKeyUnits();

}  // namespace ventaro::python
