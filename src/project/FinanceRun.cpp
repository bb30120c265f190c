/*
 * Brings a finished project calculation and its document together and computes the finance view
 * from them. FinanceProjectOf collects the project's side, FinanceOf reads the settings against
 * the construction and commercial years and computes, and TryFinanceOf turns the exceptions of
 * both into text for callers that must go on.
 */
#include "FinanceRun.h"

#include "CalcError.h"
#include "ErrorMessage.h"
#include "InvestorMetrics.h"
#include "YearlyParts.h"

namespace ventaro {

FinanceProject FinanceProjectOf(const ScenarioResult& result, const ProjectDocument& document)
{
    const ProjectState& state = result.state;
    FinanceProject project;
    project.parts = ProjectYearlyParts(state);
    project.priceUSDPerKWh = state.ElecPrice;
    project.taxRate = state.TaxRate;
    project.constructionYears = state.Duration;
    project.projectIRR = state.ProjectIRR;
    project.discountRate = ReadDiscountRate(document.discountRate);
    project.discounting = document.discounting;
    return project;
}

FinanceResult FinanceOf(const ScenarioResult& result, const ProjectDocument& document)
{
    // Default settings stand in where the document has none, which is what lets `always` give
    // figures for such a project.
    const FinanceSettings settings = document.finance.value_or(FinanceSettings{});
    const FinanceInputs inputs =
        ReadFinanceInputs(settings, result.state.Duration, result.state.CommercialPeriod);
    return ComputeFinance(FinanceProjectOf(result, document), inputs);
}

FinanceAttempt TryFinanceOf(const ScenarioResult& result, const ProjectDocument& document, bool always)
{
    FinanceAttempt attempt;
    if (!document.finance && !always) return attempt;
    try {
        attempt.result = FinanceOf(result, document);
    } catch (const FinanceError& error) {
        // A refused field keeps its message as thrown, and its key tells the caller which input to
        // point at.
        attempt.error = error.what();
        attempt.refusedInput = true;
        attempt.field = error.field;
    } catch (const CalcError& error) {
        attempt.error = ShownErrorText(error.what());
    }
    return attempt;
}

}  // namespace ventaro
