#pragma once
// What the Finance page shows of one calculation: the finance view's pro forma and figures, or why
// there are none. Made off the window's thread from a copy of the results, so it shares nothing
// with the window.
#include <optional>
#include <string>

#include "ProForma.h"
#include "ProjectDocument.h"
#include "Scenario.h"

namespace ventaro {

struct FinanceView {
    std::optional<FinanceResult> result;
    std::string error;  // the message that stopped it; empty when done
    std::string field;  // the key of the refused finance field; empty for another error
};

// By FinanceOf on `result`, whose project calculation must have run to its end.
FinanceView ComputeFinanceView(const ScenarioResult& result, const ProjectDocument& document);

}  // namespace ventaro
