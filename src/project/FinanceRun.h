#pragma once
// The finance view of a project document: its settings (neutral where the document has none) read
// against the project and computed on the parts of a finished project calculation. Shared by the
// command line, the Finance page, Compare, the report, the sweep and the risk analysis. No Qt.
// The parts are the uniform campaign's (the project's own cash flow, YearlyParts.h), also where
// the document asks for the steam field's schedule: the finance view explains the project's rate,
// which is the uniform campaign's. The price and tax rate are the state's, the discount rate and
// discounting the document's.
#include <optional>
#include <string>

#include "ProForma.h"
#include "ProjectDocument.h"
#include "Scenario.h"

namespace ventaro {

// What the finance view takes from `result`, whose project calculation ran to its end. Throws
// CalcError for a discount rate that is no number.
FinanceProject FinanceProjectOf(const ScenarioResult& result, const ProjectDocument& document);

// The project calculation of `result` must have run to its end. Throws FinanceError for a refused
// finance field, CalcError for a figure that cannot be computed.
FinanceResult FinanceOf(const ScenarioResult& result, const ProjectDocument& document);

// FinanceOf where the document uses the finance view (or `always`), its failure caught: a refused
// field (`refusedInput`, what() of the FinanceError, `field` its key) or a figure that cannot be
// computed (the message as the window shows it). No result and no error where the document does
// not use it.
struct FinanceAttempt {
    std::optional<FinanceResult> result;
    std::string error;
    bool refusedInput = false;
    std::string field;
};
FinanceAttempt TryFinanceOf(const ScenarioResult& result, const ProjectDocument& document, bool always = false);

}  // namespace ventaro
