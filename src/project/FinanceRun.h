#pragma once
// The finance view of a project document: its settings (neutral where the document has none) read
// against the project and computed on the parts of a finished project calculation. Shared by the
// command line, the Finance tab, Compare, the report, the sweep and the risk analysis. No Qt.
#include "ProForma.h"
#include "ProjectDocument.h"
#include "Scenario.h"

namespace ventaro {

// The project calculation of `result` must have run to its end. Throws FinanceError for a refused
// finance field, CalcError for a figure that cannot be computed.
FinanceResult FinanceOf(const ScenarioResult& result, const ProjectDocument& document);

}  // namespace ventaro
