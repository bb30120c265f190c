#pragma once
// One project run end to end, as the window's two "Calculate" steps run it: the project
// calculation, then the exploration calculation, through ProjectInputs over the document, with
// the same checks that drawing the results makes; then the investor's figures at the document's
// discount rate. Shared by the command line, the risk analysis
// and the tests. The uniform campaign's figures only, unless RunScenarioWithSchedule. No Qt.
#include <string>

#include "InvestorMetrics.h"
#include "ProjectDocument.h"
#include "model.h"

namespace ventaro {

struct ScenarioResult {
    ProjectState state;              // as the project calculation left it
    ExplorationResult exploration;   // as the exploration calculation left it
    ValueMetrics value;              // the investor's figures of both flows
    std::string error;               // the message the window's box would show; empty when ok
    bool projectDone = false;        // the project calculation ran to its end
    bool explorationDone = false;    // the exploration calculation ran to its end
    bool valueDone = false;          // the investor's figures were computed
    bool ok() const { return error.empty(); }
};

ScenarioResult RunScenario(const ProjectDocument& document);
// As RunScenario, and the figures on the steam field's yearly schedule where the document asks for
// them (ValueOf): for the outputs that show them. A steam-field input that is refused ends in error.
ScenarioResult RunScenarioWithSchedule(const ProjectDocument& document);

// The investor's figures of a result whose two calculations ran to their end, at the document's
// discount rate and discounting, and those on the steam field's yearly schedule where the document
// asks for them (SteamFieldValue.h). Throws CalcError for a rate that is no number or cannot
// discount, or a steam-field input that is refused.
ValueMetrics ValueOf(const ScenarioResult& result, const ProjectDocument& document);
// The same without the schedule's figures, whatever the document asks.
ValueMetrics UniformValueOf(const ScenarioResult& result, const ProjectDocument& document);

// Only the figures that runs of many draws keep (NaN where there is none): the two rates, both
// NPVs at the document's discount rate and the break-even price; the project NPV and
// break-even price on the steam field's schedule, NaN unless the result has them; and from a
// document the finance view's, where it uses it (a refused finance field fails the run).
struct ScenarioRates {
    double projectIRR = 0;
    double explorationIRR = 0;
    double projectNPV = 0;
    double explorationNPV = 0;
    double breakEvenPrice = 0;
    double scheduleNPV = 0;
    double scheduleBreakEvenPrice = 0;
    // The finance view's equity rate of return (real) and lowest DSCR, NaN unless the document
    // uses the finance view (FinanceRun.h).
    double equityIRR = 0;
    double minDSCR = 0;
    std::string error;  // empty when every figure was computed
};
ScenarioRates RunScenarioRates(const ProjectDocument& document);
// Of RunScenarioWithSchedule.
ScenarioRates RunScenarioRatesWithSchedule(const ProjectDocument& document);
// The same figures of a result already run; without the document, no finance figures (NaN).
ScenarioRates RatesOf(const ScenarioResult& result);
ScenarioRates RatesOf(const ScenarioResult& result, const ProjectDocument& document);

}  // namespace ventaro
