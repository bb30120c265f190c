#include "Scenario.h"

#include <limits>

#include "ErrorMessage.h"
#include "ResultTexts.h"
#include "StoredYears.h"

namespace ventaro {
namespace {

// The window's project calculation (Button1Click) and then its exploration calculation
// (Button3Click), step for step; the steps that only draw are replaced by what they can raise.
void RunSteps(const ProjectDocument& document, ScenarioResult& result)
{
    ProjectState& state = result.state;
    ReadProjectInputs(DocumentInputs(document), state);
    BuildProjectCashFlow(state);
    ApplyProjectTax(state);
    CheckYearsStore(state.CashFlow, state.TotalYears);  // the bars
    ComputeProjectReturn(state);
    CashFlowAxisRanges(state.CashFlow, state.TotalYears);
    result.projectDone = true;

    result.exploration =
        BuildExplorationFlow(document.explorationPortion, document.maxExplorationCost, state);
    CheckYearsStore(result.exploration.ExpFlow, state.TotalYears);  // the bars
    ComputeExplorationReturn(result.exploration, state.TotalYears);
    result.explorationDone = true;

    result.value = ValueOf(result, document);
    result.valueDone = true;
}


}  // namespace

ScenarioResult RunScenario(const ProjectDocument& document)
{
    ScenarioResult result;
    try {
        RunSteps(document, result);
    } catch (...) {
        result.error = ShownErrorText(CaughtErrorMessage());
    }
    return result;
}

ValueMetrics ValueOf(const ScenarioResult& result, const ProjectDocument& document)
{
    return ComputeValueMetrics(result.state, result.exploration, ReadDiscountRate(document.discountRate),
                               document.discounting);
}

ScenarioRates RunScenarioRates(const ProjectDocument& document) { return RatesOf(RunScenario(document)); }

ScenarioRates RatesOf(const ScenarioResult& result)
{
    ScenarioRates rates;
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    rates.projectIRR = result.projectDone ? result.state.ProjectIRR : kNone;
    rates.explorationIRR = result.explorationDone ? result.exploration.ExpIRR : kNone;
    const bool valued = result.valueDone;
    rates.projectNPV = valued ? result.value.project.npvMUSD : kNone;
    rates.explorationNPV = valued ? result.value.exploration.npvMUSD : kNone;
    rates.breakEvenPrice = valued ? result.value.breakEvenPriceUSDPerKWh : kNone;
    rates.error = result.error;
    return rates;
}

}  // namespace ventaro
