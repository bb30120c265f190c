#include "Outcomes.h"

#include <limits>

namespace ventaro {

Outcome OutcomeOf(Metric metric, RateKind flow)
{
    const bool project = flow == RateKind::Project;
    switch (metric) {
        case Metric::RateOfReturn:
            return project ? Outcome::ProjectRate : Outcome::ExplorationRate;
        case Metric::Npv:
            return project ? Outcome::ProjectNpv : Outcome::ExplorationNpv;
        case Metric::BreakEvenPrice:
            break;
    }
    return Outcome::BreakEvenPrice;
}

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
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    rates.projectIRR = rates.explorationIRR = rates.projectNPV = rates.explorationNPV = rates.breakEvenPrice =
        kNone;
}

}  // namespace ventaro
