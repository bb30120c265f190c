/*
 * Maps the figures of one scenario onto the outcomes a risk analysis keeps, and a view's choice of
 * metric and flow onto one outcome. KeptOutcomes decides from the document alone which outcomes a
 * run has, and the two tests it uses also guard the stores of each draw. OutcomeValue reads the
 * chosen figure, and ClearFigures blanks them for a failed run.
 */
#include "Outcomes.h"

#include <limits>

namespace ventaro {

bool KeepsScheduleOutcomes(const ProjectDocument& document) { return document.steamField.useSchedule; }

bool KeepsFinanceOutcomes(const ProjectDocument& document) { return document.finance.has_value(); }

// Arrays are sized and summaries started from this list, so an outcome left out gets neither
// storage nor statistics. A document with finance but no schedule gives 5 + 2 = 7 outcomes.
std::vector<Outcome> KeptOutcomes(const ProjectDocument& document)
{
    std::vector<Outcome> kept(kOutcomes.begin(), kOutcomes.end());
    if (KeepsScheduleOutcomes(document))
        kept.insert(kept.end(), kScheduleOutcomes.begin(), kScheduleOutcomes.end());
    if (KeepsFinanceOutcomes(document)) kept.insert(kept.end(), kFinanceOutcomes.begin(), kFinanceOutcomes.end());
    return kept;
}

Outcome OutcomeOf(Metric metric, RateKind flow)
{
    // Only the two metrics that read this flag differ by flow; HasExplorationFigure must name the
    // same two.
    const bool project = flow == RateKind::Project;
    switch (metric) {
        case Metric::RateOfReturn:
            return project ? Outcome::ProjectRate : Outcome::ExplorationRate;
        case Metric::Npv:
            return project ? Outcome::ProjectNpv : Outcome::ExplorationNpv;
        case Metric::ScheduleNpv:
            return Outcome::ScheduleNpv;
        case Metric::ScheduleBreakEvenPrice:
            return Outcome::ScheduleBreakEvenPrice;
        case Metric::EquityRate:
            return Outcome::EquityRate;
        case Metric::MinDSCR:
            return Outcome::MinDSCR;
        case Metric::BreakEvenPrice:
            break;
    }
    return Outcome::BreakEvenPrice;
}

bool HasExplorationFigure(Metric metric) { return metric == Metric::RateOfReturn || metric == Metric::Npv; }

double OutcomeValue(const ScenarioRates& rates, Outcome outcome)
{
    switch (outcome) {
        case Outcome::ProjectRate:
            return rates.projectIRR;
        case Outcome::ExplorationRate:
            return rates.explorationIRR;
        case Outcome::ProjectNpv:
            return rates.projectNPV;
        case Outcome::ExplorationNpv:
            return rates.explorationNPV;
        case Outcome::ScheduleNpv:
            return rates.scheduleNPV;
        case Outcome::ScheduleBreakEvenPrice:
            return rates.scheduleBreakEvenPrice;
        case Outcome::EquityRate:
            return rates.equityIRR;
        case Outcome::MinDSCR:
            return rates.minDSCR;
        case Outcome::BreakEvenPrice:
            break;
    }
    return rates.breakEvenPrice;
}

double RateOf(const ScenarioRates& rates, RateKind kind)
{
    return OutcomeValue(rates, OutcomeOf(Metric::RateOfReturn, kind));
}

void ClearFigures(ScenarioRates& rates)
{
    // The error text is left as it is. A figure newly read by OutcomeValue must join this chain,
    // or a failed run would still show its partial value.
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    rates.projectIRR = rates.explorationIRR = rates.projectNPV = rates.explorationNPV = rates.breakEvenPrice =
        rates.scheduleNPV = rates.scheduleBreakEvenPrice = rates.equityIRR = rates.minDSCR = kNone;
}

}  // namespace ventaro
