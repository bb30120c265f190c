#pragma once
// One project run end to end, as the window's two "Calculate" steps run it: the project
// calculation, then the exploration calculation, through ProjectInputs over the document, with
// the same checks that drawing the results makes. Shared by the command line, the risk analysis
// and the tests. No Qt.
#include <string>

#include "ProjectDocument.h"
#include "model.h"

namespace ventaro {

struct ScenarioResult {
    ProjectState state;              // as the project calculation left it
    ExplorationResult exploration;   // as the exploration calculation left it
    std::string error;               // the message the window's box would show; empty when ok
    bool projectDone = false;        // the project calculation ran to its end
    bool explorationDone = false;    // the exploration calculation ran to its end
    bool ok() const { return error.empty(); }
};

ScenarioResult RunScenario(const ProjectDocument& document);

// Only the two rates, for runs of many draws (NaN where there is no rate).
struct ScenarioRates {
    double projectIRR = 0;
    double explorationIRR = 0;
    std::string error;  // empty when both calculations ran to their end
};
ScenarioRates RunScenarioRates(const ProjectDocument& document);

}  // namespace ventaro
