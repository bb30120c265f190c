/*
 * Runs a document through a chain of steps that fill one ScenarioResult, and turns an exception on
 * the way into that result's error text. Each stage builds on what the earlier ones left in the
 * result, and a flag raised at the end of a stage records how far the run came. ValueOf discounts
 * the finished flows, and RatesOf reduces the result to plain numbers, with NaN for the stages
 * that were not reached.
 */
#include "Scenario.h"

#include <limits>

#include "ErrorMessage.h"
#include "FinanceRun.h"
#include "ResultTexts.h"
#include "SteamFieldValue.h"
#include "StoredYears.h"

namespace ventaro {
namespace {

// The window's project calculation (Button1Click) and then its exploration calculation
// (Button3Click), step for step; the steps that only draw are replaced by what they can raise.
// `withSchedule`: the figures on the steam field's schedule too, where the document asks for them.
void RunSteps(const ProjectDocument& document, ScenarioResult& result, bool withSchedule)
{
    // Bound by reference, so what the steps stored before one of them throws stays in the result
    // that Run returns.
    ProjectState& state = result.state;
    ReadProjectInputs(DocumentInputs(document), state);
    BuildProjectCashFlow(state);
    ApplyProjectTax(state);
    CheckYearsStore(state.CashFlow, state.TotalYears);  // the bars
    ComputeProjectReturn(state);
    CashFlowAxisRanges(state.CashFlow, state.TotalYears);
    // Raised only after the last project step. An error in the exploration below leaves it true,
    // and RatesOf still gives the project IRR.
    result.projectDone = true;

    result.exploration =
        BuildExplorationFlow(document.explorationPortion, document.maxExplorationCost, state);
    CheckYearsStore(result.exploration.ExpFlow, state.TotalYears);  // the bars
    ComputeExplorationReturn(result.exploration, state.TotalYears);
    result.explorationDone = true;

    // ValueOf fills a local value first, so a refused steam-field input leaves result.value
    // unassigned and valueDone false: the uniform figures are then missing too.
    result.value = withSchedule ? ValueOf(result, document) : UniformValueOf(result, document);
    result.valueDone = true;
}

ScenarioResult Run(const ProjectDocument& document, bool withSchedule)
{
    ScenarioResult result;
    try {
        RunSteps(document, result, withSchedule);
    } catch (...) {
        result.error = ShownErrorText(CaughtErrorMessage());
    }
    return result;
}

}  // namespace

ScenarioResult RunScenario(const ProjectDocument& document) { return Run(document, false); }

ScenarioResult RunScenarioWithSchedule(const ProjectDocument& document) { return Run(document, true); }

ValueMetrics UniformValueOf(const ScenarioResult& result, const ProjectDocument& document)
{
    return ComputeValueMetrics(result.state, result.exploration, ReadDiscountRate(document.discountRate),
                               document.discounting);
}

ValueMetrics ValueOf(const ScenarioResult& result, const ProjectDocument& document)
{
    if (!document.steamField.useSchedule) return UniformValueOf(result, document);
    const double rate = ReadDiscountRate(document.discountRate);
    // One set of factors serves the uniform and the schedule's figures, so the two differ by their
    // flows and not by their discounting.
    const DArray factors = DiscountFactors(rate, document.discounting, result.state.TotalYears);
    ValueMetrics value = ComputeValueMetrics(result.state, result.exploration, rate, document.discounting, factors);
    value.schedule = SteamFieldScheduleValue(document, result.state, factors, document.discounting);
    return value;
}

ScenarioRates RunScenarioRates(const ProjectDocument& document) { return RatesOf(RunScenario(document), document); }

ScenarioRates RunScenarioRatesWithSchedule(const ProjectDocument& document)
{
    return RatesOf(RunScenarioWithSchedule(document), document);
}

ScenarioRates RatesOf(const ScenarioResult& result, const ProjectDocument& document)
{
    ScenarioRates rates = RatesOf(result);
    if (!rates.error.empty() || !document.finance) return rates;
    const FinanceAttempt finance = TryFinanceOf(result, document);
    if (!finance.result) {
        // A refused finance field sets the error but keeps the rates already copied; equityIRR and
        // minDSCR stay NaN.
        rates.error = finance.error;
        return rates;
    }
    rates.equityIRR = finance.result->figures.equityIRR.real;
    rates.minDSCR = finance.result->figures.debt.minDSCR;
    return rates;
}

ScenarioRates RatesOf(const ScenarioResult& result)
{
    ScenarioRates rates;
    // NaN tells a figure that was not computed from a true 0. A run that fails in the exploration
    // gives the project IRR, NaN for the other figures, and the error.
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    rates.projectIRR = result.projectDone ? result.state.ProjectIRR : kNone;
    rates.explorationIRR = result.explorationDone ? result.exploration.ExpIRR : kNone;
    const bool valued = result.valueDone;
    rates.projectNPV = valued ? result.value.project.npvMUSD : kNone;
    rates.explorationNPV = valued ? result.value.exploration.npvMUSD : kNone;
    rates.breakEvenPrice = valued ? result.value.breakEvenPriceUSDPerKWh : kNone;
    const std::optional<ScheduleValue>& schedule = result.value.schedule;
    rates.scheduleNPV = valued && schedule ? schedule->project.npvMUSD : kNone;
    rates.scheduleBreakEvenPrice = valued && schedule ? schedule->breakEvenPriceUSDPerKWh : kNone;
    rates.equityIRR = rates.minDSCR = kNone;
    rates.error = result.error;
    return rates;
}

}  // namespace ventaro
